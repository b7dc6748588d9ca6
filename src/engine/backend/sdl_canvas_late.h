// sdl_canvas_late.h — a canvas whose renderer is made after the first pictures were asked for
// (engine-internal).
//
// Index
//   LateCanvas  answers as a renderer's canvas will until one is bound, then passes everything
//               on to it, counting the output pixels it fills from pictures (the
//               benchmark's fair twin draws as many)
//
// A window's renderer is slow to make under a software GL driver (a tenth of a second): the
// pictures of the first screen are rasterised on the workers meanwhile. Rasterising needs the
// output's size and the largest picture side only; nothing is drawn or uploaded before Bind.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/backend/sdl_canvas.h"

namespace star::sdl {

class LateCanvas final : public Canvas {
  public:
    // The side a renderer's canvas is assumed to take until one is bound (the raster cache
    // never asks for more).
    static constexpr int kAssumedMaxSide = 4096;

    // `pixels`, the window's size in pixels, is the output until Bind (the window itself may
    // be another thread's until then).
    explicit LateCanvas(SDL_Point pixels) : pixels_(pixels) {}

    void Bind(std::unique_ptr<Canvas> inner) { inner_ = std::move(inner); }
    bool bound() const { return inner_ != nullptr; }
    // Output pixels filled from pictures since the last call (each picture's rectangle on
    // the output, within the clip; the layer's copy), and counting starts again.
    uint64_t TakeDrawnPixels() { return std::exchange(drawnPixels_, 0); }

    SDL_Point OutputSize() const override;
    int MaxImageSide() const override { return inner_ ? inner_->MaxImageSide() : kAssumedMaxSide; }
    bool ScalesFlat() const override { return inner_ ? inner_->ScalesFlat() : true; }
    void Fill(const SDL_Rect& rect, SDL_Color color) override;
    void Clear(SDL_Color color) override;
    void SetClip(const SDL_Rect* rect) override;
    std::unique_ptr<CanvasImage> MakeImage(SurfacePtr argb) override;
    void Draw(const CanvasImage& image, const Quad& quad, SDL_Color tint) override;
    void EndFrame() override;
    bool BeginLayer() override { return inner_ && inner_->BeginLayer(); }
    void EndLayer() override;
    void DrawLayer() override;
    void DropLayer() override;

  private:
    SDL_Point pixels_;
    std::unique_ptr<Canvas> inner_;
    void Count(float x0, float y0, float x1, float y1);

    uint64_t drawnPixels_ = 0;
    std::optional<SDL_Rect> clip_;  // as last set
};

}  // namespace star::sdl
