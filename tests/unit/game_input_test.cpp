// Input: hotspot wiring, the four click guards frame by frame, and button press feedback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "game/foundation/black_out_controller.h"
#include "game/input/button_action.h"
#include "game/input/click_event.h"
#include "game/sound/sound.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

using game::BlackOutController;
using game::ClickEvent;
using game::ClickEventBase;

// The guards' warnings, compared as whole strings, so a change of wording in the guards has to be
// made here too. In order they speak of the first tap's wait, preventing repeated taps, preventing
// high-speed taps and preventing taps during a blackout.
constexpr const char* kFirstWait = "初期タップウェイト";
constexpr const char* kChain = "連続タップ防止";
constexpr const char* kHighSpeed = "高速タップ防止";
constexpr const char* kFade = "ブラックアウト中のタップ防止";
// Frames of 1/60 s in the first-click wait of 0.3 s.
constexpr int kFirstWaitFrames = 18;

// A 100 x 100 hotspot at the centre of the screen that counts its clicks.
class ClickGuardTest : public GameTest {
  protected:
    // Wires a handler under id 0 that adds to the fixture's shared count. The chain argument
    // chooses whether the one-second block applies.
    Node& MakeHotspot(bool chain, const std::string& name = "Hotspot") {
        Node& n = engine.tree().Create(name);
        // Needed before wiring, which takes the hit area from the size.
        n.SetSize(Vec2{100, 100});
        ClickEvent::SetOnClickEvent(
            n, [this] { ++clicks; }, chain, 0);
        return n;
    }
    // Warnings written since the last call, in order.
    std::vector<std::string> TakeWarnings() {
        std::vector<std::string> out;
        for (const auto& l : capture.lines())
            if (l.level == LogLevel::Warn) out.push_back(l.text);
        // Clearing makes each call report what is new, so a second call straight after the first
        // returns nothing.
        capture.Clear();
        return out;
    }
    // The extra frame gets the old hotspot out of the tree before another is made at the same
    // place.
    void Remove(Node& n) {
        n.Destroy();
        engine.RunFrame();
    }

    LogCapture capture;
    int clicks = 0;
};

TEST_F(ClickGuardTest, ASecondClickIsRefusedByTheBlockOfItsKind) {
    struct Case {
        bool chain;
        int gapFrames;          // frames between the first click and the second
        const char* refusedBy;  // nullptr: accepted
    };
    // Frames last 1/60 s, so the one-second block covers gaps up to 59 frames and gap 60 is
    // accepted. The shorter block against fast taps covers gaps up to 3, and with chain clicks it
    // is the one left to refuse.
    const Case cases[] = {
        {false, 30, kChain},    // 0.5 s
        {false, 59, kChain},    //
        {false, 60, nullptr},   // 1.0 s
        {false, 1, kChain},     // the one-second block is checked before the three frames
        {true, 1, kHighSpeed},  //
        {true, 3, kHighSpeed},  // cleared in the third frame, after that frame's input
        {true, 4, nullptr},     //
        {true, 30, nullptr},    // chain clicks have no one-second block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chain " << c.chain << ", gap " << c.gapFrames);
        Node& spot = MakeHotspot(c.chain);
        // Waits out the first-click guard, which would otherwise refuse the first click of the
        // case.
        Frames(kFirstWaitFrames);
        clicks = 0;
        TakeWarnings();

        Click(spot);
        EXPECT_EQ(clicks, 1);
        // Click runs a frame of its own, so a gap of 60 is 59 idle frames and then the second
        // click in the sixtieth.
        Frames(c.gapFrames - 1);
        Click(spot);
        if (c.refusedBy) {
            EXPECT_EQ(clicks, 1);
            // Exactly one warning: the first guard to refuse ends the check, so guards further on
            // stay silent.
            EXPECT_THAT(TakeWarnings(), testing::ElementsAre(c.refusedBy));
        } else {
            EXPECT_EQ(clicks, 2);
            EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
        }
        Remove(spot);
    }
}

TEST_F(ClickGuardTest, ANewHotspotRefusesClicksForItsFirstPointThreeSeconds) {
    Node& spot = MakeHotspot(true);
    Click(spot);  // frame 1
    // Fifteen idle frames are frames 2 to 16, which puts the next click in frame 17.
    Frames(kFirstWaitFrames - 3);
    Click(spot);  // frame 17: still inside 0.3 s
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(kFirstWait, kFirstWait));
    // It also follows a refused click by a single frame. Had that refusal started the block
    // against fast taps, this click would be refused as well.
    Click(spot);  // frame 18: 0.3 s after it was wired
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(ClickGuardTest, AFadeRefusesEveryHotspotAndARefusalStartsNoBlock) {
    Node& plain = MakeHotspot(false, "Plain");
    Node& chained = MakeHotspot(true, "Chained");
    // Moves the second hotspot 300 units up, clear of the first, so that each click reaches one of
    // them.
    chained.SetPosition({0, 300, 0});
    Frames(kFirstWaitFrames);

    // The guard looks at this flag alone, so no fade has to be running.
    BlackOutController::isBlackOuting = true;
    Click(plain);
    Click(chained);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(kFade, kFade));

    BlackOutController::isBlackOuting = false;
    Click(plain);  // the next frame: the refused click left no block behind
    Click(chained);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(ClickGuardTest, HidingEndsTheOneSecondBlockAndShowingStartsAFreshFirstWait) {
    Node& spot = MakeHotspot(false);
    Frames(kFirstWaitFrames);
    Click(spot);
    ASSERT_EQ(clicks, 1);

    Frames(10);
    // Hidden long before the block of 60 frames would have run out by itself.
    spot.SetActive(false);
    Frames(10);
    spot.SetActive(true);
    Click(spot);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(kFirstWait));
    // The refused click was frame 1 after showing, so 16 idle frames bring the next to frame 18.
    // That is 38 frames after the accepted click, about 0.63 s, and it passes because hiding ended
    // the block.
    Frames(kFirstWaitFrames - 2);
    Click(spot);  // 0.3 s after showing, well inside the second after the first click
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(ClickGuardTest, AttachingAgainReplacesTheHandlerAndTheChainSetting) {
    Node& n = engine.tree().Create("Spot");
    n.SetSize(Vec2{100, 100});
    std::vector<std::string> ran;
    ClickEvent::SetOnClickEvent(
        n, [&] { ran.push_back("first"); }, false, 0);
    ClickEventBase& c = ClickEvent::SetOnClickEvent(
        n, [&] { ran.push_back("second"); }, true, 0);
    // The second call finds the component of the same kind and reuses it. A second component would
    // run both handlers on a click.
    EXPECT_EQ(n.components().size(), 1u);
    EXPECT_TRUE(c.enableChainClick);

    Frames(kFirstWaitFrames);
    Click(n);
    Frames(3);
    Click(n);  // four frames later: chain clicks, so no one-second block
    EXPECT_THAT(ran, testing::ElementsAre("second", "second"));
}

TEST_F(ClickGuardTest, HandlersRunFromACopySoRewiringTakesEffectNextTime) {
    Node& n = engine.tree().Create("Spot");
    n.SetSize(Vec2{100, 100});
    std::vector<std::string> ran;
    ClickEvent::SetOnClickEvent(
        n,
        [&] {
            ran.push_back("a");
            // Replaces the running handler and adds one under a later id.
            ClickEvent::SetOnClickEvent(
                n, [&] { ran.push_back("b"); }, true, 0);
            ClickEvent::SetOnClickEvent(
                n, [&] { ran.push_back("c"); }, true, 1);
        },
        true, 0);
    Frames(kFirstWaitFrames);
    Click(n);
    EXPECT_THAT(ran, testing::ElementsAre("a"));
    Frames(3);
    Click(n);
    // The second click copies the new set and runs it in order of id: "b" under 0, then "c" under
    // 1.
    EXPECT_THAT(ran, testing::ElementsAre("a", "b", "c"));
}

TEST_F(ClickGuardTest, AHandlerMayRemoveItsOwnNode) {
    Node& n = engine.tree().Create("Spot");
    n.SetSize(Vec2{100, 100});
    // A plain reference to the node is of no use once it is destroyed; this handle turns false
    // instead.
    const NodeRef ref = n.ref();
    int later = 0;
    ClickEvent::SetOnClickEvent(
        n, [&n] { n.Destroy(); }, false, 0);
    ClickEvent::SetOnClickEvent(
        n, [&later] { ++later; }, false, 1);
    Frames(kFirstWaitFrames);
    Click(n);
    EXPECT_FALSE(ref);
    EXPECT_EQ(later, 1);  // the rest of the copy still ran
    // Queued by position because the node that Click would need is gone.
    engine.input().QueueClick({0, 0});
    engine.RunFrame();  // nothing left there to answer
    EXPECT_EQ(later, 1);
}

TEST_F(ClickGuardTest, WiringGivesAHitAreaOfTheDrawnRectOrSaysWhyItCannot) {
    Node& sized = engine.tree().Create("Sized");
    sized.SetSize(Vec2{80, 40});
    ClickEvent::SetOnClickEvent(
        sized, [] {}, false, 0);
    ASSERT_TRUE(sized.hitArea());
    EXPECT_EQ(sized.hitArea()->size.x, 80);
    EXPECT_EQ(sized.hitArea()->size.y, 40);

    Node& own = engine.tree().Create("OwnHit");
    own.SetSize(Vec2{80, 40});
    own.SetHitArea(Rect{{0, 0}, {300, 300}});
    ClickEvent::SetOnClickEvent(
        own, [] {}, false, 0);
    // A hit area set beforehand is kept. Taking it from the size would have shrunk it to 80 x 40.
    EXPECT_EQ(own.hitArea()->size.x, 300);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    Node& bare = engine.tree().Create("Bare");
    ClickEvent::SetOnClickEvent(
        bare, [] {}, false, 0);
    // With neither a size nor a hit area there is nothing to derive one from, so the node stays
    // untappable and the warning names it and what it lacks.
    EXPECT_FALSE(bare.hitArea());
    // Kept in a variable because reading the warnings also clears them, and three checks need
    // them.
    const auto warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("Bare"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("size"));
}

TEST_F(ClickGuardTest, EachKindAnswersItsOwnPointerEventWithItsOwnGuards) {
    Node& n = engine.tree().Create("Spot");
    n.SetSize(Vec2{100, 100});
    std::vector<std::string> ran;
    // Makes a handler that appends its label. The label is captured by value, since the parameter
    // is gone by the time the handler runs.
    auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    ClickEvent::SetOnEnterEvent(n, note("enter"), false, 0);
    ClickEvent::SetOnPressEvent(n, note("press"), false, 0);
    ClickEvent::SetOnReleaseEvent(n, note("release"), false, 0);
    ClickEvent::SetOnClickEvent(n, note("click"), false, 0);
    ClickEvent::SetOnExitEvent(n, note("exit"), false, 0);
    // Each kind sits in a component of its own that listens for a single pointer event, so each
    // has separate guard state.
    for (const auto& c : n.components()) {
        const auto& kindOf = dynamic_cast<const ClickEventBase&>(*c);
        EXPECT_EQ(c->PointerKinds(), Bit(kindOf.kind()));
    }
    Frames(kFirstWaitFrames);

    // All in one frame: the blocks of one kind do not touch the others.
    engine.input().Queue({PointerAction::Type::Move, {0, 0}});
    engine.input().QueueClick({0, 0});
    engine.input().Queue({PointerAction::Type::Move, {300, 300}});
    engine.RunFrame();
    EXPECT_THAT(ran, testing::ElementsAre("enter", "press", "release", "click", "exit"));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

// ------------------------------------------------------------------ button feedback

class ButtonActionTest : public GameTest {
  protected:
    // The tap sound goes through the sound system, which must be running for the effect to appear
    // in the audio history.
    ButtonActionTest() { game::Sound::Initialize(); }

    Node& MakeButton(int actionType, float scale) {
        const std::string json = R"({ "name": "Button", "size": [200, 100], "components": [
            { "type": "ButtonAction", "actionType": )" +
                                 std::to_string(actionType) + R"(, "scale": )" +
                                 std::to_string(scale) + R"(, "buttonName": "Start" } ] })";
        std::string error;
        auto t = TemplateLibrary::Parse(json, "button.json", engine.registry(), error);
        EXPECT_TRUE(t) << error;
        return *engine.templates().Instantiate(*t, nullptr, t->name);
    }
    // Counts since the start of the test, so callers compare two readings to get the taps of one
    // step.
    int Taps() {
        int n = 0;
        for (const auto& e : engine.audio().history())
            if (e.kind == AudioEvent::Kind::PlayEffect && e.name == "Sounds/SE/tap") ++n;
        return n;
    }
    // Sends half a click and runs its frame, which lets a test look at the button while it is held
    // down.
    void Pointer(PointerAction::Type type) {
        engine.input().Queue({type, {0, 0}});
        engine.RunFrame();
    }
};

TEST_F(ButtonActionTest, PressAndReleaseGiveTheFeedbackOfTheActionType) {
    struct Case {
        int actionType;
        float scale;
        float pressedScale, releasedScale;
        Color pressedColor;
        int taps;
    };
    const Color grey{0.7f, 0.7f, 0.7f, 1};
    // The template's scale is in percent, and a press takes a fixed 0.1 off the resting scale: 100
    // gives 1.0 - 0.1 = 0.9 and 80 gives 0.8 - 0.1 = 0.7, not 90 % of 0.8.
    const Case cases[] = {
        {0, 100, 0.9f, 1.0f, Color::White(), 1},  // shrink to 90 %
        {0, 80, 0.7f, 0.8f, Color::White(), 1},   // a button drawn at 80 % at rest
        {1, 100, 1.0f, 1.0f, grey, 1},            // darken
        {2, 100, 1.0f, 1.0f, Color::White(), 0},  // nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "actionType " << c.actionType << ", scale " << c.scale);
        Node& b = MakeButton(c.actionType, c.scale);
        // Press and release handlers have the first wait too, so an earlier press would give no
        // feedback.
        Frames(kFirstWaitFrames);
        const int tapsBefore = Taps();

        Pointer(PointerAction::Type::Down);
        EXPECT_EQ(Taps() - tapsBefore, c.taps);
        EXPECT_EQ(b.color(), c.pressedColor);  // at once
        Frames(12);                            // 0.2 s
        EXPECT_NEAR(b.scale().x, c.pressedScale, 1e-4);
        EXPECT_NEAR(b.scale().y, c.pressedScale, 1e-4);

        Pointer(PointerAction::Type::Up);
        EXPECT_EQ(b.color(), Color::White());
        // The scale returns over 0.2 s, or 12 frames, whereas the colour was back in the frame of
        // the release.
        Frames(12);
        EXPECT_NEAR(b.scale().x, c.releasedScale, 1e-4);
        EXPECT_EQ(b.scale().z, 1.f);
        EXPECT_EQ(Taps() - tapsBefore, c.taps);  // the release is silent

        b.Destroy();
        engine.RunFrame();
    }
}

TEST_F(ButtonActionTest, AnUnknownActionTypeWiresNothing) {
    Node& b = MakeButton(2, 100);
    // Without a hit area or a click component the button takes no pointer events, so it cannot
    // block what lies under it either.
    EXPECT_FALSE(b.hitArea());
    EXPECT_EQ(b.Get<ClickEventBase>(), nullptr);
}

TEST_F(ButtonActionTest, AQuickTapEndsAtTheRestingScale) {
    Node& b = MakeButton(0, 100);
    Frames(kFirstWaitFrames);
    engine.input().QueueClick({0, 0});  // press and release in one frame
    engine.RunFrame();
    // One frame more than the 0.2 s animation needs.
    Frames(13);
    // The release has to replace the shrinking tween begun in the same frame; if that one won, the
    // button would rest at 0.9. The count of 0 shows that neither tween is left running.
    EXPECT_NEAR(b.scale().x, 1.0f, 1e-4);
    EXPECT_EQ(engine.tweens().CountOf(b.ref()), 0u);
}

}  // namespace
}  // namespace star::test
