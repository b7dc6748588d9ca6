// sdl_raster_cache.h — SVG sprites turned into pictures at the pixel sizes they are drawn at
// (engine-internal).
//
// Index
//   Raster       one rasterised picture, made ready for the canvas
//   RasterCache  rasterises per (sprite, pixel size): ahead of need on worker threads
//                (Prefetch), else lazily when drawn; while a node's size animates it reuses a
//                near raster instead of rasterising every frame, and rasterises the exact size
//                once the size holds still. Textures are kept for what is drawn, within a
//                budget set by the display's size; every raster made on a worker is also kept
//                packed (PackedRaster), so what was made ahead or drawn before comes back in a
//                millisecond or two, without a texture held while nothing draws it
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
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
};

class RasterCache {
  public:
    RasterCache(Canvas& canvas, FontLibrary& fonts);
    ~RasterCache();

    // A raster of `sprite` for drawing at w × h pixels, or nullptr when the sprite cannot be
    // drawn (logged once per file). `settled`: the size is not animating, so rasterise it
    // exactly rather than reuse a near one.
    const Raster* Get(const std::shared_ptr<const Sprite>& sprite, int w, int h, bool settled);
    // The texture Get would draw `sprite` at w × h with, when it is made already (nothing is
    // made, nothing marked).
    const Raster* Peek(const Sprite& sprite, int w, int h) const;
    // Whether `sprite` at w × h is known to be opaque: made, or packed, with every pixel of
    // full alpha.
    bool Opaque(const Sprite& sprite, int w, int h) const;
    // Whether a raster of `sprite` at exactly w × h is made or on its way (or it cannot be
    // drawn at all).
    bool Has(const Sprite& sprite, int w, int h) const;
    // Starts rasterising `sprite` at w × h on a worker, unless it is there or on its way. Made
    // ahead (`forFrame` false) it is kept packed, and a texture only while the budget has room;
    // for this frame (`forFrame`) it is unpacked if it was packed, and uploaded.
    void Prefetch(const std::shared_ptr<const Sprite>& sprite, int w, int h, bool forFrame = false);
    // While set, Get does not wait for a worker's raster, nor upload or unpack one past the
    // frame's share (Poll's budget): it returns nullptr and notes it.
    void SetHolding(bool hold) {
        holding_ = hold;
        if (hold) held_ = false;
    }
    // Whether a Get since holding began returned nullptr for a raster on its way.
    bool held() const { return held_; }
    // Later prefetches are worked on before earlier ones still waiting.
    void NextBatch() { ++batch_; }
    // Marks every raster of `sprite` as drawn by this frame, before Trim.
    void Touch(const Sprite& sprite);
    // Frees textures this frame does not draw while over the budget: before a frame uploads
    // the pictures of a new screen, so the old one's are gone first.
    void Trim();
    // Turns finished work into pictures, spending about `budgetMs` (each upload is whole).
    void Poll(double budgetMs);
    // Textures of at most this many pixels in all, unless the frame draws more; packed rasters
    // of at most this many bytes.
    void SetBudget(int64_t pixels, int64_t packedBytes) {
        budget_ = pixels;
        packedBudget_ = packedBytes;
    }
    // Ends a frame: frees textures unused for a while or not drawn beyond the budget, and the
    // packed rasters used longest ago beyond theirs.
    void EndFrame();
    void Clear();

    size_t rasterCount() const;
    int64_t pixelCount() const { return pixels_; }
    size_t packedCount() const;
    int64_t packedBytes() const { return packedBytes_; }

  private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        std::unique_ptr<SvgDocument> doc;
        bool failed = false;
        std::vector<Raster> rasters;
        struct Pending {
            int w = 0, h = 0;
            bool upload = false;  // a frame wants it: a texture once it comes
            bool Is(int pw, int ph) const { return w == pw && h == ph; }
        };
        std::vector<Pending> pending;  // sizes on their way from the workers
        struct Packed {
            std::shared_ptr<const PackedRaster> raster;
            uint64_t lastUse = 0;
        };
        std::vector<Packed> packed;
        Pending* PendingOf(int w, int h);
        void ErasePending(int w, int h);
        Packed* PackedOf(int w, int h);
    };
    Entry& EntryOf(const std::shared_ptr<const Sprite>& sprite);
    // The size a raster of `entry` drawn at w × h is kept at: within the canvas's largest
    // side, and a few pixels for a flat picture.
    std::pair<int, int> KeptSize(const Entry& entry, int w, int h) const;
    bool LoadDoc(Entry& entry, const Sprite& sprite, std::unique_ptr<SvgDocument> doc);
    void Fail(Entry& entry, const Sprite& sprite, const std::string& why);
    const Raster* Make(Entry& entry, const Sprite& sprite, int w, int h);
    Raster* Add(Entry& entry, const Sprite& sprite, SurfacePtr surface, int w, int h);
    // The pending w × h of `entry`, finished now (waited for when a worker runs it); nullptr
    // when it was not pending or failed.
    const Raster* Finish(Entry& entry, const Sprite& sprite, int w, int h);
    // Takes a worker's raster: keeps it packed, and uploads it when `wanted` now, when a frame
    // asked for it, or while the texture budget has room.
    Raster* Accept(RasterDone& done, bool wanted);
    // Whether a holding frame has uploaded its share: the frame is held then.
    bool ShareSpent();
    void Evict(Entry& entry, size_t index);
    // The item of `member` used longest ago, before frame `below`, over every entry.
    template <class Items>
    std::pair<Entry*, size_t> Oldest(Items Entry::*member, uint64_t below);
    void KeepPacked(Entry& entry, std::shared_ptr<const PackedRaster> raster);
    void DropPacked(Entry& entry, size_t index);

    Canvas& canvas_;
    FontLibrary& fonts_;
    std::unordered_map<const Sprite*, Entry> entries_;
    std::set<std::string> logged_;  // files already reported, so each is reported once
    uint64_t frame_ = 1;
    int64_t pixels_ = 0;
    int64_t budget_ = 32 << 20;
    int64_t packedBytes_ = 0;
    int64_t packedBudget_ = 64 << 20;
    uint64_t batch_ = 0;
    bool holding_ = false, held_ = false;
    double budgetMs_ = 6, spentMs_ = 0;       // uploading this frame: its share, and spent so far
    std::vector<RasterDone> ready_;           // finished by the workers, not yet uploaded
    std::unique_ptr<RasterWorkers> workers_;  // made on the first Prefetch
};

}  // namespace star::sdl
