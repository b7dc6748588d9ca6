// The canvas of an SDL_Renderer: pictures are textures; tint and alpha are texture colour and
// alpha mods (free on a GPU); turning uses SDL_RenderCopyEx, shearing two textured triangles.
#include <algorithm>

#include "engine/backend/sdl_canvas.h"

namespace star::sdl {
namespace {

// Draw downcasts to this type without a check, so it may only be handed pictures made by a
// renderer canvas.
class TextureImage final : public CanvasImage {
  public:
    TexturePtr texture;
};

class RendererCanvas final : public Canvas {
  public:
    explicit RendererCanvas(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0) {
            // A limit of 0 means the renderer names none, and the default of 4096 stays. One side
            // length serves both directions, so the smaller limit wins: 8192 by 2048 gives 2048.
            if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
            if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
        }
    }

    SDL_Point OutputSize() const override {
        SDL_Point size{0, 0};
        // When the query fails the size stays 0 by 0, which BeginLayer refuses.
        SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
        return size;
    }
    int MaxImageSide() const override { return maxSide_; }
    bool ScalesFlat() const override { return true; }  // textures clamp to their edge

    void Fill(const SDL_Rect& rect, SDL_Color c) override {
        // Without blending a translucent colour replaces the pixels, alpha included, as Fill
        // promises.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &rect);
    }
    // A clear, not a fill: GL drivers clear without a shader (software GL compiles one for a
    // fill when it first meets it, here on the first frame's way to the screen).
    void Clear(SDL_Color c) override {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // SDL_RenderClear ignores the clip, so the whole target is covered and, unlike in the base
        // class version, the caller's clip stays set.
        SDL_RenderClear(renderer_);
    }
    void SetClip(const SDL_Rect* rect) override { SDL_RenderSetClipRect(renderer_, rect); }

    std::unique_ptr<CanvasImage> MakeImage(SurfacePtr argb) override {
        auto image = std::make_unique<TextureImage>();
        // The pixels are copied into the texture; argb is still needed below for its size and
        // opacity and is freed on return.
        image->texture.reset(SDL_CreateTextureFromSurface(renderer_, argb.get()));
        if (!image->texture) return nullptr;
        SDL_SetTextureScaleMode(image->texture.get(), SDL_ScaleModeLinear);
        image->w = argb->w;
        image->h = argb->h;
        image->opaque = IsOpaque(*argb);
        image->serial = ++serial_;
        return image;
    }

    void Draw(const CanvasImage& base, const Quad& quad, SDL_Color c) override {
        const auto& image = static_cast<const TextureImage&>(base);
        SDL_Texture* texture = image.texture.get();
        // Blend mode and mods are stored in the texture and survive from the last draw, so each
        // draw sets them again. An opaque picture faded to alpha 128 has to blend.
        SDL_SetTextureBlendMode(
            texture, image.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (quad.Sheared()) {
            // Rotation with non-uniform scale from a parent: two textured triangles.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            // Corners lie half of each axis from the centre. Centre (20,20), u (10,0) and v (4,6)
            // give (13,17), (23,17), (27,23) and (17,23).
            const Vec2 hu{quad.u.x / 2, quad.u.y / 2}, hv{quad.v.x / 2, quad.v.y / 2};
            const Vec2& o = quad.center;
            const SDL_Vertex verts[4] = {
                {{o.x - hu.x - hv.x, o.y - hu.y - hv.y}, c, {0, 0}},
                {{o.x + hu.x - hv.x, o.y + hu.y - hv.y}, c, {1, 0}},
                {{o.x + hu.x + hv.x, o.y + hu.y + hv.y}, c, {1, 1}},
                {{o.x - hu.x + hv.x, o.y - hu.y + hv.y}, c, {0, 1}},
            };
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, texture, verts, 4, indices, 6);
            return;
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // Snapping to whole pixels keeps linear filtering from blurring an unscaled picture: one
        // 20 wide centred at x 50.3 starts at 40.
        if (quad.OneToOne(image.w, image.h)) {
            const SDL_Point at = quad.Corner(image.w, image.h);
            const SDL_Rect dst{at.x, at.y, image.w, image.h};
            SDL_RenderCopy(renderer_, texture, nullptr, &dst);
            return;
        }
        // The size must be positive; the sign of r is carried by the flip below.
        const float w = quad.p, h = std::abs(quad.r);
        const SDL_FRect dst{quad.center.x - w / 2, quad.center.y - h / 2, w, h};
        if (quad.Upright()) {
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            return;
        }
        // SDL turns about the middle of dst when no centre is given, which is the quad's centre. A
        // picture mirrored left to right, u (-10,0) and v (0,10), has angle 180 degrees and r -10:
        // a half turn plus a vertical flip.
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, quad.angle * 180.0 / 3.14159265358979,
                          nullptr, quad.r < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    bool BeginLayer() override {
        const SDL_Point size = OutputSize();
        if (!SDL_RenderTargetSupported(renderer_) || size.x <= 0 || size.y <= 0) return false;
        int w = 0, h = 0;
        if (layer_) SDL_QueryTexture(layer_.get(), nullptr, nullptr, &w, &h);
        // The layer is reused while the output keeps its size; after a resize a new one is made,
        // and the caller has to paint it afresh.
        if (!layer_ || w != size.x || h != size.y) {
            layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, size.x, size.y));
            if (!layer_) return false;
            // The copy back must replace what is on the output, even where the layer is
            // translucent.
            SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
        }
        // Each successful BeginLayer needs its EndLayer before the next one, or the layer itself
        // would be remembered as the output.
        output_ = SDL_GetRenderTarget(renderer_);
        return SDL_SetRenderTarget(renderer_, layer_.get()) == 0;
    }
    void EndLayer() override { SDL_SetRenderTarget(renderer_, output_); }
    void DrawLayer() override {
        if (!layer_) return;
        // The clip would cut the copy short. It stays off afterwards, so a caller that wants one
        // sets it again.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, layer_.get(), nullptr, nullptr);
    }
    void DropLayer() override { layer_.reset(); }

  private:
    TexturePtr layer_;
    SDL_Texture* output_ = nullptr;  // the target drawing returns to after the layer
    SDL_Renderer* renderer_;
    int maxSide_ = 4096;
    uint64_t serial_ = 0;
};

}  // namespace

// The canvas keeps the renderer without owning it; the renderer has to outlive the canvas and its
// pictures.
std::unique_ptr<Canvas> MakeRendererCanvas(SDL_Renderer* renderer) {
    return std::make_unique<RendererCanvas>(renderer);
}

}  // namespace star::sdl
