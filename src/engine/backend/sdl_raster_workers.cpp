/*
 * Jobs move from queue_ through running_ to done_ under one mutex, while loading, rasterising and
 * packing happen outside it, so workers can run side by side. Push wakes one worker, Run carries
 * the job through, and Take hands over the results. WaitFor looks only at running jobs: one still
 * queued has to be taken back with Unqueue.
 */
#include "engine/backend/sdl_raster_workers.h"

#include <algorithm>

namespace star::sdl {

RasterWorkers::RasterWorkers(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this](std::stop_token stop) { Run(stop); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(mutex_);
        // A stopped wait still returns true while jobs are queued, so without this the workers
        // would run the whole queue before the join ends.
        queue_.clear();
    }
    for (auto& t : threads_) t.request_stop();
    wake_.notify_all();
    threads_.clear();  // joins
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
    // The mark goes on the copy in running_, which Run reads after rasterising; set later than
    // that, the job is still packed.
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

void RasterWorkers::Run(std::stop_token stop) {
    for (;;) {
        RasterJob job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [&] { return !queue_.empty(); })) return;
            // The latest batch first, in the order it was asked for.
            auto next = queue_.begin();
            // Strictly greater keeps the earliest of equals: with batches 1, 2, 2 queued, the
            // second job is taken.
            for (auto it = queue_.begin(); it != queue_.end(); ++it)
                if (it->batch > next->batch) next = it;
            job = std::move(*next);
            queue_.erase(next);
            running_.push_back(job);
        }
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
        // The job keeps the size asked for: with flatSmall, a flat picture wanted at 300 × 200
        // comes back under that size with 8 × 8 shapes.
        done.job = job;
        {
            std::lock_guard lock(mutex_);
            // Both moves share one lock, so a thread returning from WaitFor finds the result in
            // done_.
            std::erase_if(running_,
                          [&](const RasterJob& j) { return j.Is(job.key, job.w, job.h); });
            done_.push_back(std::move(done));
        }
        finished_.notify_all();
    }
}

}  // namespace star::sdl
