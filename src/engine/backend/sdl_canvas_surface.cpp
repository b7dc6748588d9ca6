// The canvas of a plain SDL surface. SDL's software blitter is fast only for untinted copies,
// and fastest with run-length encoded pictures (clear runs skipped, opaque runs copied), so a
// tinted, faded, turned or scaled picture is first made into such a picture — kept while the
// same one is drawn frame after frame, made anew each frame while it animates.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/backend/sdl_canvas.h"
#include "engine/backend/sdl_resample.h"

namespace star::sdl {
namespace {

class SurfaceImage final : public CanvasImage {
  public:
    SurfacePtr pixels;       // plain, readable
    mutable SurfacePtr rle;  // the same, run-length encoded for blitting (made on first use)
    uint64_t id = 0;
};

// What a derived picture was made from: an image, a tint and, for resampled ones, the place.
struct VariantKey {
    uint64_t image = 0;
    uint32_t tint = 0;
    int32_t ux = 0, uy = 0, vx = 0, vy = 0, cx = 0, cy = 0;  // 1/64 px; 0 for a 1:1 tint
    SDL_Rect clip{};
    friend bool operator==(const VariantKey& a, const VariantKey& b) {
        return a.image == b.image && a.tint == b.tint && a.ux == b.ux && a.uy == b.uy &&
               a.vx == b.vx && a.vy == b.vy && a.cx == b.cx && a.cy == b.cy &&
               SDL_RectEquals(&a.clip, &b.clip);
    }
};

struct VariantHash {
    size_t operator()(const VariantKey& k) const {
        uint64_t h = k.image * 0x9e3779b97f4a7c15ull ^ k.tint;
        for (int32_t v :
             {k.ux, k.uy, k.vx, k.vy, k.cx, k.cy, k.clip.x, k.clip.y, k.clip.w, k.clip.h})
            h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

struct Variant {
    SurfacePtr pixels;
    SDL_Rect placed{};
    uint64_t lastUse = 0;
    bool encoded = false;
};

int32_t Fixed(float v) {
    return static_cast<int32_t>(std::lround(v * 64));
}

class SurfaceCanvas final : public Canvas {
  public:
    explicit SurfaceCanvas(SDL_Surface* target) : target_(target) {
        clip_ = {0, 0, target->w, target->h};
    }

    SDL_Point OutputSize() const override { return {target_->w, target_->h}; }
    int MaxImageSide() const override { return 8192; }

    void Fill(const SDL_Rect& rect, SDL_Color c) override {
        SDL_FillRect(target_, &rect, SDL_MapRGBA(target_->format, c.r, c.g, c.b, c.a));
    }
    void SetClip(const SDL_Rect* rect) override {
        SDL_SetClipRect(target_, rect);
        clip_ = rect ? *rect : SDL_Rect{0, 0, target_->w, target_->h};
    }

    std::unique_ptr<CanvasImage> MakeImage(SurfacePtr argb) override {
        auto image = std::make_unique<SurfaceImage>();
        image->w = argb->w;
        image->h = argb->h;
        image->opaque = IsOpaque(*argb);
        image->pixels = std::move(argb);
        image->id = nextId_++;
        return image;
    }

    void Draw(const CanvasImage& base, const Quad& quad, SDL_Color c) override {
        const auto& image = static_cast<const SurfaceImage&>(base);
        const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
        if (quad.OneToOne(image.w, image.h)) {
            const SDL_Point at = quad.Corner(image.w, image.h);
            if (plain) {
                Blit(image.opaque ? *image.pixels : Encoded(image), at.x, at.y, !image.opaque);
                return;
            }
            Variant& v = Find({image.id, Pack(c)}, [&](Variant& fresh) {
                fresh.pixels = Tinted(*image.pixels, c);
                fresh.placed = {0, 0, image.w, image.h};
            });
            if (v.pixels) Blit(*v.pixels, at.x, at.y, true);
            return;
        }
        const VariantKey key{image.id,
                             Pack(c),
                             Fixed(quad.u.x),
                             Fixed(quad.u.y),
                             Fixed(quad.v.x),
                             Fixed(quad.v.y),
                             Fixed(quad.center.x),
                             Fixed(quad.center.y),
                             clip_};
        Variant& v = Find(key, [&](Variant& fresh) {
            fresh.pixels = Resample(*image.pixels, quad, c, clip_, fresh.placed);
        });
        if (v.pixels) Blit(*v.pixels, v.placed.x, v.placed.y, true);
    }

    void EndFrame() override {
        // A derived picture not drawn this frame belonged to an animation step: let it go.
        std::erase_if(variants_, [&](const auto& kv) { return kv.second.lastUse < frame_; });
        ++frame_;
    }

  private:
    static uint32_t Pack(SDL_Color c) {
        return static_cast<uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a;
    }

    // The derived picture for `key`, made by `make` when missing. Reused pictures are run-length
    // encoded from their second frame on (encoding a one-frame picture would not pay).
    template <class Make>
    Variant& Find(VariantKey key, Make make) {
        auto [it, created] = variants_.try_emplace(key);
        Variant& v = it->second;
        if (created) {
            make(v);
        } else if (!v.encoded && v.pixels) {
            SDL_SetSurfaceRLE(v.pixels.get(), 1);
            v.encoded = true;
        }
        v.lastUse = frame_;
        return v;
    }

    const SDL_Surface& Encoded(const SurfaceImage& image) {
        if (!image.rle) {
            image.rle.reset(SDL_DuplicateSurface(image.pixels.get()));
            if (!image.rle) return *image.pixels;
            SDL_SetSurfaceRLE(image.rle.get(), 1);
        }
        return *image.rle;
    }

    void Blit(const SDL_Surface& src, int x, int y, bool blend) {
        auto& s = const_cast<SDL_Surface&>(src);  // SDL keeps its blit mapping in the surface
        SDL_SetSurfaceBlendMode(&s, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, y, src.w, src.h};
        SDL_BlitSurface(&s, nullptr, target_, &dst);
    }

    SDL_Surface* target_;
    SDL_Rect clip_{};
    std::unordered_map<VariantKey, Variant, VariantHash> variants_;
    uint64_t nextId_ = 1;
    uint64_t frame_ = 1;
};

}  // namespace

std::unique_ptr<Canvas> MakeSurfaceCanvas(SDL_Surface* target) {
    return std::make_unique<SurfaceCanvas>(target);
}

}  // namespace star::sdl
