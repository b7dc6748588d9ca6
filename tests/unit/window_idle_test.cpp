// The idle window: a frame is drawn again only when something drawn changed, and the loop only
// sleeps while nothing moves. A change the signature misses would leave a stale picture.
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/sdl_frame_pacer.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"

namespace star::test {
namespace {

// Checks two halves of idle redraw: that FrameSignature(engine) differs after changes to what is
// drawn, and that FramePacer uses such a number to decide whether to draw and when the loop may
// idle. The signature tests build a small tree, take its signature, alter one thing and compare.
// The pacer test needs no engine and passes plain numbers as signatures, so the two halves meet
// only in the signature's meaning: equal numbers mean an unchanged picture.
class FrameSignatureTest : public EngineTest {
  protected:
    void SetUp() override {
        root = Build(R"({ "name": "Screen", "children": [
            { "name": "A", "pos": [10, 20, 0], "size": [50, 50],
              "children": [ { "name": "A1", "text": { "value": "hi", "size": 30 } } ] },
            { "name": "B", "size": [40, 40] },
            { "name": "Hidden", "active": false, "size": [10, 10] } ] })");
        ASSERT_TRUE(root);
    }
    // Dereferences the lookup at once, so the path must name a node under root that exists.
    Node& N(const char* path) { return *root->Find(path); }
    // Set by SetUp; clearing the tree makes it stale until SetUp builds the screen again.
    Node* root = nullptr;
};

TEST_F(FrameSignatureTest, EveryDrawnChangeShows) {
    // One single edit to a freshly built screen. A new drawn property needs a row here, because a
    // property the signature leaves out would otherwise go unnoticed.
    struct Case {
        const char* what;
        std::function<void(Node& screen)> change;
    };
    const Case cases[] = {
        {"move",
         [](Node& s) {
             s.Find("A")->SetPosition({11, 20, 0});
         }},
        {"rotate",
         [](Node& s) {
             s.Find("A")->SetRotation({0, 0, 5});
         }},
        {"scale",
         [](Node& s) {
             s.Find("B")->SetScale({2, 1, 1});
         }},
        {"tint",
         [](Node& s) {
             s.Find("B")->SetColor({1, 0, 0, 1});
         }},
        {"fade", [](Node& s) { s.Find("B")->SetAlpha(0.5f); }},
        {"resize",
         [](Node& s) {
             s.Find("B")->SetSize(Vec2{41, 40});
         }},
        {"hide", [](Node& s) { s.Find("B")->SetActive(false); }},
        {"show", [](Node& s) { s.Find("Hidden")->SetActive(true); }},
        {"text value", [](Node& s) { s.Find("A/A1")->SetTextValue("ho"); }},
        {"text cleared and set again",
         [](Node& s) {
             s.Find("A/A1")->ClearText();
             TextSpec spec;
             spec.value = "other";
             s.Find("A/A1")->SetText(spec);
         }},
        {"text colour",
         [](Node& s) {
             // Starts from a copy of the current spec, so the value and size stay the same and the
             // colour alone has to alter the signature.
             TextSpec spec = *s.Find("A/A1")->text();
             spec.color = {0, 0, 1, 1};
             s.Find("A/A1")->SetText(spec);
         }},
        {"sprite",
         [](Node& s) {
             auto sprite = std::make_shared<Sprite>();
             sprite->size = {50, 50};
             s.Find("B")->SetSprite(sprite);
         }},
        {"reorder", [](Node& s) { s.Find("A")->SetAsLastSibling(); }},
        {"reparent", [](Node& s) { s.Find("B")->SetParent(s.Find("A")); }},
        {"new node", [](Node& s) { s.engine().tree().Create("C", &s); }},
        {"removed node", [](Node& s) { s.Find("B")->Destroy(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tree per case: every change is measured against the same picture.
        engine.tree().Clear();
        SetUp();
        // No frame runs between the two signatures, so the difference comes from the edit itself
        // and not from anything a frame updates.
        const uint64_t before = FrameSignature(engine);
        c.change(*root);
        EXPECT_NE(FrameSignature(engine), before);
    }
}

TEST_F(FrameSignatureTest, FramesThatChangeNothingDrawnKeepIt) {
    const uint64_t before = FrameSignature(engine);
    Frames(3);
    EXPECT_EQ(FrameSignature(engine), before);
    // Neither does anything under an inactive node, nor a hit area.
    N("Hidden").SetPosition({99, 99, 0});
    // The hit area is larger than B's own 40 x 40 size, yet it affects clicks and not the picture.
    N("B").SetHitArea(Rect{{0, 0}, {80, 80}});
    EXPECT_EQ(FrameSignature(engine), before);
}

TEST_F(FrameSignatureTest, ADriftSmallerThanAnOutputPixelIsNotRedrawn) {
    // A 450-pixel-wide window shows the reference frame at 0.625 pixels per unit.
    const float scale = 0.625f;
    const uint64_t before = FrameSignature(engine, scale);
    // 0.1 unit times 0.625 is about 0.06 of an output pixel.
    N("A").SetPosition({10.1f, 20, 5});  // a tenth of a unit, and z, which is not drawn
    EXPECT_EQ(FrameSignature(engine, scale), before);
    // Measured from the original x of 10, this is 2 units, or 1.25 output pixels. The z of 5 was
    // already shown not to count, so x alone makes the difference.
    N("A").SetPosition({12, 20, 5});  // more than a pixel on the output
    EXPECT_NE(FrameSignature(engine, scale), before);
}

TEST(FramePacer, WaitsOnlyAfterAFrameThatChangedNothing) {
    struct Case {
        const char* what;
        bool input;
        bool changeSignature;
    };
    const Case wakers[] = {
        {"input", true, false},
        {"a changed picture", false, true},
    };
    for (const auto& c : wakers) {
        SCOPED_TRACE(c.what);
        FramePacer pacer;
        EXPECT_TRUE(pacer.EndFrame(1, false, 0)) << "the first frame is always drawn";
        EXPECT_EQ(pacer.WaitMs(0), 0);
        EXPECT_FALSE(pacer.EndFrame(1, false, 0.016));
        EXPECT_GT(pacer.WaitMs(0.016), 0);
        EXPECT_EQ(pacer.EndFrame(c.changeSignature ? 2 : 1, c.input, 0.033), c.changeSignature);
        EXPECT_EQ(pacer.WaitMs(0.033), 0);
    }
    FramePacer pacer;
    pacer.EndFrame(1, false, 0);
    pacer.EndFrame(1, false, 0.016);
    pacer.Invalidate();
    EXPECT_EQ(pacer.WaitMs(0.016), 0) << "an invalidated frame follows at once";
    EXPECT_TRUE(pacer.EndFrame(1, false, 0.033))
        << "an invalidated frame is drawn though unchanged";
}

TEST(FramePacer, WaitsUntilTheNextChangeIsDue) {
    // Changes at 0 and 0.15 s (a drift showing a new half pixel): after a quiet frame at
    // 0.166 s the next change is due at 0.3 s, but waits stop at kIdleWaitMs.
    FramePacer pacer;
    pacer.EndFrame(1, false, 0);
    pacer.EndFrame(2, false, 0.15);
    pacer.EndFrame(2, false, 0.166);
    EXPECT_EQ(pacer.WaitMs(0.166), FramePacer::kIdleWaitMs);
    EXPECT_NEAR(pacer.WaitMs(0.27), 30, 1);
    // Motion that stops: when the change does not come, each wait is as long as the quiet so
    // far (one frame, two, four...).
    pacer.EndFrame(3, false, 1.0);
    pacer.EndFrame(4, false, 1.02);
    pacer.EndFrame(4, false, 1.04);
    EXPECT_NEAR(pacer.WaitMs(1.04), 20, 1);
    EXPECT_NEAR(pacer.WaitMs(1.06), 40, 1);
    EXPECT_EQ(pacer.WaitMs(5), FramePacer::kIdleWaitMs);
}

}  // namespace
}  // namespace star::test
