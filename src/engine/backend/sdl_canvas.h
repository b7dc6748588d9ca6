// sdl_canvas.h — where the tree renderer puts its pictures (engine-internal).
//
// Index
//   Quad                a picture's place in output pixels: centre and its two axes
//   CanvasImage         a picture made ready for one canvas (a texture, or RLE surfaces)
//   Canvas              fills, clipping and transformed, tinted pictures
//   MakeRendererCanvas  through an SDL_Renderer: the window's GPU (or SDL's software) renderer
//   MakeSurfaceCanvas   straight into an SDL surface: headless screenshots and software
//                       windows; RLE blits, tints baked once, its own resampling for turned and
//                       scaled pictures, results kept while they stay the same
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/backend/sdl_surface.h"
#include "engine/math.h"

namespace star::sdl {

// A textured parallelogram in output pixels: `center`, and the picture's x axis `u` and
// downward axis `v`, each spanning the whole picture. Decomposed as R(angle) · [p q; 0 r].
struct Quad {
    Vec2 center, u, v;
    float p = 0, q = 0, r = 0;
    float angle = 0;  // radians, clockwise on screen (SDL's sense)

    static Quad Make(Vec2 center, Vec2 u, Vec2 v) {
        Quad k{center, u, v};
        k.p = std::hypot(u.x, u.y);
        k.angle = std::atan2(u.y, u.x);
        const float cs = std::cos(k.angle), sn = std::sin(k.angle);
        k.q = v.x * cs + v.y * sn;
        k.r = -v.x * sn + v.y * cs;
        return k;
    }
    bool Degenerate() const { return p < 1e-3f || std::abs(r) < 1e-3f; }
    // A shear of at least half a pixel across the picture: not a rotated rectangle.
    bool Sheared() const { return std::abs(q) >= 0.5f; }
    // Neither turned nor mirrored (within a hundredth of a degree).
    bool Upright() const { return std::abs(angle) < 1.7e-4f && r > 0 && !Sheared(); }
    // Pixel size a picture should have to be drawn 1:1.
    int PixelW() const { return std::max(1, static_cast<int>(std::ceil(p - 0.01f))); }
    int PixelH() const {
        const float h = Sheared() ? std::hypot(v.x, v.y) : std::abs(r);
        return std::max(1, static_cast<int>(std::ceil(h - 0.01f)));
    }
    // Whether a w × h picture drawn here lands 1:1 on the pixel grid (upright, same size).
    bool OneToOne(int w, int h) const {
        return Upright() && std::abs(w - p) < 1 && std::abs(h - r) < 1;
    }
    // The top-left pixel of a 1:1 copy.
    SDL_Point Corner(int w, int h) const {
        return {static_cast<int>(std::lround(center.x - w / 2.f)),
                static_cast<int>(std::lround(center.y - h / 2.f))};
    }
    bool Outside(const SDL_Rect& clip) const {
        const float ex = (std::abs(u.x) + std::abs(v.x)) / 2,
                    ey = (std::abs(u.y) + std::abs(v.y)) / 2;
        return center.x + ex < clip.x || center.x - ex > clip.x + clip.w ||
               center.y + ey < clip.y || center.y - ey > clip.y + clip.h;
    }
};

// A picture in the form its canvas draws fastest.
class CanvasImage {
  public:
    virtual ~CanvasImage() = default;
    int w = 0, h = 0;
    bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
    uint64_t serial = 0;  // unique per canvas: a picture made anew differs even at the same address
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual SDL_Point OutputSize() const = 0;
    // The largest picture side the canvas accepts.
    virtual int MaxImageSide() const = 0;
    // Whether a picture of one colour stays exactly that colour scaled up, to its edges.
    virtual bool ScalesFlat() const { return false; }
    // Replaces the pixels of `rect` (no blending).
    virtual void Fill(const SDL_Rect& rect, SDL_Color color) = 0;
    // Replaces every pixel of the output, whatever the clip.
    virtual void Clear(SDL_Color color) {
        const SDL_Point size = OutputSize();
        SetClip(nullptr);
        Fill({0, 0, size.x, size.y}, color);
    }
    // Clips every later drawing to `rect` (nullptr: the whole output).
    virtual void SetClip(const SDL_Rect* rect) = 0;
    // Takes straight-alpha ARGB8888 pixels; nullptr (SDL error set) when it cannot.
    virtual std::unique_ptr<CanvasImage> MakeImage(SurfacePtr argb) = 0;
    // Draws `image` over `quad`, colours and alpha multiplied by `tint`.
    virtual void Draw(const CanvasImage& image, const Quad& quad, SDL_Color tint) = 0;
    // The frame is complete (drop what this frame did not use).
    virtual void EndFrame() {}
    // A kept layer the size of the output: painted once, copied back under what changes.
    // BeginLayer sends later drawing into it (false: this canvas has none); EndLayer sends it
    // back to the output; DrawLayer copies the layer over the whole output; DropLayer frees it.
    virtual bool BeginLayer() { return false; }
    virtual void EndLayer() {}
    virtual void DrawLayer() {}
    virtual void DropLayer() {}
};

std::unique_ptr<Canvas> MakeRendererCanvas(SDL_Renderer* renderer);
// `target` must outlive the canvas; any 32-bit format SDL blits to.
std::unique_ptr<Canvas> MakeSurfaceCanvas(SDL_Surface* target);

}  // namespace star::sdl
