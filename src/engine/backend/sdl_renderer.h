// sdl_renderer.h — draws the engine's tree through an SDL_Renderer (window or software).
//
// Index
//   Viewport      where the 720 × 1280 reference frame lands in the output, in pixels
//   FitViewport   letterboxes the reference frame into an output size
//   TreeRenderer  walks the tree in drawing order; rasterises SVG sprites lazily at the
//                 output's pixel scale (cached), draws text nodes, honours transform and colour;
//                 draws through an SDL_Renderer, or straight into a surface (the fast software
//                 path of headless screenshots; usable for a window's surface too)
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/math.h"

namespace star {

class Engine;

// The reference frame's placement in output pixels.
struct Viewport {
    float x = 0, y = 0;  // top-left corner of the reference frame, pixels
    float scale = 1;     // output pixels per reference pixel
};

// Scales the 720 × 1280 reference frame to `outputW × outputH`, centred: whole (letterboxed)
// when `match` is negative, else fitting the width (0) or the height (1), blended between.
Viewport FitViewport(int outputW, int outputH, float match = -1);

class TreeRenderer {
  public:
    explicit TreeRenderer(SDL_Renderer* renderer);
    // Draws into `target` (which must outlive this) without an SDL_Renderer.
    explicit TreeRenderer(SDL_Surface* target);
    ~TreeRenderer();
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    // Clears to the letterbox colour and draws every active node of `engine`.
    void Draw(Engine& engine, const Viewport& viewport);
    // Drops cached rasters (the pixel scale changed, or a new engine was attached).
    void ClearCache();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace star
