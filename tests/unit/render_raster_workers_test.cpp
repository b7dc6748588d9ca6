// The raster queue without threads (the browser build's): nothing is rasterised until the
// frame's share is given, the latest batch goes first, a job not started is taken back, and
// with threads the queue still drains and shuts down with work left.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl_raster_workers.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using sdl::RasterDone;
using sdl::RasterJob;
using sdl::RasterWorkers;

class RasterWorkersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(dir_.path() / "box.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
               R"(<rect x="1" y="1" width="8" height="8" fill="#c33"/></svg>)";
    }
    // A job for a made-up sprite key `n`, in `batch`.
    RasterJob Job(int n, uint64_t batch) {
        RasterJob job;
        job.key = reinterpret_cast<const Sprite*>(&keys_[n]);
        job.file = dir_.path() / "box.svg";
        job.w = job.h = 16;
        job.batch = batch;
        return job;
    }
    const Sprite* Key(int n) const { return reinterpret_cast<const Sprite*>(&keys_[n]); }

    TempDir dir_;
    char keys_[4] = {};
};

TEST_F(RasterWorkersTest, WithoutThreadsNothingRunsUntilTheFrameGivesTime) {
    RasterWorkers workers(0);
    ASSERT_TRUE(workers.Inline());
    workers.Push(Job(0, 1));
    workers.Push(Job(1, 2));
    workers.Push(Job(2, 1));
    EXPECT_TRUE(workers.Take().empty());
    // The least share still works one job: the latest batch's.
    workers.RunFor(0);
    std::vector<RasterDone> done = workers.Take();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].job.key, Key(1));
    EXPECT_TRUE(done[0].shapes) << done[0].error;
    // Then the rest, in the order asked for.
    workers.RunFor(1e9);
    done = workers.Take();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].job.key, Key(0));
    EXPECT_EQ(done[1].job.key, Key(2));
}

TEST_F(RasterWorkersTest, WithoutThreadsAJobNotRunIsTakenBackAndWaitingReturns) {
    RasterWorkers workers(0);
    workers.Push(Job(0, 1));
    workers.WaitFor(Key(0), 16, 16);  // not running: returns at once, never hangs
    EXPECT_TRUE(workers.Unqueue(Key(0), 16, 16));
    workers.RunFor(1e9);
    EXPECT_TRUE(workers.Take().empty());
}

TEST_F(RasterWorkersTest, ThreadsDrainTheQueueAndStopWithWorkLeft) {
    {
        RasterWorkers workers(2);
        EXPECT_FALSE(workers.Inline());
        workers.Push(Job(0, 1));
        std::vector<RasterDone> done;
        for (int i = 0; i < 500 && done.empty(); ++i) {
            done = workers.Take();
            if (done.empty()) SDL_Delay(10);
        }
        ASSERT_EQ(done.size(), 1u);
        EXPECT_TRUE(done[0].shapes) << done[0].error;
        for (int i = 0; i < 4; ++i) workers.Push(Job(i, 2));
    }  // destroyed with jobs queued or running: returns (a hang fails by timeout)
}

}  // namespace
}  // namespace star::test
