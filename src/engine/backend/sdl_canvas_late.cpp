#include "engine/backend/sdl_canvas_late.h"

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
    if (inner_) inner_->SetClip(rect);
}

std::unique_ptr<CanvasImage> LateCanvas::MakeImage(SurfacePtr argb) {
    if (inner_) return inner_->MakeImage(std::move(argb));
    SDL_SetError("the window has no renderer yet");
    return nullptr;
}

void LateCanvas::Draw(const CanvasImage& image, const Quad& quad, SDL_Color tint) {
    if (!inner_) return;
    drawnPixels_ += static_cast<uint64_t>(image.w) * static_cast<uint64_t>(image.h);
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
    const SDL_Point size = inner_->OutputSize();
    drawnPixels_ += static_cast<uint64_t>(size.x) * static_cast<uint64_t>(size.y);
    inner_->DrawLayer();
}

void LateCanvas::DropLayer() {
    if (inner_) inner_->DropLayer();
}

}  // namespace star::sdl
