#include "engine/backend/sdl_raster_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl_fonts.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace star::sdl {
namespace {

constexpr size_t kRastersPerSprite = 3;     // sizes kept per picture (normal, animated, …)
constexpr uint64_t kIdleFrames = 600;       // unused this long (10 s at 60 fps): freed
constexpr int64_t kPixelBudget = 32 << 20;  // 128 MB of ARGB rasters at most
constexpr float kAnimatedHeadroom = 1.15f;  // an animated size rasterises this much larger
constexpr float kReuseBelow = 0.9f, kReuseAbove = 1.3f;  // raster / wanted ratios reused

}  // namespace

RasterCache::RasterCache(Canvas& canvas, FontLibrary& fonts) : canvas_(canvas), fonts_(fonts) {}

size_t RasterCache::rasterCount() const {
    size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.rasters.size();
    return n;
}

void RasterCache::Fail(Entry& entry, const Sprite& sprite, const std::string& why) {
    entry.failed = true;
    if (logged_.insert(sprite.file.string()).second)
        LogError("sprite " + sprite.resource + " cannot be drawn (" + sprite.file.string() +
                 "): " + why);
}

const Raster* RasterCache::Get(const std::shared_ptr<const Sprite>& sprite, int w, int h,
                               bool settled) {
    const int maxSide = std::min(4096, canvas_.MaxImageSide());
    w = std::clamp(w, 1, maxSide);
    h = std::clamp(h, 1, maxSide);
    Entry& entry = entries_[sprite.get()];
    if (entry.sprite.lock() != sprite) {  // new, or another sprite now at a freed address
        for (size_t i = entry.rasters.size(); i-- > 0;) Evict(entry, i);
        entry = Entry{};
        entry.sprite = sprite;
    }
    if (entry.failed) return nullptr;
    if (!entry.doc) {
        std::string error;
        entry.doc = SvgDocument::Load(sprite->file, error);
        if (!entry.doc) {
            Fail(entry, *sprite, error);
            return nullptr;
        }
        if (entry.doc->rotatedText())
            LogWarn("sprite " + sprite->resource + ": rotated or skewed <text> is drawn upright");
    }
    Raster* pick = nullptr;
    for (Raster& r : entry.rasters)
        if (r.w == w && r.h == h) pick = &r;
    if (!pick && !settled) {
        // While the size animates, a raster a little larger or smaller looks the same.
        float best = 0;
        for (Raster& r : entry.rasters) {
            const float rx = static_cast<float>(r.w) / w, ry = static_cast<float>(r.h) / h;
            if (rx < kReuseBelow || rx > kReuseAbove || ry < kReuseBelow || ry > kReuseAbove)
                continue;
            const float off = std::max(std::abs(std::log(rx)), std::abs(std::log(ry)));
            if (!pick || off < best) {
                pick = &r;
                best = off;
            }
        }
        if (!pick) {
            const int aw = std::min(maxSide, static_cast<int>(std::ceil(w * kAnimatedHeadroom)));
            const int ah = std::min(maxSide, static_cast<int>(std::ceil(h * kAnimatedHeadroom)));
            return Make(entry, *sprite, aw, ah);
        }
    }
    if (!pick) return Make(entry, *sprite, w, h);
    pick->lastUse = frame_;
    return pick;
}

const Raster* RasterCache::Make(Entry& entry, const Sprite& sprite, int w, int h) {
    std::string error;
    SurfacePtr surface = entry.doc->Rasterise(w, h, fonts_, error);
    if (!surface) {
        Fail(entry, sprite, error);
        return nullptr;
    }
    const int rw = surface->w, rh = surface->h;
    std::unique_ptr<CanvasImage> image = canvas_.MakeImage(std::move(surface));
    if (!image) {
        // Out of texture memory is not the picture's fault: try again on a later frame.
        if (logged_.insert("texture " + sprite.file.string()).second)
            LogWarn("sprite " + sprite.resource + ": no texture of " + std::to_string(w) + "×" +
                    std::to_string(h) + ": " + SDL_GetError());
        return nullptr;
    }
    if (entry.rasters.size() >= kRastersPerSprite) {
        size_t oldest = 0;
        for (size_t i = 1; i < entry.rasters.size(); ++i)
            if (entry.rasters[i].lastUse < entry.rasters[oldest].lastUse) oldest = i;
        Evict(entry, oldest);
    }
    Raster r;
    r.w = rw;
    r.h = rh;
    r.image = std::move(image);
    r.lastUse = frame_;
    pixels_ += static_cast<int64_t>(r.w) * r.h;
    entry.rasters.push_back(std::move(r));
    return &entry.rasters.back();
}

void RasterCache::Evict(Entry& entry, size_t index) {
    pixels_ -= static_cast<int64_t>(entry.rasters[index].w) * entry.rasters[index].h;
    entry.rasters.erase(entry.rasters.begin() + static_cast<std::ptrdiff_t>(index));
}

void RasterCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        for (size_t i = e.rasters.size(); i-- > 0;)
            if (e.rasters[i].lastUse + kIdleFrames < frame_) Evict(e, i);
        if (e.rasters.empty() && e.sprite.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
    while (pixels_ > kPixelBudget) {
        Entry* victimEntry = nullptr;
        size_t victim = 0;
        for (auto& [key, e] : entries_)
            for (size_t i = 0; i < e.rasters.size(); ++i)
                if (e.rasters[i].lastUse < frame_ &&
                    (!victimEntry || e.rasters[i].lastUse < victimEntry->rasters[victim].lastUse)) {
                    victimEntry = &e;
                    victim = i;
                }
        if (!victimEntry) break;  // everything is on screen now
        Evict(*victimEntry, victim);
    }
    ++frame_;
}

void RasterCache::Clear() {
    entries_.clear();
    pixels_ = 0;
}

}  // namespace star::sdl
