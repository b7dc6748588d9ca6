// How the tree reaches the screen: the reference frame fitted into any output, drawing order
// and activity, colour that belongs to one node only, caches that never show a stale picture,
// and screenshot files.
#include <gtest/gtest.h>

#include <cmath>

#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"
#include "support/render_pixels.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

constexpr uint32_t kLetterbox = 0xff1b1b1b;

TEST(FitViewportTest, LetterboxesTheReferenceFrame) {
    const struct {
        int w, h;
        Viewport expected;
    } cases[] = {
        {720, 1280, {0, 0, 1}},    {1080, 1920, {0, 0, 1.5f}}, {360, 640, {0, 0, 0.5f}},
        {1000, 1280, {140, 0, 1}}, {720, 1600, {0, 160, 1}},   {800, 600, {231.25f, 0, 0.46875f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Viewport v = FitViewport(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.expected.scale);
        EXPECT_FLOAT_EQ(v.x, c.expected.x);
        EXPECT_FLOAT_EQ(v.y, c.expected.y);
    }
}

TEST(FitViewportTest, TheScreensFittingChoiceFitsWidthOrHeight) {
    const struct {
        int w, h;
        float match;
        float scale;
    } cases[] = {
        {1080, 2340, 0, 1.5f},           // tall phone, fit the width: bars above and below
        {1080, 1950, 1, 1950.f / 1280},  // slightly wide, fit the height: the sides are cut
        {1440, 1280, 1, 1.f},            // tablet, fit the height
        {1440, 1280, 0, 2.f},            // fit the width: top and bottom are cut
        {1440, 1280, 0.5f, std::sqrt(2.f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " +
                     std::to_string(c.match));
        const Viewport v = FitViewport(c.w, c.h, c.match);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_FLOAT_EQ(v.x, (c.w - 720 * c.scale) / 2);  // always centred
    }
}

// Solid 100 × 100 squares, so every drawn pixel is known.
class RenderTreeTest : public EngineTest {
  protected:
    RenderTreeTest() {
        for (const auto& [name, fill] : {std::pair{"Red", "#ff0000"},
                                         {"Green", "#00ff00"},
                                         {"Blue", "#0000ff"},
                                         {"White", "#ffffff"}})
            dir_.Write(
                std::string("Images/T/") + name + ".svg",
                std::string(
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill=")") +
                    fill + R"("/></svg>)");
        dir_.Write(
            "Images/T/Arrow.svg",  // red on the left half, blue on the right: shows turning
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect width="100" height="100" fill="#ff0000"/><rect x="100" width="100" height="100" fill="#0000ff"/></svg>)");
        engine.SetAssets(AssetRoots{{dir_.path()}});
    }

    Node& Square(const char* sprite, Vec3 pos, Node* parent = nullptr) {
        Node& n = engine.tree().Create(sprite, parent);
        n.SetSprite(engine.sprites().Load(std::string("T/") + sprite));
        n.SetPosition(pos);
        return n;
    }

    // The pixel at reference point (x, y) of a 720 × 1280 render.
    static uint32_t At(const Pixels& p, float x, float y) {
        return p.At(static_cast<int>(360 + x), static_cast<int>(640 - y));
    }

    TempDir dir_;
};

// The tests that both outputs must pass alike.
class BothCanvasesTest : public RenderTreeTest, public ::testing::WithParamInterface<Canvas> {
  protected:
    Pixels Render(int w = 720, int h = 1280) { return RenderToPixels(engine, w, h, 1, GetParam()); }
};

TEST_P(BothCanvasesTest, TreeOrderActivityAndRootLayers) {
    Node& overlay = Square("Blue", {0, 0, 0});
    engine.tree().MakePersistent(overlay, RootLayer::Overlay);
    Node& persistent = Square("Green", {0, 0, 0});
    engine.tree().MakePersistent(persistent, RootLayer::Persistent);
    Node& screen = Square("Red", {0, 0, 0});  // created last, yet drawn first: it is the screen
    Node& child = Square("White", {30, 0, 0}, &screen);

    Pixels p = Render();
    EXPECT_TRUE(SameRgb(At(p, 0, 0), 0xff0000ff)) << "overlays are drawn above everything";
    overlay.SetActive(false);
    persistent.SetActive(false);
    p = Render();
    EXPECT_TRUE(SameRgb(At(p, -40, 0), 0xffff0000));
    EXPECT_TRUE(SameRgb(At(p, 40, 0), 0xffffffff)) << "a child is drawn over its parent";
    child.SetActive(false);
    EXPECT_TRUE(SameRgb(At(Render(), 40, 0), 0xffff0000)) << "inactive child drawn";
    child.SetActive(true);
    screen.SetActive(false);
    EXPECT_TRUE(SameRgb(At(Render(), 40, 0), 0xff000000))
        << "a child of an inactive parent was drawn";
}

TEST_P(BothCanvasesTest, ColourTintsOnlyTheNodeItself) {
    Node& parent = Square("White", {0, 0, 0});
    Node& child = Square("White", {200, 0, 0}, &parent);
    parent.SetColor({1, 0, 0, 0.5f});
    const Pixels p = Render();
    EXPECT_TRUE(SameRgb(At(p, 0, 0), 0xff800000)) << "half-faded red over black";
    EXPECT_TRUE(SameRgb(At(p, 200, 0), 0xffffffff))
        << "the parent's tint or fade reached its child";
    child.SetColor({0, 0, 1, 1});
    EXPECT_TRUE(SameRgb(At(Render(), 200, 0), 0xff0000ff));
}

TEST_F(RenderTreeTest, BoundingBoxGradientsSpanTheirShape) {
    // Plain numbers in a gradient mean fractions of the shape; drawn wrongly they collapse to
    // one colour.
    dir_.Write(
        "Images/T/Fade.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><defs>)"
        R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)"
        R"(<stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/>)"
        R"svg(</linearGradient></defs><rect width="100" height="100" fill="url(#g)"/></svg>)svg");
    Square("Fade", {0, 0, 0});
    const Pixels p = RenderToPixels(engine, 720, 1280, 1, Canvas::Surface);
    const uint32_t top = At(p, 0, 45), bottom = At(p, 0, -45);
    EXPECT_GT(Pixels::R(top), 200) << "top should be red";
    EXPECT_GT(Pixels::B(bottom), 200) << "bottom should be blue";
}

TEST_P(BothCanvasesTest, TransformsPlaceTurnAndMirror) {
    Node& arrow = Square("Arrow", {100, 200, 0});
    Pixels p = Render();
    EXPECT_TRUE(SameRgb(At(p, 50, 200), 0xffff0000));
    EXPECT_TRUE(SameRgb(At(p, 150, 200), 0xff0000ff));
    EXPECT_TRUE(SameRgb(At(p, 100, 260), 0xff000000)) << "y is up: the sprite spans 150…250";
    arrow.SetRotation({0, 0, 90});  // counter-clockwise: the left half now points down
    p = Render();
    EXPECT_TRUE(SameRgb(At(p, 100, 160), 0xffff0000));
    EXPECT_TRUE(SameRgb(At(p, 100, 240), 0xff0000ff));
    arrow.SetRotation({0, 0, 0});
    arrow.SetScale({-1, 1, 1});
    p = Render();
    EXPECT_TRUE(SameRgb(At(p, 50, 200), 0xff0000ff)) << "mirrored";
    arrow.SetScale({1, 2, 1});
    p = Render();
    EXPECT_TRUE(SameRgb(At(p, 50, 290), 0xffff0000)) << "scaled to 200 high";
    EXPECT_TRUE(SameRgb(At(p, 50, 310), 0xff000000));
    // A turned child of a stretched parent is sheared: its corners stay on the parent's axes.
    Node& stretch = engine.tree().Create("Stretch");
    stretch.SetScale({3, 1, 1});
    stretch.SetPosition({0, -300, 0});
    arrow.SetParent(&stretch);
    arrow.SetPosition({0, 0, 0});
    arrow.SetScale({0.5f, 1, 1});
    arrow.SetRotation({0, 0, 45});
    p = Render();
    // The corners (±50, ±50) after the child's scale, turned by 45°, lie on the parent's axes
    // at y ±70.7 and x ±70.7, which the parent stretches to x ±212: a flat diamond.
    EXPECT_NE(At(p, 0, -300 + 65), 0xff000000u);
    EXPECT_TRUE(SameRgb(At(p, 0, -300 + 78), 0xff000000));
    EXPECT_TRUE(SameRgb(At(p, 190, -300), 0xff0000ff)) << "the picture's right half";
    EXPECT_TRUE(SameRgb(At(p, -190, -300), 0xffff0000)) << "the picture's left half";
    EXPECT_TRUE(SameRgb(At(p, 150, -300 + 40), 0xff000000)) << "drawn as a turned rectangle";
}

TEST_P(BothCanvasesTest, LetterboxAndClippingToTheFrame) {
    Square("White", {-360, 0, 0});        // half outside the reference frame, on the left
    const Pixels p = Render(1000, 1280);  // frame at x 140…860
    EXPECT_TRUE(SameRgb(p.At(100, 640), kLetterbox)) << "sprite spilled into the letterbox";
    EXPECT_TRUE(SameRgb(p.At(160, 640), 0xffffffff));
    EXPECT_TRUE(SameRgb(p.At(500, 640), 0xff000000)) << "inside the frame, nothing drawn: black";
    EXPECT_TRUE(SameRgb(p.At(900, 640), kLetterbox));
}

INSTANTIATE_TEST_SUITE_P(Canvases, BothCanvasesTest,
                         ::testing::Values(Canvas::Surface, Canvas::Renderer),
                         [](const auto& info) {
                             return info.param == Canvas::Surface ? "Surface" : "Renderer";
                         });

// One renderer over many frames must always draw what a fresh renderer draws once the scene
// holds still, whatever it cached before (sizes animated, sprites swapped, nodes replaced).
TEST_F(RenderTreeTest, CachesNeverShowAStalePicture) {
    for (const Canvas canvas : {Canvas::Surface, Canvas::Renderer}) {
        SCOPED_TRACE(canvas == Canvas::Surface ? "surface" : "renderer");
        PixelTarget kept(720, 1280, canvas);
        auto same = [&](const char* what) {
            const Compare c =
                Compare::Of(kept.Frame(engine), RenderToPixels(engine, 720, 1280, 1, canvas), 0);
            EXPECT_EQ(c.matching, 1.0) << what << ": worst difference " << c.worst;
        };
        Node& n = Square("Arrow", {0, 0, 0});
        n.SetRotation({0, 0, 30});
        kept.Frame(engine);
        for (int i = 1; i <= 12; ++i) {  // a scale and colour tween, one step a frame
            n.SetScale({1 + i * 0.05f, 1 + i * 0.05f, 1});
            n.SetColor({1, 1 - i * 0.05f, 1, 1 - i * 0.03f});
            kept.Frame(engine);
        }
        same("after a tween settles");
        n.SetSprite(engine.sprites().Load("T/Green"));
        same("after the sprite changes");
        n.Destroy();
        engine.tree().FlushDestroyed();
        Node& other = Square("Blue", {0, 0, 0});
        other.SetText(TextSpec{"A", 40});
        same("after a node is replaced");
        other.SetTextValue("B");
        same("after the text changes");
        other.SetScale({2, 2, 1});
        same("after a jump in scale");
        other.Destroy();
        engine.tree().FlushDestroyed();
    }
}

// Both outputs draw the same picture: the golden screen through each, compared.
TEST_F(RenderTreeTest, SurfaceAndRendererDrawAlike) {
    engine.SetAssets(AssetRoots{{std::filesystem::path(STARISLE_TEST_DIR) / "fixtures/render"}});
    std::ifstream in(std::filesystem::path(STARISLE_TEST_DIR) /
                     "fixtures/render/golden_screen.json");
    std::stringstream json;
    json << in.rdbuf();
    ASSERT_TRUE(Build(json.str()));
    const Pixels surface = RenderToPixels(engine, 1080, 1920, 1, Canvas::Surface);
    const Pixels renderer = RenderToPixels(engine, 1080, 1920, 1, Canvas::Renderer);
    // Turned pictures are filtered differently (SDL's rotation, SDL's triangles), so edges
    // differ a little; everything else is the same blit.
    const Compare c = Compare::Of(surface, renderer, 40);
    EXPECT_GT(c.matching, 0.99) << "worst channel difference " << c.worst;
}

TEST_F(RenderTreeTest, ScreenshotFiles) {
    Square("White", {0, 0, 0});
    const struct {
        Vec2 size;
        int w, h;
    } sizes[] = {{{0, 0}, 720, 1280}, {{1080, 1920}, 1080, 1920}, {{800, 600}, 800, 600}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const auto file = dir_ / "shot.png";
        ASSERT_EQ(RenderScreenshot(engine, file, s.size), "");
        const auto p = Pixels::Load(file);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->w, s.w);
        EXPECT_EQ(p->h, s.h);
        EXPECT_TRUE(SameRgb(p->At(s.w / 2, s.h / 2), 0xffffffff));
    }
    const struct {
        std::filesystem::path file;
        Vec2 size;
        const char* mentions;
    } errors[] = {
        {dir_ / "no/such/folder/shot.png", {0, 0}, "does not exist"},
        {dir_.path(), {0, 0}, "cannot write the screenshot"},
        {dir_ / "huge.png", {9000, 100}, "8192"},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.file.string());
        const std::string error = RenderScreenshot(engine, e.file, e.size);
        EXPECT_NE(error.find(e.mentions), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir_.path())) << "a failed save removed the folder";
}

}  // namespace
}  // namespace star::test
