// The window's cheap ways to draw: redrawing only what changed (and over a kept layer) must end
// in exactly the picture a full redraw makes, and pictures rasterised ahead on worker threads
// must be the pictures drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/sdl_renderer.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "engine/sprite.h"
#include "engine/template.h"
#include "support/engine_fixture.h"
#include "support/render_pixels.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

constexpr int kW = 360, kH = 640;

// A software SDL_Renderer over a surface that keeps its pixels between frames, as the window's
// kept frame does.
class KeptTarget {
  public:
    KeptTarget() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        tree_ = std::make_unique<TreeRenderer>(renderer_);
    }
    ~KeptTarget() {
        tree_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    KeptTarget(const KeptTarget&) = delete;
    KeptTarget& operator=(const KeptTarget&) = delete;

    TreeRenderer& tree() { return *tree_; }
    Pixels Changes(Engine& engine) {
        tree_->DrawChanges(engine, FitViewport(kW, kH));
        SDL_RenderFlush(renderer_);
        return *Pixels::FromSurface(surface_);
    }
    // As the window draws: a frame may be held back (the target keeps the last picture), and
    // is then drawn again until it is not. Counts the frames held.
    Pixels ChangesHolding(Engine& engine, int& heldFrames) {
        bool held = true;
        for (int i = 0; i < 20 && held; ++i) {
            held = false;
            tree_->DrawChanges(engine, FitViewport(kW, kH), &held);
            SDL_RenderFlush(renderer_);
            if (held) ++heldFrames;
        }
        if (held) tree_->DrawChanges(engine, FitViewport(kW, kH));  // waits, as the window does
        SDL_RenderFlush(renderer_);
        return *Pixels::FromSurface(surface_);
    }
    Pixels Now() { return *Pixels::FromSurface(surface_); }
    // What the target holds before the game draws (another screen, a window's leftovers).
    void Hold(Uint32 argb) { SDL_FillRect(surface_, nullptr, argb); }
    Pixels Full(Engine& engine) {
        tree_->Draw(engine, FitViewport(kW, kH));
        SDL_RenderFlush(renderer_);
        return *Pixels::FromSurface(surface_);
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TreeRenderer> tree_;
};

class RenderChangesTest : public EngineTest {
  protected:
    void SetUp() override {
        dir.Write("Images/T/Sky.svg",
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280">
<defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#28c"/>
<stop offset="1" stop-color="#fe9"/></linearGradient></defs>
<rect width="720" height="1280" fill="url(#g)"/></svg>)svg");
        dir.Write("Images/T/Cloud.svg",
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="90">
<ellipse cx="100" cy="45" rx="96" ry="40" fill="#fff" opacity="0.8"/></svg>)svg");
        dir.Write("Images/T/Rock.svg",
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120">
<path d="M10 110 L80 8 L150 110 Z" fill="#654"/></svg>)svg");
        dir.Write("Images/T/Cover.svg",
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
<rect x="0" y="0" width="16" height="16" fill="#ffffff"/></svg>)svg");
        engine.SetAssets(AssetRoots{{dir.path()}});
    }

    Node& Add(const std::string& name, const std::string& sprite, Vec3 at = {},
              Node* parent = nullptr) {
        Node& n = engine.tree().Create(name, parent);
        n.SetSprite(engine.sprites().Load("T/" + sprite));
        n.SetPosition(at);
        return n;
    }

    TempDir dir;
};

TEST_F(RenderChangesTest, RedrawingWhatChangedEndsAsAFullRedraw) {
    Node& room = engine.tree().Create("Room");
    Add("Sky", "Sky", {}, &room);
    Node& cloud = Add("Cloud", "Cloud", {-100, 400, 0}, &room);
    Node& rock = Add("Rock", "Rock", {80, -300, 0}, &room);
    Node& cover = Add("Cover", "Cover", {}, &room);
    cover.SetSize(Vec2{720, 1280});
    cover.SetColor({0, 0, 0, 0});
    cover.SetActive(false);
    const struct {
        const char* what;
        std::function<void()> change;
        bool stays = false;  // less than a pixel of drift: the last picture stays
    } steps[] = {
        {"first frame", [] {}},
        {"nothing changed", [] {}},
        {"a cloud drifts a little",
         [&] {
             cloud.SetPosition({-99.6f, 400, 0});
         }},
        {"a cloud drifts far",
         [&] {
             cloud.SetPosition({150, 380, 0});
         }},
        {"a rock is hidden", [&] { rock.SetActive(false); }},
        {"the rock is back, turned",
         [&] {
             rock.SetActive(true);
             rock.SetRotation({0, 0, 20});
         }},
        {"a cover starts fading in",
         [&] {
             cover.SetActive(true);
             cover.SetColor({0, 0, 0, 0.1f});
         }},
        {"the cover darkens over the still room",
         [&] {
             cover.SetColor({0, 0, 0, 0.5f});
         }},
        {"the cover darkens more",
         [&] {
             cover.SetColor({0, 0, 0, 0.8f});
         }},
        {"the room changes under the cover",
         [&] {
             cloud.SetPosition({-200, 300, 0});
         }},
        {"the cover goes", [&] { cover.SetActive(false); }},
        {"the cloud is drawn over the rock",
         [&] {
             cloud.SetPosition({80, -300, 0});
             cloud.SetAsLastSibling();
         }},
    };
    // Drawn plainly, and as the window draws: a frame that paints a fade's layer anew is held
    // (only the layer painted), and the next one shows it.
    for (const bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "frames may be held" : "every frame drawn");
        cloud.SetPosition({-100, 400, 0});
        rock.SetRotation({0, 0, 0});
        cover.SetActive(false);
        KeptTarget kept;
        Pixels last;
        int heldFrames = 0;
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.change();
            const Pixels changed =
                holding ? kept.ChangesHolding(engine, heldFrames) : kept.Changes(engine);
            const Pixels want =
                step.stays ? last : RenderToPixels(engine, kW, kH, 1, Canvas::Renderer);
            const Compare c = Compare::Of(changed, want, 0);
            EXPECT_EQ(c.matching, 1.0) << "worst channel difference " << c.worst;
            last = changed;
        }
        if (holding) {
            EXPECT_GT(heldFrames, 0) << "the fade's layer was painted in a frame of its own";
        }
    }
}

// Where no picture lies, a full frame shows the frame's black, not what the target held: the
// output is cleared first, whatever clip a partial redraw left behind.
TEST_F(RenderChangesTest, AFullFrameLeavesNothingOfWhatTheTargetHeld) {
    Node& rock = Add("Rock", "Rock");
    KeptTarget target;
    target.Hold(0xffff0000);
    for (const bool partialFirst : {false, true}) {
        SCOPED_TRACE(partialFirst ? "after a partial redraw" : "first");
        if (partialFirst) {
            target.Changes(engine);
            rock.SetPosition({0, 4, 0});  // the next frame redraws the rock's rectangle only
            target.Changes(engine);
            target.Hold(0xffff0000);
        }
        const Pixels p = target.Full(engine);
        int red = 0, black = 0;
        for (uint32_t px : p.argb) {
            red += px == 0xffff0000;
            black += px == 0xff000000;
        }
        EXPECT_EQ(red, 0);
        EXPECT_GT(black, kW * kH / 2);
    }
}

TEST_F(RenderChangesTest, AFrameHeldForTheLayerKeepsTheLastPicture) {
    Node& room = engine.tree().Create("Room");
    Add("Sky", "Sky", {}, &room);
    Node& cloud = Add("Cloud", "Cloud", {-100, 400, 0}, &room);
    KeptTarget kept;
    int heldFrames = 0;
    const Pixels before = kept.ChangesHolding(engine, heldFrames);
    // A new picture under a cover at once (a room built behind its fade): the first frame
    // only paints the layer.
    cloud.SetPosition({150, 0, 0});
    Node& cover = Add("Cover", "Cover", {}, &room);
    cover.SetSize(Vec2{720, 1280});
    cover.SetColor({0, 0, 0, 0.6f});
    bool held = false;
    kept.tree().DrawChanges(engine, FitViewport(kW, kH), &held);
    EXPECT_TRUE(held);
    EXPECT_EQ(Compare::Of(kept.Now(), before, 0).matching, 1.0) << "the last picture stays";
    held = false;
    kept.tree().DrawChanges(engine, FitViewport(kW, kH), &held);
    EXPECT_FALSE(held) << "held once, not again";
    EXPECT_EQ(
        Compare::Of(kept.Now(), RenderToPixels(engine, kW, kH, 1, Canvas::Renderer), 0).matching,
        1.0);
}

TEST_F(RenderChangesTest, PicturesRasterisedAheadAreThoseDrawn) {
    std::string error;
    const auto tmpl = TemplateLibrary::Parse(
        R"({"name": "Room", "children": [
              {"name": "Sky", "sprite": "T/Sky"},
              {"name": "Rock", "sprite": "T/Rock", "pos": [80, -300, 0], "scale": [1.5, 1.5, 1]},
              {"name": "Cloud", "sprite": "T/Cloud", "pos": [-100, 400, 0], "active": false},
              {"name": "Panel", "sprite": "T/Cover", "size": [300, 200], "color": [0.2, 0.6, 0.3, 1]}
            ]})",
        "room.json", engine.registry(), error);
    ASSERT_TRUE(tmpl) << error;
    Node& layer = engine.tree().Create("Layer");
    layer.SetPosition({0, 60, 0});

    KeptTarget ahead;
    ahead.tree().DrawAhead(engine, *tmpl, layer.WorldTransform(), FitViewport(kW, kH));
    // The same request again, and one for a sprite that cannot be drawn, change nothing.
    ahead.tree().DrawAhead(engine, *tmpl, layer.WorldTransform(), FitViewport(kW, kH));
    Node* room = engine.templates().Instantiate(*tmpl, &layer, "Room");
    ASSERT_TRUE(room);
    const Pixels drawn = ahead.Full(engine);
    const Pixels lazy = RenderToPixels(engine, kW, kH, 1, Canvas::Renderer);
    EXPECT_EQ(Compare::Of(drawn, lazy, 0).matching, 1.0);

    // The hidden cloud was made ahead too: shown, it is drawn as a lazy raster would be.
    room->FindDescendant("Cloud")->SetActive(true);
    EXPECT_EQ(
        Compare::Of(ahead.Full(engine), RenderToPixels(engine, kW, kH, 1, Canvas::Renderer), 0)
            .matching,
        1.0);
}

TEST_F(RenderChangesTest, OnlyWhatAnOpaquePictureWhollyCoversIsLeftUndrawn) {
    // The first frame knows no picture to be opaque and draws everything: the picture every
    // later frame must still be, whatever it leaves out.
    const struct {
        const char* what;
        Vec2 size;
        Vec3 at;
        float angle, alpha;
        const char* sprite;
        bool covered;
    } cases[] = {
        {"an opaque cover over all", {720, 1280}, {}, 0, 1, "Cover", true},
        {"over the rock only", {260, 200}, {80, -300, 0}, 0, 1, "Cover", true},
        {"see-through by its colour", {720, 1280}, {}, 0, 0.6f, "Cover", false},
        {"a picture with clear pixels", {720, 1280}, {}, 0, 1, "Rock", false},
        {"short of the rock's edge", {150, 200}, {80, -300, 0}, 0, 1, "Cover", false},
        {"turned", {300, 260}, {80, -300, 0}, 20, 1, "Cover", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node& room = engine.tree().Create("Room");
        Add("Rock", "Rock", {80, -300, 0}, &room);
        Node& cover = Add("Over", c.sprite, c.at, &room);
        cover.SetSize(c.size);
        cover.SetColor({0.3f, 0.5f, 0.7f, c.alpha});
        cover.SetRotation({0, 0, c.angle});
        KeptTarget target;
        const Pixels first = target.Full(engine);
        const size_t drawnFirst = target.tree().picturesDrawn();
        // Not at once (a fade's black frame leaves the room under it as it is), but within
        // a few seconds.
        target.Full(engine);
        EXPECT_EQ(target.tree().picturesDrawn(), drawnFirst);
        int frames = 2;
        while (frames < 300 && target.tree().picturesDrawn() == drawnFirst) {
            target.Full(engine);
            ++frames;
        }
        EXPECT_EQ(Compare::Of(target.Full(engine), first, 0).matching, 1.0);
        EXPECT_EQ(target.tree().picturesDrawn(), drawnFirst - (c.covered ? 1 : 0));
        // Redrawing what changed leaves the same out and ends in the same picture.
        target.tree().Forget();
        EXPECT_EQ(Compare::Of(target.Changes(engine), first, 0).matching, 1.0);
        room.Destroy();
        engine.RunFrame();
    }
}

TEST_F(RenderChangesTest, APictureFirstShownUnderAnOpaqueCoverIsNotMade) {
    Node& room = engine.tree().Create("Room");
    Node& rock = Add("Rock", "Rock", {80, -300, 0}, &room);
    rock.SetActive(false);
    Node& cover = Add("Over", "Cover", {}, &room);
    cover.SetSize(Vec2{720, 1280});
    KeptTarget target;
    const Pixels covered = target.Full(engine);
    // Shown under a cover known to be opaque, the rock is left out at once.
    rock.SetActive(true);
    EXPECT_EQ(Compare::Of(target.Full(engine), covered, 0).matching, 1.0);
    EXPECT_EQ(target.tree().picturesDrawn(), 1u);
}

TEST_F(RenderChangesTest, ARendererGoesWhileItsWorkersStillRun) {
    // Rasterising ahead and dropping everything at once must neither crash nor leak.
    std::string error;
    const auto tmpl = TemplateLibrary::Parse(
        R"({"name": "Room", "children": [{"name": "Sky", "sprite": "T/Sky", "scale": [2, 2, 1]},
              {"name": "Rock", "sprite": "T/Rock", "scale": [3, 3, 1]}]})",
        "room.json", engine.registry(), error);
    ASSERT_TRUE(tmpl) << error;
    for (int i = 0; i < 3; ++i) {
        KeptTarget target;
        target.tree().DrawAhead(engine, *tmpl, Affine{}, FitViewport(kW, kH));
        if (i == 1) target.tree().ClearCache();
    }
}

}  // namespace
}  // namespace star::test
