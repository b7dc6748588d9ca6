/*
 * Passes canvas calls on to the bound canvas; until there is one, drawing calls do nothing and the
 * output size is the one given at construction. Draw and DrawLayer also add the area they cover to
 * a running total through Count, which relies on the clip remembered by SetClip.
 */
#include "engine/backend/sdl_canvas_late.h"

#include <algorithm>
#include <cmath>

namespace star::sdl {

SDL_Point LateCanvas::OutputSize() const {
    return inner_ ? inner_->OutputSize() : pixels_;
}

void LateCanvas::Fill(const SDL_Rect& rect, SDL_Color color) {
    if (inner_) inner_->Fill(rect, color);
}

void LateCanvas::Clear(SDL_Color color) {
    if (inner_) inner_->Clear(color);
}

void LateCanvas::SetClip(const SDL_Rect* rect) {
    clip_ = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
    if (inner_) inner_->SetClip(rect);
}

// Intersects the box with the output and the clip, then adds its area rounded to whole pixels. On
// a 640 × 480 output without a clip, x -20..80 and y 0..50 count 80 × 50 = 4000; a box wholly
// outside gives a negative side and adds nothing.
void LateCanvas::Count(float x0, float y0, float x1, float y1) {
    const SDL_Point size = OutputSize();
    float cx0 = 0, cy0 = 0, cx1 = static_cast<float>(size.x), cy1 = static_cast<float>(size.y);
    if (clip_) {
        cx0 = std::max(cx0, static_cast<float>(clip_->x));
        cy0 = std::max(cy0, static_cast<float>(clip_->y));
        cx1 = std::min(cx1, static_cast<float>(clip_->x + clip_->w));
        cy1 = std::min(cy1, static_cast<float>(clip_->y + clip_->h));
    }
    const float w = std::min(x1, cx1) - std::max(x0, cx0);
    const float h = std::min(y1, cy1) - std::max(y0, cy0);
    if (w > 0 && h > 0) drawnPixels_ += static_cast<uint64_t>(w * h + 0.5f);
}

std::unique_ptr<CanvasImage> LateCanvas::MakeImage(SurfacePtr argb) {
    if (inner_) return inner_->MakeImage(std::move(argb));
    SDL_SetError("the window has no renderer yet");
    return nullptr;
}

void LateCanvas::Draw(const CanvasImage& image, const Quad& quad, SDL_Color tint) {
    if (!inner_) return;
    // Half the extent of the upright box around the quad, so a turned picture counts with its
    // empty corners.
    const float ex = (std::abs(quad.u.x) + std::abs(quad.v.x)) / 2,
                ey = (std::abs(quad.u.y) + std::abs(quad.v.y)) / 2;
    Count(quad.center.x - ex, quad.center.y - ey, quad.center.x + ex, quad.center.y + ey);
    inner_->Draw(image, quad, tint);
}

void LateCanvas::EndFrame() {
    if (inner_) inner_->EndFrame();
}

void LateCanvas::EndLayer() {
    if (inner_) inner_->EndLayer();
}

void LateCanvas::DrawLayer() {
    if (!inner_) return;
    clip_.reset();  // the layer is copied over the whole output
    const SDL_Point size = inner_->OutputSize();
    Count(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
    inner_->DrawLayer();
}

void LateCanvas::DropLayer() {
    if (inner_) inner_->DropLayer();
}

}  // namespace star::sdl
