// sdl_raster_cache.h — SVG sprites turned into pictures at the pixel sizes they are drawn at
// (engine-internal).
//
// Index
//   Raster       one rasterised picture, made ready for the canvas
//   RasterCache  rasterises lazily per (sprite, pixel size); while a node's size animates it
//                reuses a near raster instead of rasterising every frame, and rasterises the
//                exact size once the size holds still; evicts what goes unused
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl_canvas.h"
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
};

class RasterCache {
  public:
    RasterCache(Canvas& canvas, FontLibrary& fonts);

    // A raster of `sprite` for drawing at w × h pixels, or nullptr when the sprite cannot be
    // drawn (logged once per file). `settled`: the size is not animating, so rasterise it
    // exactly rather than reuse a near one.
    const Raster* Get(const std::shared_ptr<const Sprite>& sprite, int w, int h, bool settled);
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
    };
    void Fail(Entry& entry, const Sprite& sprite, const std::string& why);
    const Raster* Make(Entry& entry, const Sprite& sprite, int w, int h);
    void Evict(Entry& entry, size_t index);

    Canvas& canvas_;
    FontLibrary& fonts_;
    std::unordered_map<const Sprite*, Entry> entries_;
    std::set<std::string> logged_;  // files already reported, so each is reported once
    uint64_t frame_ = 1;
    int64_t pixels_ = 0;
};

}  // namespace star::sdl
