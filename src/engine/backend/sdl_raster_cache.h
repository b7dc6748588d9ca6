// sdl_raster_cache.h — SVG sprites turned into pictures at the pixel sizes they are drawn at
// (engine-internal).
//
// Index
//   Raster       one rasterised picture, made ready for the canvas
//   RasterCache  rasterises per (sprite, pixel size): ahead of need on worker threads
//                (Prefetch, kept a while even unused), else lazily when drawn; while a node's
//                size animates it reuses a near raster instead of rasterising every frame, and
//                rasterises the exact size once the size holds still; evicts what goes unused
//                or is beyond a budget set by the display's size
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl_canvas.h"
#include "engine/backend/sdl_raster_workers.h"
#include "engine/backend/sdl_svg.h"

namespace star {
struct Sprite;
}

namespace star::sdl {

class FontLibrary;

// A rasterised sprite.
struct Raster {
    int w = 0, h = 0;
    std::unique_ptr<CanvasImage> image;
    uint64_t lastUse = 0;
    uint64_t keepUntil = 0;  // made ahead: kept until this frame even when not drawn
};

class RasterCache {
  public:
    RasterCache(Canvas& canvas, FontLibrary& fonts);
    ~RasterCache();

    // A raster of `sprite` for drawing at w × h pixels, or nullptr when the sprite cannot be
    // drawn (logged once per file). `settled`: the size is not animating, so rasterise it
    // exactly rather than reuse a near one.
    const Raster* Get(const std::shared_ptr<const Sprite>& sprite, int w, int h, bool settled);
    // Whether a raster of `sprite` at exactly w × h is made or on its way (or it cannot be
    // drawn at all).
    bool Has(const Sprite& sprite, int w, int h) const;
    // Starts rasterising `sprite` at w × h on a worker, unless it is there or on its way; what
    // is made ahead is kept for a while even when nothing draws it.
    void Prefetch(const std::shared_ptr<const Sprite>& sprite, int w, int h);
    // While set, Get does not wait for a worker's raster, nor upload one past the frame's
    // share (Poll's budget): it returns nullptr and notes it.
    void SetHolding(bool hold) {
        holding_ = hold;
        if (hold) held_ = false;
    }
    // Whether a Get since holding began returned nullptr for a raster on its way.
    bool held() const { return held_; }
    // Later prefetches are worked on before earlier ones still waiting.
    void NextBatch() { ++batch_; }
    // Turns finished work into pictures, spending about `budgetMs` (each upload is whole).
    void Poll(double budgetMs);
    // At most this many pixels of rasters are kept beyond what the frame draws.
    void SetBudget(int64_t pixels) { budget_ = pixels; }
    // Ends a frame: frees rasters unused for a while or beyond the memory budget.
    void EndFrame();
    void Clear();

    size_t rasterCount() const;
    int64_t pixelCount() const { return pixels_; }

  private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        std::unique_ptr<SvgDocument> doc;
        bool failed = false;
        std::vector<Raster> rasters;
        std::vector<std::pair<int, int>> pending;  // sizes on their way from the workers
    };
    Entry& EntryOf(const std::shared_ptr<const Sprite>& sprite);
    bool LoadDoc(Entry& entry, const Sprite& sprite, std::unique_ptr<SvgDocument> doc);
    void Fail(Entry& entry, const Sprite& sprite, const std::string& why);
    const Raster* Make(Entry& entry, const Sprite& sprite, int w, int h);
    Raster* Add(Entry& entry, const Sprite& sprite, SurfacePtr surface, int w, int h);
    // The pending w × h of `entry`, finished now (waited for when a worker runs it); nullptr
    // when it was not pending or failed.
    const Raster* Finish(Entry& entry, const Sprite& sprite, int w, int h);
    Raster* Accept(RasterDone& done);
    void Evict(Entry& entry, size_t index);

    Canvas& canvas_;
    FontLibrary& fonts_;
    std::unordered_map<const Sprite*, Entry> entries_;
    std::set<std::string> logged_;  // files already reported, so each is reported once
    uint64_t frame_ = 1;
    int64_t pixels_ = 0;
    int64_t budget_ = 32 << 20;
    uint64_t batch_ = 0;
    bool holding_ = false, held_ = false;
    double budgetMs_ = 6, spentMs_ = 0;       // uploading this frame: its share, and spent so far
    std::vector<RasterDone> ready_;           // finished by the workers, not yet uploaded
    std::unique_ptr<RasterWorkers> workers_;  // made on the first Prefetch
};

}  // namespace star::sdl
