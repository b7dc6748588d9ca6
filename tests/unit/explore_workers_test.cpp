// The explorer's workers: forked parts come back whole and in the order started, a part whose
// copy dies comes back as nothing (the explorer expands it itself), and the bytes they hand
// back read back exactly or not at all.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/explore/forked_jobs.h"
#include "game/explore/own_process.h"
#include "game/explore/packed_state.h"

namespace star::test {
namespace {

using game::explore::ByteReader;
using game::explore::ByteWriter;
using game::explore::ForkPool;

// Runs every part through a pool of `concurrency`, taking parts back as the explorer does.
std::vector<std::optional<std::string>> RunAll(
    int concurrency, const std::vector<std::function<std::string()>>& parts) {
    ForkPool pool(concurrency);
    std::vector<std::optional<std::string>> out;
    size_t next = 0;
    while (out.size() < parts.size()) {
        while (!pool.Full() && next < parts.size()) pool.Start(parts[next++]);
        if (!pool.FrontDone()) pool.Wait();
        while (pool.FrontDone()) out.push_back(pool.TakeFront());
    }
    return out;
}

TEST(ExploreForkPool, HandsPartsBackInTheOrderStartedAndNothingForACopyThatDied) {
    const std::string big(3 << 20, 'x');  // more than a pipe holds: read while it is written
    const std::vector<std::function<std::string()>> parts = {
        [] {
            usleep(200'000);  // the first part ends last
            return std::string("first");
        },
        [] { return std::string("second"); },
        []() -> std::string {
            kill(getpid(), SIGKILL);  // the copy dies
            return "";
        },
        []() -> std::string { throw std::runtime_error("a fault"); },  // the part fails
        [&] { return big; },
        [] { return std::string(); },
    };
    for (int concurrency : {1, 2, 6}) {
        SCOPED_TRACE("concurrency " + std::to_string(concurrency));
        const auto out = RunAll(concurrency, parts);
        ASSERT_EQ(out.size(), parts.size());
        EXPECT_EQ(out[0], "first");
        EXPECT_EQ(out[1], "second");
        EXPECT_FALSE(out[2].has_value());
        EXPECT_FALSE(out[3].has_value());
        EXPECT_EQ(out[4], big);
        EXPECT_EQ(out[5], "");
    }
}

TEST(ExploreBytes, ReadBackExactlyOrThrow) {
    ByteWriter w;
    const std::vector<uint64_t> numbers = {0, 1, 127, 128, 300, 1ull << 35, ~0ull};
    const std::vector<int64_t> signedNumbers = {0, -1, 1, -64, 64, INT32_MIN, INT64_MAX};
    for (uint64_t n : numbers) w.U(n);
    for (int64_t n : signedNumbers) w.I(n);
    w.Str("");
    w.Str(std::string("with\0nul", 8));
    ByteReader r(w.bytes);
    for (uint64_t n : numbers) EXPECT_EQ(r.U(), n);
    for (int64_t n : signedNumbers) EXPECT_EQ(r.I(), n);
    EXPECT_EQ(r.Str(), "");
    EXPECT_EQ(r.Str(), std::string("with\0nul", 8));
    EXPECT_TRUE(r.Done());

    // Cut anywhere, the bytes no longer read: a worker's part cut short is not merged.
    for (size_t cut = 0; cut < w.bytes.size(); ++cut) {
        ByteReader part(std::string_view(w.bytes).substr(0, cut));
        EXPECT_ANY_THROW({
            for (size_t i = 0; i < numbers.size(); ++i) part.U();
            for (size_t i = 0; i < signedNumbers.size(); ++i) part.I();
            part.Str();
            part.Str();
        }) << "cut at "
           << cut;
    }
    // A string longer than what follows it.
    ByteWriter lying;
    lying.U(10);
    lying.bytes += "abc";
    ByteReader liar(lying.bytes);
    EXPECT_ANY_THROW(liar.Str());
}

// A dead end's script is confirmed in a process of its own: its status and everything it
// printed come back, and a program that cannot start is a failure, never a pass.
TEST(ExplorerOwnProcess, ReportsStatusAndOutput) {
    using game::explore::ProcessResult;
    struct Case {
        const char* what;
        ProcessResult r;
        int status;
        const char* output;
    };
    for (const Case& c : {
             Case{"a launch that passes", game::explore::RunProgram({"/bin/sh", "-c", "echo ok"}),
                  0, "ok\n"},
             Case{"a launch that fails, on its error output",
                  game::explore::RunProgram({"/bin/sh", "-c", "echo no >&2; exit 3"}), 3, "no\n"},
             Case{"a program that is not there",
                  game::explore::RunProgram({"/nonexistent/starisle"}), -1, "cannot launch"},
             Case{"a fork whose body holds", game::explore::RunForked([](std::string& out) {
                      out = "reached";
                      return true;
                  }),
                  0, "reached"},
             Case{"a fork whose body misses", game::explore::RunForked([](std::string& out) {
                      out = "missed";
                      return false;
                  }),
                  1, "missed"},
             Case{"a fork whose body throws", game::explore::RunForked([](std::string&) -> bool {
                      throw std::runtime_error("broken");
                  }),
                  1, "failed: broken"},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.r.status, c.status) << c.r.output;
        EXPECT_EQ(c.r.Ok(), c.status == 0);
        EXPECT_NE(c.r.output.find(c.output), std::string::npos) << c.r.output;
    }
}

}  // namespace
}  // namespace star::test
