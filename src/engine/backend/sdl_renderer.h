// sdl_renderer.h — draws the engine's tree through an SDL_Renderer (window or software).
//
// Index
//   Viewport      where the 720 × 1280 reference frame lands in the output, in pixels
//   FitViewport   letterboxes the reference frame into an output size
//   TreeRenderer  walks the tree in drawing order; rasterises SVG sprites lazily at the
//                 output's pixel scale (cached), draws text nodes, honours transform and colour;
//                 draws through an SDL_Renderer, or straight into a surface (the fast software
//                 path of headless screenshots; usable for a window's surface too); or
//                 redraws only what changed since its last frame in a kept target
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/math.h"

namespace star {

class Engine;
struct TemplateNode;
namespace sdl {
class Canvas;
}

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
    // Draws onto `canvas` (a window's canvas bound to its renderer later, say).
    explicit TreeRenderer(std::unique_ptr<sdl::Canvas> canvas);
    ~TreeRenderer();
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    // Clears to the letterbox colour and draws every active node of `engine`.
    void Draw(Engine& engine, const Viewport& viewport);
    // Draws into a target that still holds the frame this method drew last, redrawing only
    // the rectangles where the picture changed (all of it the first time, or after Forget).
    // Returns whether anything was redrawn. With `held`, a frame that would wait for a raster
    // still on a worker thread is not drawn at all (*held set; the target keeps the last one).
    bool DrawChanges(Engine& engine, const Viewport& viewport, bool* held = nullptr);
    // The target no longer holds the last frame (lost, resized, drawn over).
    void Forget();
    // Starts rasterising, on worker threads, every sprite `tmpl` will draw once built under a
    // node whose world transform is `parentWorld` (the rest of the tree stays as it is).
    void DrawAhead(Engine& engine, const TemplateNode& tmpl, const Affine& parentWorld,
                   const Viewport& viewport);
    // Drops cached rasters (the pixel scale changed, or a new engine was attached).
    void ClearCache();
    // Pictures (sprites and writing) the last frame drew: those wholly under an opaque
    // picture are not drawn.
    size_t picturesDrawn() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace star
