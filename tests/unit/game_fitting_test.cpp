// Screen fitting: canvas match by aspect, safe-area panels, invisible tap targets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/template.h"
#include "game/foundation/screen_fitting.h"
#include "game/input/click_event.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

using game::SafeAreaAdjuster;

// Builds nodes from inline JSON through the same template path as real assets, so the component
// under test is created with its fields filled in from the template.
class FittingTest : public GameTest {
  protected:
    Node& Build(const std::string& json) {
        std::string error;
        auto t = TemplateLibrary::Parse(json, "fitting.json", engine.registry(), error);
        EXPECT_TRUE(t) << error;
        return *engine.templates().Instantiate(*t, nullptr, t->name);
    }
    // A display with insets (pixels) cut off each edge.
    static DisplayInfo Display(int w, int h, int left = 0, int top = 0, int right = 0,
                               int bottom = 0) {
        // Takes insets but hands over the safe rectangle as origin and size, y counted down from
        // the top: Display(1080, 2340, 0, 100, 0, 40) becomes {1080, 2340, 0, 100, 1080, 2200}.
        return {w, h, left, top, w - left - right, h - top - bottom};
    }
    // With sized false the template has no size entry, so the adjuster has a position to set but
    // no size to replace.
    Node& Panel(bool autoScale, bool sized = true) {
        return Build(std::string(R"({ "name": "Panel", )") +
                     (sized ? R"("size": [720, 1280], )" : "") +
                     R"("components": [ { "type": "SafeAreaAdjuster", "isAutoScale": )" +
                     (autoScale ? "true" : "false") + " } ] }");
    }
};

TEST_F(FittingTest, TallDisplaysFitTheWidthOthersTheHeight) {
    struct Case {
        int w, h;
        float match;
    };
    // A match of 0 fits the width and 1 fits the height. The limit itself belongs to the width:
    // 1100 / 2000 is exactly 0.55 and still gives 0.
    const Case cases[] = {
        {1080, 2340, 0},  // 0.46
        {1100, 2000, 0},  // exactly 0.55
        {1080, 1920, 1},  // 0.5625
        {1536, 2048, 1},  // tablet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        engine.SetDisplay(Display(c.w, c.h));
        Node& n = Build(R"({ "name": "Canvas", "components": [ { "type": "CanvasSizeAjust" } ] })");
        EXPECT_EQ(engine.canvasMatch(), c.match);
        n.Destroy();
        // The destroyed canvas needs a frame to leave the tree before the next case builds its
        // own.
        engine.RunFrame();
        // Neither expected value is -1, so a case cannot pass on the match left behind by the one
        // before it.
        engine.SetCanvasMatch(-1);
    }
}

TEST_F(FittingTest, TheMatchFollowsEveryChangeOfTheDisplay) {
    engine.SetDisplay(Display(1080, 2340));
    Node& n = Build(R"({ "name": "Canvas", "components": [ { "type": "CanvasSizeAjust" } ] })");
    ASSERT_EQ(engine.canvasMatch(), 0);
    engine.SetDisplay(Display(1080, 1920));
    Frames(1);
    EXPECT_EQ(engine.canvasMatch(), 1);  // in the next update, without a screen change
    engine.SetDisplay(Display(450, 1000));
    Frames(1);
    EXPECT_EQ(engine.canvasMatch(), 0);
    // Hiding and showing the canvas without a display change must leave the match where the
    // display put it.
    n.SetActive(false);
    n.SetActive(true);
    EXPECT_EQ(engine.canvasMatch(), 0);
}

TEST_F(FittingTest, APanelFollowsAChangedSafeArea) {
    engine.SetDisplay(Display(1080, 2340));
    Node& p = Panel(false);
    ASSERT_NEAR(p.position().y, 0, 1e-3);
    engine.SetDisplay(Display(1080, 2340, 0, 100, 0, 40));
    Frames(1);
    // The safe area runs from 100 to 2300 px, so its middle is at 1200, 30 px below the display's
    // 1170. With y up that is -30 px, or about -16.4 reference units.
    EXPECT_NEAR(p.position().y, -30 * 1280.f / 2340.f, 1e-3);
    ASSERT_TRUE(p.size());
    EXPECT_NEAR(p.size()->y, 2200 * 1280.f / 2340.f, 1e-2);
}

TEST_F(FittingTest, APanelTakesTheSafeAreasPartOfTheFrame) {
    struct Case {
        const char* what;
        DisplayInfo display;
        bool autoScale;
        Vec2 centre;  // reference units, y up
        Vec2 size;
        float scale;
    };
    // 1080 x 2340: a reference unit is 1.5 display pixels across, 2340 / 1280 down.
    const float ky = 1280.f / 2340.f;
    const float kx = 720.f / 1080.f;
    // The share of the display's height that is safe, about 0.940. With auto scale the node is
    // scaled by this rate and its size multiplied by 2 - rate, about 1.060, so a width of 720
    // becomes about 763 and is drawn at about 717, close to the full width again.
    const float rate = 2200.f / 2340.f;
    const Case cases[] = {
        {"no notch", Display(1080, 2340), false, {0, 0}, {720, 1280}, 1},
        {"no notch, auto scale", Display(1080, 2340), true, {0, 0}, {720, 1280}, 1},
        // 100 px off the top, 40 off the bottom: the centre drops by half the difference.
        {"notch", Display(1080, 2340, 0, 100, 0, 40), false, {0, -30 * ky}, {720, 2200 * ky}, 1},
        {"notch, auto scale",
         Display(1080, 2340, 0, 100, 0, 40),
         true,
         {0, -30 * ky},
         {720 * (2 - rate), 2200 * ky * (2 - rate)},
         rate},
        // landscape-style cut-out on the left
        {"left inset", Display(1080, 2340, 90, 0, 0, 0), false, {45 * kx, 0}, {990 * kx, 1280}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.SetDisplay(c.display);
        Node& p = Panel(c.autoScale);
        EXPECT_NEAR(p.position().x, c.centre.x, 1e-3);
        EXPECT_NEAR(p.position().y, c.centre.y, 1e-3);
        ASSERT_TRUE(p.size());
        EXPECT_NEAR(p.size()->x, c.size.x, 1e-2);
        EXPECT_NEAR(p.size()->y, c.size.y, 1e-2);
        EXPECT_NEAR(p.scale().x, c.scale, 1e-6);
        EXPECT_NEAR(p.scale().y, c.scale, 1e-6);
        // The rate applies to x and y; depth keeps its scale.
        EXPECT_EQ(p.scale().z, 1);
        // Removed and flushed with a frame so that an earlier panel does not react to the next
        // case's display.
        p.Destroy();
        engine.RunFrame();
    }
}

TEST_F(FittingTest, TheAnchorsAndRateFollowTheSafeArea) {
    engine.SetDisplay(Display(1080, 2340));
    auto* full = Panel(true).Get<SafeAreaAdjuster>();
    EXPECT_EQ(full->anchorMin().x, 0);
    EXPECT_EQ(full->anchorMin().y, 0);
    EXPECT_EQ(full->anchorMax().x, 1);
    EXPECT_EQ(full->anchorMax().y, 1);
    EXPECT_EQ(full->HeightRate(), 1);

    engine.SetDisplay(Display(1080, 2340, 0, 100, 0, 40));
    auto* notch = Panel(true).Get<SafeAreaAdjuster>();
    EXPECT_NEAR(notch->HeightRate(), 0.94, 0.001);
    // Anchors are fractions of the display measured from the bottom, so the 40 px bottom inset
    // sets the minimum and the 100 px top inset sets the maximum: (2340 - 100) / 2340.
    EXPECT_NEAR(notch->anchorMin().y, 40.f / 2340, 1e-6);  // y up: the bottom inset
    EXPECT_NEAR(notch->anchorMax().y, 2240.f / 2340, 1e-6);
}

TEST_F(FittingTest, APanelWithoutASizeMovesButGetsNone) {
    engine.SetDisplay(Display(1080, 2340, 0, 100, 0, 40));
    Node& p = Panel(false, false);
    // The adjuster must not invent a size for a node that came without one; moving it down for the
    // notch still applies.
    EXPECT_FALSE(p.size());
    EXPECT_LT(p.position().y, 0);
}

TEST_F(FittingTest, ADisplayWithoutASizeLeavesThePanelAlone) {
    // The capture has to exist before the panel is built, because the adjuster reports the
    // unusable display during the build, naming its node. No frame is run here.
    LogCapture capture;
    engine.SetDisplay({0, 0, 0, 0, 0, 0});
    Node& p = Panel(true);
    EXPECT_EQ(p.position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(p.scale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(capture.Contains("Panel"));
}

TEST_F(FittingTest, AnInvisibleGraphicDrawsNothingAndBlocksTapsBelowIt) {
    Node& root = Build(R"({ "name": "Popup", "children": [
        { "name": "Hotspot", "size": [100, 100] },
        { "name": "Cover", "size": [720, 1280], "text": { "value": "x" },
          "components": [ { "type": "InvisibleGraphic" } ] } ] })");
    // Cover comes after Hotspot among the siblings, so it lies on top and is the first to meet a
    // tap at the centre.
    Node& cover = *root.Find("Cover");
    EXPECT_FALSE(cover.sprite());
    EXPECT_FALSE(cover.text());
    ASSERT_TRUE(cover.hitArea());
    // The component drops the text but keeps the node's size as a hit area, which is what stops
    // the tap.
    EXPECT_EQ(cover.hitArea()->size.x, 720);

    int clicks = 0;
    game::ClickEvent::SetOnClickEvent(
        *root.Find("Hotspot"), [&clicks] { ++clicks; }, true, 0);
    // Outlasts the 18 frames in which a new hotspot refuses clicks, so that the cover is the one
    // thing left to stop the first click.
    Frames(20);
    LogCapture capture;
    Click(*root.Find("Hotspot"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(capture.lines().empty());  // stopped before any guard saw it

    // The same click now arrives, which shows that the hotspot was wired and ready all along.
    cover.SetActive(false);
    Click(*root.Find("Hotspot"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace star::test
