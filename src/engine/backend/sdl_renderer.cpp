// Drawing the tree: depth first, parent before children, only nodes active in hierarchy.
// A node's own colour tints only its own sprite and text (a parent's alpha does not fade its
// children). Everything is clipped to the reference frame; outside it lies the letterbox.
#include "engine/backend/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backdrop.h"
#include "engine/backend/sdl_canvas.h"
#include "engine/backend/sdl_fonts.h"
#include "engine/backend/sdl_raster_cache.h"
#include "engine/backend/sdl_text.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/template.h"
#include "engine/visible_frame.h"

namespace star {
namespace {

constexpr float kRefW = 720, kRefH = 1280;
constexpr SDL_Color kLetterbox{0x1b, 0x1b, 0x1b, 0xff};
constexpr SDL_Color kFrame{0, 0, 0, 0xff};  // behind a screen that leaves gaps
constexpr uint64_t kTextIdleFrames = 600;
// Rasters made ahead are uploaded as textures for about this long per frame, so a fade keeps
// its pace while the next room arrives.
constexpr double kUploadMsPerFrame = 6;
// Textures of this many screens' worth of pixels at most, unless a frame draws more (bounded
// both ways): about what a room's frame draws itself (its layers overlap), so little is held
// that nothing draws; the rest waits packed and comes back within a fade. Packed rasters, tens
// of times smaller, take this many bytes per pixel of a screen (two screens of raw pixels).
constexpr int64_t kBudgetScreens = 2;
constexpr int64_t kBudgetMin = 4 << 20, kBudgetMax = 32 << 20;
constexpr int64_t kPackedScreens = 8;
constexpr int kCoveredFrames = 60;  // wholly covered this long, a sprite is left out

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
    v.scale = FrameScale(static_cast<float>(outputW), static_cast<float>(outputH), match);
    v.x = (outputW - kRefW * v.scale) / 2;
    v.y = (outputH - kRefH * v.scale) / 2;
    return v;
}

using sdl::Quad;

namespace {

// One picture of the frame, resolved: what is drawn where. `look` hashes everything that
// decides its pixels, so an equal look over equal bounds draws the same.
struct Item {
    const sdl::CanvasImage* image = nullptr;
    Quad quad;
    SDL_Color tint{};
    bool backdrop = false;  // reaches out into the letterbox bars
    SDL_Rect bounds{};      // output pixels it may touch (filtering's fringe included)
    uint64_t key = 0;       // the node, and whether this is its sprite or its text
    uint64_t look = 0;      // all but where its centre lies
};

// A picture that only slid less than this (output pixels) since it was painted stays where it
// was painted: slow ambient drift is redrawn, and presented, a whole pixel at a time.
constexpr float kSlidePx = 1.0f;
// Frames without a new layer after one that was never reused.
constexpr uint64_t kLayerPatience = 8;
// A layer not copied back for this many frames is freed (a whole output's pixels).
constexpr uint64_t kLayerKeptFrames = 120;

uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 0x100000001b3ull;
}

int64_t Fixed(float v) {
    return static_cast<int64_t>(std::lround(v * 64));
}

SDL_Rect BoundsOf(const Quad& q) {
    // Held far inside int so that the sums below and the rectangles' unions cannot overflow,
    // whatever size or scale a picture or a template gives (nan lands on a bound).
    const auto held = [](double v) {
        return static_cast<int>(std::fmax(-(1 << 24), std::fmin(v, 1 << 24)));
    };
    const double ex = (std::abs(q.u.x) + std::abs(q.v.x)) / 2.0,
                 ey = (std::abs(q.u.y) + std::abs(q.v.y)) / 2.0;
    const int x0 = held(std::floor(q.center.x - ex)) - 2,
              y0 = held(std::floor(q.center.y - ey)) - 2, x1 = held(std::ceil(q.center.x + ex)) + 2,
              y1 = held(std::ceil(q.center.y + ey)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

int64_t Area(const SDL_Rect& r) {
    return static_cast<int64_t>(r.w) * r.h;
}

// Joins rectangles that overlap or whose union wastes little, so a few clipped passes redraw
// what changed without drawing the same sprite many times over.
std::vector<SDL_Rect> Coalesce(std::vector<SDL_Rect> rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                SDL_Rect u;
                SDL_UnionRect(&rects[i], &rects[j], &u);
                if (SDL_HasIntersection(&rects[i], &rects[j]) ||
                    Area(u) * 3 <= (Area(rects[i]) + Area(rects[j])) * 4) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    return rects;
}

}  // namespace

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
    std::vector<Item> items;
    struct Wanted {
        size_t item;  // its index in items
        std::shared_ptr<const Sprite> sprite;
        int w, h;
        bool settled;
    };
    std::vector<Wanted> wanted;                 // sprites of the frame waiting for their rasters
    std::unordered_map<uint64_t, int> covered;  // sprite items under a cover: for how many frames
    std::unordered_map<uint64_t, int> stillCovered;  // the same being made for this frame
    std::vector<SDL_Rect> covers;                    // this frame's opaque covers, so far
    // The frame DrawChanges last left in its target (its images stay alive: any of them
    // dropped since is a changed look, and its pointer is never drawn through).
    std::vector<Item> painted;
    SDL_Rect paintedOutput{};
    bool paintedValid = false;
    std::vector<Item> layered;  // what the canvas's layer holds
    SDL_Rect layeredOutput{};
    uint64_t layerMade = 0;      // the frame it was painted in
    int layerUses = 1;           // frames it was copied back in since
    uint64_t layerUsed = 0;      // the frame it was last copied back in
    bool layerDeferred = false;  // the last frame only painted the layer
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
        // Its picture is looked up once the whole frame is known (Resolve).
        if (Add(nullptr, quad, color, backdrop, key * 2))
            wanted.push_back({items.size() - 1, node.sprite(), w, h, settled});
    }

    // Gives each sprite of the frame its raster. Pictures the frame needs that are not made
    // yet (a screen's scripts swapped them in) are made on the workers side by side, rather
    // than one after another here.
    void Resolve() {
        CullHidden();
        size_t missing = 0;
        for (const Wanted& w : wanted)
            if (w.settled && !rasters.Has(*w.sprite, w.w, w.h)) ++missing;
        if (missing >= 2) {
            rasters.NextBatch();
            for (const Wanted& w : wanted)
                if (w.settled && !rasters.Has(*w.sprite, w.w, w.h))
                    rasters.Prefetch(w.sprite, w.w, w.h, true);
        }
        // What this frame does not draw goes before what it draws first is uploaded.
        for (const Wanted& w : wanted) rasters.Touch(*w.sprite);
        rasters.Trim();
        for (const Wanted& w : wanted)
            if (const sdl::Raster* raster = rasters.Get(w.sprite, w.w, w.h, w.settled))
                Seal(items[w.item], *raster->image);
        wanted.clear();
        std::erase_if(items, [](const Item& item) { return item.image == nullptr; });
    }

    // Sprites wholly under an opaque upright picture drawn after them are neither drawn nor
    // made (the game screen's wood backdrop lies under its white ground wherever the screen
    // has no bars). One that has its texture keeps it until it has been covered for a second:
    // not for the moment a fade is black, or the whole room would be made again as it fades
    // in. Only pictures made or packed are known to be opaque; a cover counts only the pixels
    // that lie wholly inside it, so filtering at its edges cannot show what is under.
    void CullHidden() {
        covers.clear();
        stillCovered.clear();
        for (size_t i = wanted.size(); i-- > 0;) {
            const Wanted& w = wanted[i];
            const Item& item = items[w.item];
            SDL_Rect seen;
            if (!SDL_IntersectRect(&item.bounds, item.backdrop ? &outputRect : &frameRect, &seen))
                continue;
            if (std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) {
                    return seen.x >= c.x && seen.y >= c.y && seen.x + seen.w <= c.x + c.w &&
                           seen.y + seen.h <= c.y + c.h;
                })) {
                const auto was = covered.find(item.key);
                const int frames = (was == covered.end() ? 0 : was->second) + 1;
                stillCovered[item.key] = frames;
                if (frames > kCoveredFrames || !rasters.Peek(*w.sprite, w.w, w.h)) {
                    // Left without a picture, it is dropped with the items that have none.
                    wanted.erase(wanted.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
            }
            if (item.tint.a != 255 || !item.quad.Upright()) continue;
            if (!rasters.Opaque(*w.sprite, w.w, w.h)) continue;
            const Quad& q = item.quad;
            const int x0 = static_cast<int>(std::ceil(q.center.x - q.p / 2)),
                      y0 = static_cast<int>(std::ceil(q.center.y - q.r / 2)),
                      x1 = static_cast<int>(std::floor(q.center.x + q.p / 2)),
                      y1 = static_cast<int>(std::floor(q.center.y + q.r / 2));
            SDL_Rect cover{x0, y0, x1 - x0, y1 - y0};
            if (cover.w > 0 && cover.h > 0 &&
                SDL_IntersectRect(&cover, item.backdrop ? &outputRect : &frameRect, &cover))
                covers.push_back(cover);
        }
        covered.swap(stillCovered);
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
        const bool backdrop = node.Get<Backdrop>() != nullptr;  // words on a backdrop's art
        if (quad.Degenerate() || quad.Outside(backdrop ? outputRect : frameRect)) return;
        if (Add(e.image.get(), quad, color, backdrop, KeyOf(node.id()) * 2 + 1))
            Seal(items.back(), *e.image);
    }

    // Appends the item (its picture given now, or later by Seal); false when it is invisible.
    bool Add(const sdl::CanvasImage* image, const Quad& quad, Color color, bool backdrop,
             uint64_t key) {
        const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        if (c.a == 0) return false;
        items.push_back(Item{image, quad, c, backdrop, BoundsOf(quad), key, 0});
        return true;
    }

    static void Seal(Item& item, const sdl::CanvasImage& image) {
        item.image = &image;
        uint64_t h = 1469598103934665603ull;
        h = Mix(h, image.serial);
        for (float v : {item.quad.u.x, item.quad.u.y, item.quad.v.x, item.quad.v.y})
            h = Mix(h, static_cast<uint64_t>(Fixed(v)));
        const SDL_Color& c = item.tint;
        h = Mix(h, (uint64_t{c.r} << 24) | (uint64_t{c.g} << 16) | (uint64_t{c.b} << 8) | c.a);
        h = Mix(h, item.backdrop);
        item.look = h;
    }

    // Paints items [from, to) that touch `area` (clipped to it), over the frame's background
    // unless `over` (then over what the target holds).
    void Paint(const SDL_Rect& area, size_t from = 0, size_t to = SIZE_MAX, bool over = false) {
        // The whole output with no bars is the frame's background alone: cleared.
        const bool clears = !over && SDL_RectEquals(&area, &outputRect) == SDL_TRUE &&
                            SDL_RectEquals(&frameRect, &outputRect) == SDL_TRUE;
        if (clears) canvas->Clear(kFrame);
        canvas->SetClip(&area);
        to = std::min(to, items.size());
        const SDL_Rect& f = frameRect;
        const SDL_Point out{outputRect.w, outputRect.h};
        const SDL_Rect bars[4] = {{0, 0, out.x, f.y},
                                  {0, f.y + f.h, out.x, out.y - f.y - f.h},
                                  {0, f.y, f.x, f.h},
                                  {f.x + f.w, f.y, out.x - f.x - f.w, f.h}};
        if (!over && !clears) {
            for (const SDL_Rect& bar : bars)
                if (bar.w > 0 && bar.h > 0) canvas->Fill(bar, kLetterbox);
            canvas->Fill(frameRect, kFrame);
        }
        SDL_Rect inFrame;
        const bool frameShows = SDL_IntersectRect(&area, &frameRect, &inFrame);
        const SDL_Rect* clip = &area;
        for (size_t i = from; i < to; ++i) {
            const Item& item = items[i];
            // An empty clip would mean no clipping at all to SDL: such items are skipped.
            if (!item.backdrop && !frameShows) continue;
            const SDL_Rect* want = item.backdrop ? &area : &inFrame;
            if (!SDL_HasIntersection(&item.bounds, want)) continue;
            if (want != clip) {
                clip = want;
                canvas->SetClip(clip);
            }
            canvas->Draw(*item.image, item.quad, item.tint);
        }
        canvas->SetClip(nullptr);
    }

    static bool Same(const Item& a, const Item& b) {
        return a.key == b.key && a.look == b.look && a.quad.center.x == b.quad.center.x &&
               a.quad.center.y == b.quad.center.y;
    }

    // Most of the picture changed, but maybe only over a part that held still (a fade's cover
    // over a room): that part is painted once into the canvas's layer, then each frame the
    // layer is copied and only what lies above it is drawn. False when there is no such part.
    // With `mayDefer`, a layer painted anew is only painted this frame (*deferred set): it is
    // copied back, and what lies above it drawn, in the next one, so no frame does both.
    bool PaintOverLayer(bool mayDefer, bool* deferred) {
        const auto holds = [&](size_t n) {
            if (n == 0 || n >= items.size() || layered.size() != n) return false;
            for (size_t i = 0; i < n; ++i)
                if (!Same(layered[i], items[i])) return false;
            return SDL_RectEquals(&layeredOutput, &outputRect) == SDL_TRUE;
        };
        size_t base = layered.size();
        if (!holds(base)) {
            // What held still since the last frame, from the bottom up.
            size_t still = 0;
            while (still < items.size() && still < painted.size() &&
                   Same(items[still], painted[still]))
                ++still;
            // A cover over the whole output (a fade's) on top of a picture wholly new this
            // frame: what lies under it is what will hold still while it fades.
            if (still == 0 && items.size() >= 2 && Covers(items.back())) still = items.size() - 1;
            // A layer made last frame and never reused means the picture keeps changing low
            // down (a room animating under its fade): painting it plainly is cheaper then.
            if (layerUses == 0 && frame - layerMade < kLayerPatience) return false;
            if (still == 0 || still >= items.size() || !canvas->BeginLayer()) return false;
            Paint(outputRect, 0, still);
            canvas->EndLayer();
            layered.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(still));
            layeredOutput = outputRect;
            base = still;
            layerMade = frame;
            layerUses = 0;
            if (mayDefer) {
                *deferred = true;
                return true;
            }
        } else {
            ++layerUses;
        }
        canvas->DrawLayer();
        layerUsed = frame;
        Paint(outputRect, base, items.size(), true);
        return true;
    }

    bool Covers(const Item& item) const {
        return item.quad.Upright() && !item.backdrop &&
               item.quad.center.x - item.quad.p / 2 <= outputRect.x &&
               item.quad.center.y - item.quad.r / 2 <= outputRect.y &&
               item.quad.center.x + item.quad.p / 2 >= outputRect.x + outputRect.w &&
               item.quad.center.y + item.quad.r / 2 >= outputRect.y + outputRect.h;
    }

    // What differs on the output between the last painted frame and this one.
    std::vector<SDL_Rect> Damage() {
        std::unordered_map<uint64_t, size_t> before;
        before.reserve(painted.size());
        for (size_t i = 0; i < painted.size(); ++i) before.emplace(painted[i].key, i);
        std::vector<SDL_Rect> rects;
        std::vector<bool> seen(painted.size(), false);
        for (size_t i = 0; i < items.size(); ++i) {
            Item& now = items[i];
            const auto it = before.find(now.key);
            if (it == before.end()) {
                rects.push_back(now.bounds);
                continue;
            }
            const size_t j = it->second;
            seen[j] = true;
            const Item& was = painted[j];
            // Same picture, (nearly) the same place, and the same picture beneath it.
            const bool same = was.look == now.look &&
                              std::abs(was.quad.center.x - now.quad.center.x) < kSlidePx &&
                              std::abs(was.quad.center.y - now.quad.center.y) < kSlidePx &&
                              (i == 0 ? j == 0 : j > 0 && painted[j - 1].key == items[i - 1].key);
            if (same) {
                now.quad.center = was.quad.center;  // drawn where it was painted
                now.bounds = was.bounds;
                continue;
            }
            rects.push_back(now.bounds);
            rects.push_back(was.bounds);
        }
        for (size_t j = 0; j < painted.size(); ++j)
            if (!seen[j]) rects.push_back(painted[j].bounds);
        for (SDL_Rect& r : rects)
            if (!SDL_IntersectRect(&r, &outputRect, &r)) r = {0, 0, 0, 0};
        std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
        return Coalesce(std::move(rects));
    }

    // Resolves every picture of the frame into `items`, in drawing order.
    void Collect(Engine& engine, const Viewport& vp) {
        ++frame;
        viewport = vp;
        const Vec2 topLeft = ToPixels({-kRefW / 2, kRefH / 2});
        const Vec2 bottomRight = ToPixels({kRefW / 2, -kRefH / 2});
        frameRect = {static_cast<int>(std::lround(topLeft.x)),
                     static_cast<int>(std::lround(topLeft.y)),
                     static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                     static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
        const SDL_Point out = canvas->OutputSize();
        outputRect = {0, 0, out.x, out.y};
        items.clear();
        const int64_t screen = int64_t{out.x} * out.y;
        rasters.SetBudget(std::clamp(screen * kBudgetScreens, kBudgetMin, kBudgetMax),
                          std::clamp(screen * kPackedScreens, kBudgetMin, kBudgetMax));
        // The first frame uploads its own pictures only; the rest made meanwhile follow.
        rasters.Poll(frame == 1 ? 0 : kUploadMsPerFrame);
        for (const Node* root : engine.tree().Roots())
            if (root->activeInHierarchy()) DrawNode(*root, Affine{});
        Resolve();
    }

    // Every sprite of `tmpl` (inactive ones too: display rules show them) as it will land on
    // the output once built under a node placed at `parentWorld`.
    void DrawAhead(Engine& engine, const TemplateNode& tmpl, const Affine& parentWorld,
                   const Viewport& vp) {
        viewport = vp;
        const Affine world = parentWorld * Affine::FromTRS(tmpl.pos, tmpl.rot.z, tmpl.scale);
        if (!tmpl.sprite.empty()) {
            const auto sprite = engine.sprites().Load(tmpl.sprite);
            const std::optional<Vec2> size = tmpl.size ? tmpl.size
                                             : sprite  ? std::optional<Vec2>(sprite->size)
                                                       : std::nullopt;
            if (sprite && size && size->x > 0 && size->y > 0) {
                const Quad quad = QuadOf(world, {0, 0}, *size);
                if (!quad.Degenerate()) rasters.Prefetch(sprite, quad.PixelW(), quad.PixelH());
            }
        }
        for (const TemplateNode& child : tmpl.children) DrawAhead(engine, child, world, vp);
    }

    void Draw(Engine& engine, const Viewport& vp) {
        Collect(engine, vp);
        // Every output pixel is written once: the letterbox bars, then the frame.
        Paint(outputRect);
        EndFrame();
    }

    bool DrawChanges(Engine& engine, const Viewport& vp, bool* held) {
        rasters.SetHolding(held != nullptr);
        Collect(engine, vp);
        rasters.SetHolding(false);
        if (held && (*held = rasters.held())) {
            EndFrame();
            return false;
        }
        std::vector<SDL_Rect> damage;
        if (!paintedValid || !SDL_RectEquals(&paintedOutput, &outputRect))
            damage.push_back(outputRect);
        else
            damage = Damage();
        int64_t damaged = 0;
        for (const SDL_Rect& r : damage) damaged += Area(r);
        bool deferred = false;
        if (damaged * 2 <= Area(outputRect) ||
            !PaintOverLayer(held != nullptr && !layerDeferred, &deferred))
            for (const SDL_Rect& r : damage) Paint(r);
        layerDeferred = deferred;
        if (deferred) {
            *held = true;  // the target still holds the last frame
            EndFrame();
            return false;
        }
        painted.swap(items);
        paintedOutput = outputRect;
        paintedValid = true;
        EndFrame();
        return !damage.empty();
    }

    void EndFrame() {
        lastSizes.swap(sizes);
        sizes.clear();
        rasters.EndFrame();
        std::erase_if(texts,
                      [&](const auto& kv) { return kv.second.lastUse + kTextIdleFrames < frame; });
        if (layerUsed != 0 && frame - layerUsed > kLayerKeptFrames) {
            layerUsed = 0;
            layered.clear();
            canvas->DropLayer();
        }
        canvas->EndFrame();
    }

    void Clear() {
        paintedValid = false;
        painted.clear();
        layered.clear();
        canvas->DropLayer();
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
TreeRenderer::TreeRenderer(std::unique_ptr<sdl::Canvas> canvas)
    : impl_(std::make_unique<Impl>(std::move(canvas))) {}
TreeRenderer::~TreeRenderer() = default;

void TreeRenderer::Draw(Engine& engine, const Viewport& viewport) {
    impl_->Draw(engine, viewport);
}
void TreeRenderer::DrawAhead(Engine& engine, const TemplateNode& tmpl, const Affine& parentWorld,
                             const Viewport& viewport) {
    impl_->rasters.NextBatch();
    impl_->DrawAhead(engine, tmpl, parentWorld, viewport);
}
bool TreeRenderer::DrawChanges(Engine& engine, const Viewport& viewport, bool* held) {
    return impl_->DrawChanges(engine, viewport, held);
}
void TreeRenderer::Forget() {
    impl_->paintedValid = false;
    impl_->painted.clear();
    impl_->layered.clear();
}
void TreeRenderer::ClearCache() {
    impl_->Clear();
}
size_t TreeRenderer::picturesDrawn() const {
    return impl_->items.size();
}

}  // namespace star
