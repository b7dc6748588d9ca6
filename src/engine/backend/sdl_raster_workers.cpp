/*
 * Moves picture jobs from a queue through a running list to a done list, all three guarded by one
 * mutex, while loading, rasterising and packing happen outside it. Worker threads and RunFor share
 * the same two steps: TakeNextLocked picks a job, Work carries it out. A failed job reaches the
 * done list too, with its error, so a caller waiting for it still wakes.
 */
#include "engine/backend/sdl_raster_workers.h"

#include <SDL.h>

#include <algorithm>

namespace star::sdl {

RasterWorkers::RasterWorkers(int threads) : inline_(threads == 0) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

RasterWorkers::~RasterWorkers() {
    {
        // Set under the lock, so a worker between testing its condition and going to sleep cannot
        // miss the wake-up. With the queue emptied, the joins wait only for jobs already running.
        std::lock_guard lock(mutex_);
        queue_.clear();
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void RasterWorkers::Push(RasterJob job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool RasterWorkers::Unqueue(const Sprite* key, int w, int h) {
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(queue_.begin(), queue_.end(),
                                 [&](const RasterJob& j) { return j.Is(key, w, h); });
    if (it == queue_.end()) return false;
    queue_.erase(it);
    return true;
}

void RasterWorkers::WaitFor(const Sprite* key, int w, int h) {
    std::unique_lock lock(mutex_);
    // The worker holds its own copy of the job, so the flag is set on the entry in running_, which
    // Work reads again before packing.
    for (RasterJob& j : running_)
        if (j.Is(key, w, h)) j.urgent = true;
    finished_.wait(lock, [&] {
        return std::none_of(running_.begin(), running_.end(),
                            [&](const RasterJob& j) { return j.Is(key, w, h); });
    });
}

std::vector<RasterDone> RasterWorkers::Take() {
    std::lock_guard lock(mutex_);
    std::vector<RasterDone> out;
    out.swap(done_);
    return out;
}

void RasterWorkers::Run() {
    for (;;) {
        RasterJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            job = TakeNextLocked();
        }
        Work(std::move(job));
    }
}

// Needs a non-empty queue. The strict comparison keeps the earliest job of a batch: with batches
// 1, 2, 2 queued, the second entry is taken.
RasterJob RasterWorkers::TakeNextLocked() {
    // The latest batch first, in the order it was asked for.
    auto next = queue_.begin();
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (it->batch > next->batch) next = it;
    RasterJob job = std::move(*next);
    queue_.erase(next);
    running_.push_back(job);
    return job;
}

void RasterWorkers::RunFor(double budgetMs) {
    const uint64_t start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        RasterJob job;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return;
            job = TakeNextLocked();
        }
        Work(std::move(job));
        // Tested only after a whole job, so a long one can overrun the budget.
        if ((SDL_GetPerformanceCounter() - start) * 1000.0 / frequency >= budgetMs) return;
    }
}

void RasterWorkers::Work(RasterJob job) {
    RasterDone done;
    if ((done.doc = SvgDocument::Load(job.file, done.error))) {
        // A flat picture needs only a few pixels (the cache keeps it at that size).
        const bool small = job.flatSmall && done.doc->flat();
        const int w = small ? kFlatRasterSide : job.w;
        const int h = small ? kFlatRasterSide : job.h;
        done.shapes = done.doc->RasteriseShapes(w, h, done.error);
        bool urgent = false;  // asked for by a frame, or waited for since (WaitFor)
        {
            std::lock_guard lock(mutex_);
            for (const RasterJob& j : running_)
                if (j.Is(job.key, job.w, job.h)) urgent = j.urgent;
        }
        if (done.shapes && !urgent) done.packed = PackRaster(*done.shapes);
    }
    // Keeps the size asked for, even when a flat picture was rasterised smaller, so the result
    // still matches its request.
    done.job = job;
    {
        std::lock_guard lock(mutex_);
        // Leaves running_ and enters done_ under one lock, so once WaitFor returns, Take finds the
        // result.
        std::erase_if(running_, [&](const RasterJob& j) { return j.Is(job.key, job.w, job.h); });
        done_.push_back(std::move(done));
    }
    finished_.notify_all();
}

}  // namespace star::sdl
