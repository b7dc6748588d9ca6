// Drawing the tree: depth first, parent before children, only nodes active in hierarchy.
// A node's own colour tints only its own sprite and text (a parent's alpha does not fade its
// children). Everything is clipped to the reference frame; outside it lies the letterbox.
#include "engine/backend/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/backdrop.h"
#include "engine/backend/sdl_canvas.h"
#include "engine/backend/sdl_fonts.h"
#include "engine/backend/sdl_raster_cache.h"
#include "engine/backend/sdl_text.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace star {
namespace {

constexpr float kRefW = 720, kRefH = 1280;
constexpr SDL_Color kLetterbox{0x1b, 0x1b, 0x1b, 0xff};
constexpr SDL_Color kFrame{0, 0, 0, 0xff};  // behind a screen that leaves gaps
constexpr uint64_t kTextIdleFrames = 600;
constexpr size_t kFontSizesKept = 24;

uint64_t KeyOf(NodeId id) {
    return (static_cast<uint64_t>(id.slot) << 32) | id.gen;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

struct TextEntry {
    std::string value;
    int fontPx = 0, wrapPx = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    std::unique_ptr<sdl::CanvasImage> image;  // null when the text draws nothing visible
    int w = 0, h = 0;
    uint64_t lastUse = 0;
    float shiftY = 0;  // pixels the raster's centre lies below its layout box's centre
};

}  // namespace

Viewport FitViewport(int outputW, int outputH, float match) {
    Viewport v;
    const float byWidth = outputW / kRefW, byHeight = outputH / kRefH;
    if (match < 0 || byWidth <= 0 || byHeight <= 0) {
        v.scale = std::min(byWidth, byHeight);
    } else {
        // As screen scalers blend: in log space, so 0.5 sits between halving and doubling.
        const float m = std::min(match, 1.f);
        v.scale = std::exp2((1 - m) * std::log2(byWidth) + m * std::log2(byHeight));
    }
    if (v.scale <= 0) v.scale = 1;
    v.x = (outputW - kRefW * v.scale) / 2;
    v.y = (outputH - kRefH * v.scale) / 2;
    return v;
}

using sdl::Quad;

struct TreeRenderer::Impl {
    explicit Impl(std::unique_ptr<sdl::Canvas> c) : canvas(std::move(c)), rasters(*canvas, fonts) {}

    std::unique_ptr<sdl::Canvas> canvas;
    sdl::FontLibrary fonts;
    sdl::RasterCache rasters;
    std::unordered_map<uint64_t, TextEntry> texts;
    // What each node's sprite was drawn as in the previous frame. A size that holds still, or
    // jumps once, is rasterised exactly; one that changes frame after frame (a tween) reuses a
    // near raster until it stops.
    struct Drawn {
        const Sprite* sprite = nullptr;
        int w = 0, h = 0;
        bool changed = false;  // differed from the frame before
    };
    std::unordered_map<uint64_t, Drawn> lastSizes, sizes;
    Viewport viewport;
    SDL_Rect frameRect{};
    SDL_Rect outputRect{};
    uint64_t frame = 0;

    // Reference coordinates (y up, origin at the centre) to output pixels.
    Vec2 ToPixels(Vec2 ref) const {
        return {viewport.x + (ref.x + kRefW / 2) * viewport.scale,
                viewport.y + (kRefH / 2 - ref.y) * viewport.scale};
    }
    // The node-space rectangle centred at `at` with size `size`, as an output quad.
    Quad QuadOf(const Affine& world, Vec2 at, Vec2 size) const {
        const float s = viewport.scale;
        return Quad::Make(ToPixels(world.Apply(at)), {s * size.x * world.a, -s * size.x * world.b},
                          {-s * size.y * world.c, s * size.y * world.d});
    }

    void DrawNode(const Node& node, const Affine& parentWorld) {
        const Affine world = parentWorld * node.LocalTransform();
        if (node.sprite()) DrawSprite(node, world);
        if (node.text()) DrawText(node, world);
        for (const Node* child : node.children())
            if (child->activeInHierarchy()) DrawNode(*child, world);
    }

    void DrawSprite(const Node& node, const Affine& world) {
        const auto size = node.size();
        const Color color = node.color();
        if (!size || size->x <= 0 || size->y <= 0 || color.a <= 0) return;
        const Quad quad = QuadOf(world, {0, 0}, *size);
        // A backdrop reaches out into the bars; everything else stays inside the frame.
        const bool backdrop = node.Get<Backdrop>() != nullptr;
        if (quad.Degenerate() || quad.Outside(backdrop ? outputRect : frameRect)) return;
        const int w = quad.PixelW(), h = quad.PixelH();
        const uint64_t key = KeyOf(node.id());
        const auto last = lastSizes.find(key);
        const bool fresh = last == lastSizes.end() || last->second.sprite != node.sprite().get();
        const bool changed = !fresh && (last->second.w != w || last->second.h != h);
        const bool settled = fresh || !changed || !last->second.changed;
        sizes[key] = {node.sprite().get(), w, h, changed};
        const sdl::Raster* raster = rasters.Get(node.sprite(), w, h, settled);
        if (!raster) return;
        if (backdrop) canvas->SetClip(nullptr);
        DrawQuad(*raster->image, quad, color);
        if (backdrop) canvas->SetClip(&frameRect);
    }

    void DrawText(const Node& node, const Affine& world) {
        const TextSpec& spec = *node.text();
        Color color = node.color();
        color = {spec.color.r * color.r, spec.color.g * color.g, spec.color.b * color.b,
                 spec.color.a * color.a};
        if (spec.value.empty() || spec.size <= 0 || color.a <= 0) return;
        const float k = viewport.scale * std::sqrt(std::abs(world.Determinant()));
        if (k <= 1e-4f) return;
        const int fontPx = std::clamp(static_cast<int>(std::lround(spec.size * k)), 1, 512);
        const float rasterScale = fontPx / spec.size;  // output pixels per node unit, as drawn
        const int wrapPx =
            spec.wrap > 0 ? std::max(1, static_cast<int>(std::lround(spec.wrap * rasterScale))) : 0;
        TextEntry& e = texts[KeyOf(node.id())];
        if (e.lastUse == 0 || e.value != spec.value || e.fontPx != fontPx || e.wrapPx != wrapPx ||
            e.align != spec.align || e.bold != spec.bold) {
            e = TextEntry{spec.value, fontPx, wrapPx, spec.align, spec.bold, nullptr, 0, 0, 0};
            sdl::TextOverflow overflow;
            sdl::SurfacePtr block = sdl::RenderTextBlock(fonts.Get(fontPx, spec.bold), spec.value,
                                                         wrapPx, spec.align, &overflow);
            if (block) {
                e.w = block->w;
                e.h = block->h;
                e.shiftY = (overflow.below - overflow.above) / 2.f;
                e.image = canvas->MakeImage(std::move(block));
            }
        }
        e.lastUse = frame;
        if (!e.image) return;
        // The block is centred on the node, or aligned within the node's box when it has one.
        const Vec2 block{e.w / rasterScale, e.h / rasterScale};
        // The layout box (not the descenders below it) is what is centred.
        Vec2 at{0, -e.shiftY / rasterScale};
        if (const auto box = node.size()) {
            if (spec.align == TextAlign::Left)
                at.x = -box->x / 2 + block.x / 2;
            else if (spec.align == TextAlign::Right)
                at.x = box->x / 2 - block.x / 2;
        }
        const Quad quad = QuadOf(world, at, block);
        if (quad.Degenerate() || quad.Outside(frameRect)) return;
        DrawQuad(*e.image, quad, color);
    }

    void DrawQuad(const sdl::CanvasImage& image, const Quad& quad, Color color) {
        const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        if (c.a > 0) canvas->Draw(image, quad, c);
    }

    void Draw(Engine& engine, const Viewport& vp) {
        ++frame;
        viewport = vp;
        const Vec2 topLeft = ToPixels({-kRefW / 2, kRefH / 2});
        const Vec2 bottomRight = ToPixels({kRefW / 2, -kRefH / 2});
        frameRect = {static_cast<int>(std::lround(topLeft.x)),
                     static_cast<int>(std::lround(topLeft.y)),
                     static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                     static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
        // Every output pixel is written once: the letterbox bars, then the frame.
        canvas->SetClip(nullptr);
        const SDL_Point out = canvas->OutputSize();
        outputRect = {0, 0, out.x, out.y};
        const SDL_Rect& f = frameRect;
        const SDL_Rect bars[4] = {{0, 0, out.x, f.y},
                                  {0, f.y + f.h, out.x, out.y - f.y - f.h},
                                  {0, f.y, f.x, f.h},
                                  {f.x + f.w, f.y, out.x - f.x - f.w, f.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) canvas->Fill(bar, kLetterbox);
        canvas->Fill(frameRect, kFrame);
        canvas->SetClip(&frameRect);
        for (const Node* root : engine.tree().Roots())
            if (root->activeInHierarchy()) DrawNode(*root, Affine{});
        canvas->SetClip(nullptr);
        EndFrame();
    }

    void EndFrame() {
        lastSizes.swap(sizes);
        sizes.clear();
        rasters.EndFrame();
        std::erase_if(texts,
                      [&](const auto& kv) { return kv.second.lastUse + kTextIdleFrames < frame; });
        fonts.Trim(kFontSizesKept);
        canvas->EndFrame();
    }

    void Clear() {
        rasters.Clear();
        texts.clear();
        lastSizes.clear();
        sizes.clear();
    }
};

TreeRenderer::TreeRenderer(SDL_Renderer* renderer)
    : impl_(std::make_unique<Impl>(sdl::MakeRendererCanvas(renderer))) {}
TreeRenderer::TreeRenderer(SDL_Surface* target)
    : impl_(std::make_unique<Impl>(sdl::MakeSurfaceCanvas(target))) {}
TreeRenderer::~TreeRenderer() = default;

void TreeRenderer::Draw(Engine& engine, const Viewport& viewport) {
    impl_->Draw(engine, viewport);
}
void TreeRenderer::ClearCache() {
    impl_->Clear();
}

}  // namespace star
