// sdl_raster_workers.h — SVG shapes rasterised on worker threads (engine-internal).
//
// Index
//   RasterJob      one picture wanted at one pixel size
//   RasterDone     its shapes as a surface (or why not), packed too, and the parsed document
//   RasterWorkers  a few threads that take jobs, the latest batch first; the main thread takes back
//   what is
//                  done, takes a job back that has not started, or waits for one that has
//
// Workers touch only the file, their own SvgDocument and SDL surfaces: no node, no font, no
// texture (textures and the SVGs' writing are made on the main thread).
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl_packed_raster.h"
#include "engine/backend/sdl_surface.h"
#include "engine/backend/sdl_svg.h"

namespace star {
struct Sprite;
}

namespace star::sdl {

// A flat picture (SvgDocument::flat) is rasterised this small, whatever size it is drawn at.
inline constexpr int kFlatRasterSide = 8;

struct RasterJob {
    const Sprite* key = nullptr;  // the cache's key; never dereferenced on a worker
    std::filesystem::path file;
    int w = 0, h = 0;
    bool flatSmall = false;  // a flat picture may be rasterised at kFlatRasterSide
    uint64_t batch = 0;      // later batches are taken first: the screen asked for last comes next
    bool urgent = false;     // a frame waits for it: handed back unpacked, without delay
    bool Is(const Sprite* k, int jw, int jh) const { return key == k && w == jw && h == jh; }
};

struct RasterDone {
    RasterJob job;
    SurfacePtr shapes;                           // null: `error` says why
    std::shared_ptr<const PackedRaster> packed;  // the same shapes packed
    std::unique_ptr<SvgDocument> doc;
    std::string error;
};

class RasterWorkers {
  public:
    // With no threads (a browser without them) jobs wait until RunFor works them.
    explicit RasterWorkers(int threads);
    ~RasterWorkers();  // drops what is queued, finishes what runs
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    void Push(RasterJob job);
    // Removes a job that no worker has started; false when it runs, is done or is unknown.
    bool Unqueue(const Sprite* key, int w, int h);
    // Waits until a running job is done (returns at once when it does not run); it is handed
    // back without being packed.
    void WaitFor(const Sprite* key, int w, int h);
    // What is done, in the order it was finished.
    std::vector<RasterDone> Take();

    // Whether jobs run only through RunFor, on the caller's thread.
    bool Inline() const { return inline_; }
    // Works queued jobs on this thread, the latest batch first, until about `budgetMs` is spent
    // (at least one job when any waits).
    void RunFor(double budgetMs);

  private:
    void Run();
    RasterJob TakeNextLocked();  // with mutex_ held; the job counts as running
    void Work(RasterJob job);

    const bool inline_;

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    bool stop_ = false;  // the workers end (guarded by mutex_)
    std::deque<RasterJob> queue_;
    std::vector<RasterJob> running_;
    std::vector<RasterDone> done_;
    std::vector<std::thread> threads_;  // joined by the destructor
};

}  // namespace star::sdl
