// render_pixels.h — pixels of rendered output, for tests of the renderer.
//
// Index
//   Pixels       an ARGB picture in memory (from a PNG, or read back from a renderer)
//   SameRgb      colour comparison for EXPECT_TRUE, alpha ignored
//   PixelBox     bounding box of the pixels that pass a test
//   Compare      how far two pictures of the same size differ, channel by channel
//   Canvas       which of TreeRenderer's two outputs a test draws through
//   PixelTarget  one TreeRenderer drawing frames into a picture
//   RenderToPixels  draws an engine with a fresh TreeRenderer (as many frames as asked)
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl_renderer.h"

namespace star::test {

// An ARGB8888 picture, row by row.
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;

    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * w + x]; }
    static int R(uint32_t p) { return (p >> 16) & 0xff; }
    static int G(uint32_t p) { return (p >> 8) & 0xff; }
    static int B(uint32_t p) { return p & 0xff; }
    // Perceived brightness, 0..255.
    static int Luma(uint32_t p) { return (R(p) * 299 + G(p) * 587 + B(p) * 114) / 1000; }

    static std::optional<Pixels> FromSurface(SDL_Surface* s) {
        if (!s) return std::nullopt;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return std::nullopt;
        Pixels p{argb->w, argb->h, {}};
        p.argb.resize(static_cast<size_t>(p.w) * p.h);
        for (int y = 0; y < p.h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            std::copy(row, row + p.w, p.argb.begin() + static_cast<ptrdiff_t>(y) * p.w);
        }
        SDL_FreeSurface(argb);
        return p;
    }
    static std::optional<Pixels> Load(const std::filesystem::path& file) {
        SDL_Surface* s = IMG_Load(file.c_str());
        auto p = FromSurface(s);
        SDL_FreeSurface(s);
        return p;
    }
    bool SavePng(const std::filesystem::path& file) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb.data()), w,
                                                            h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        const bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }
};

// Colours equal within `tolerance` per channel; alpha is ignored (the output is opaque, and
// SDL's blending rounds the alpha of the target down a little).
inline ::testing::AssertionResult SameRgb(uint32_t actual, uint32_t expected, int tolerance = 1) {
    const int d = std::max({std::abs(Pixels::R(actual) - Pixels::R(expected)),
                            std::abs(Pixels::G(actual) - Pixels::G(expected)),
                            std::abs(Pixels::B(actual) - Pixels::B(expected))});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    char text[64];
    std::snprintf(text, sizeof text, "#%06x, expected #%06x", actual & 0xffffff,
                  expected & 0xffffff);
    return ::testing::AssertionFailure() << text;
}

// Bounding box (inclusive) of the pixels inside `region` for which `pass` holds.
struct PixelBox {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    int count = 0;
    bool empty() const { return count == 0; }
    float centerX() const { return (minX + maxX) / 2.f; }

    static PixelBox Of(const Pixels& p, const std::function<bool(uint32_t)>& pass,
                       SDL_Rect region) {
        PixelBox b{region.x + region.w, region.y + region.h, -1, -1, 0};
        for (int y = std::max(0, region.y); y < std::min(p.h, region.y + region.h); ++y)
            for (int x = std::max(0, region.x); x < std::min(p.w, region.x + region.w); ++x)
                if (pass(p.At(x, y))) {
                    b.minX = std::min(b.minX, x);
                    b.maxX = std::max(b.maxX, x);
                    b.minY = std::min(b.minY, y);
                    b.maxY = std::max(b.maxY, y);
                    ++b.count;
                }
        return b;
    }
};

// Share of pixels whose channels all lie within `tolerance`, and the largest difference.
struct Compare {
    double matching = 0;  // 0..1
    int worst = 0;

    static Compare Of(const Pixels& a, const Pixels& b, int tolerance) {
        Compare c;
        if (a.w != b.w || a.h != b.h || a.argb.empty()) return c;
        size_t ok = 0;
        for (size_t i = 0; i < a.argb.size(); ++i) {
            const uint32_t p = a.argb[i], q = b.argb[i];
            const int d = std::max({std::abs(Pixels::R(p) - Pixels::R(q)),
                                    std::abs(Pixels::G(p) - Pixels::G(q)),
                                    std::abs(Pixels::B(p) - Pixels::B(q))});
            c.worst = std::max(c.worst, d);
            if (d <= tolerance) ++ok;
        }
        c.matching = static_cast<double>(ok) / a.argb.size();
        return c;
    }
};

// The two ways the tree reaches pixels: straight into a surface (screenshots, software
// windows) or through an SDL_Renderer (windows; here SDL's software one).
enum class Canvas { Surface, Renderer };

// One TreeRenderer drawing into a w × h picture, frame after frame.
class PixelTarget {
  public:
    PixelTarget(int w, int h, Canvas canvas) : w_(w), h_(h) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas == Canvas::Renderer) {
            renderer_ = SDL_CreateSoftwareRenderer(target_);
            tree_ = std::make_unique<TreeRenderer>(renderer_);
        } else {
            tree_ = std::make_unique<TreeRenderer>(target_);
        }
    }
    ~PixelTarget() {
        tree_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    PixelTarget(const PixelTarget&) = delete;
    PixelTarget& operator=(const PixelTarget&) = delete;

    Pixels Frame(Engine& engine) {
        tree_->Draw(engine, FitViewport(w_, h_));
        if (renderer_) SDL_RenderFlush(renderer_);
        return *Pixels::FromSurface(target_);
    }

  private:
    int w_, h_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TreeRenderer> tree_;
};

// Draws `engine` `frames` times with one fresh TreeRenderer and returns the last frame.
inline Pixels RenderToPixels(Engine& engine, int w, int h, int frames = 1,
                             Canvas canvas = Canvas::Surface) {
    PixelTarget target(w, h, canvas);
    Pixels p;
    for (int i = 0; i < frames; ++i) p = target.Frame(engine);
    return p;
}

}  // namespace star::test
