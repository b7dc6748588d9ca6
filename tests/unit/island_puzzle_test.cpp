// The puzzle machinery, played on four kinds of puzzle: room 4's own clock (one sprite per
// digit, restoring, opens with a prize) and fixtures of the barrel (one angle per value, back to
// a parent close-up), the mussel (a sequence of presses kept in memory) and the right wall
// (toggles kept as booleans, opened by an item, its own leave action).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/foundation/atlas_sprite.h"
#include "game/island/puzzle_script.h"
#include "game/island/room4/detail_clock_quest_controller.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::Hotspot;
using game::PuzzleScript;
using game::UserData;

// Answer lists are one-based: slot 0 is a filler and slots 1 to 6 belong to Panel1 to Panel6. The
// angle list is indexed by value instead, so with a range of 1 to 4 its slot 0 is filler too and a
// value of 3 turns its panel to -180.
class FixtureBarrelController : public PuzzleScript {
  public:
    // There is a leaveTo but no openOnSolve, so a right answer goes back to "Crab" by itself,
    // while the right wall below sets both and stays until the next tap.
    FixtureBarrelController()
        : PuzzleScript(
              {.solvedFlag = "BarrelQuestClear",
               .answer = {0, 1, 1, 1, 1, 1, 1},
               .correctAnswer = {0, 3, 1, 4, 2, 2, 2},
               .low = 1,
               .high = 4,
               // kept by key prefix, as a new room's lock is: the keys UserData's pair reads
               .stored = Stored("BarrelQuestNumber"),
               .display = RotationPerValue({0, 0, -90, -180, -270}),
               .leaveTo = "Crab"}) {}
};

// Has no stored entry, so the presses live in this component's answer list and go when the
// close-up is closed. Slot 0 is filler and slots 1 to 4 hold the arrows in the order pressed.
class FixtureMusselController : public PuzzleScript {
  public:
    FixtureMusselController()
        : PuzzleScript({.solvedFlag = "MusselQuestClear",
                        .answer = {0, 0, 0, 0, 0},
                        .correctAnswer = {0, 1, 2, 1, 1},
                        .low = 1,
                        .high = 2,
                        .start = game::StartState::Template}) {}

    NodeRef musselTF;
    // Number of presses accepted, from 0 to 4, and also the slot of answer written last. It has to
    // go back to 0 whenever the answers do.
    int pushCount = 0;
    // Last tilt in degrees: 30 for arrow 1, -30 for arrow 2.
    float rotateZ = 0;

    // Records one press. The count goes up before the write, so the first press lands in slot 1
    // and leaves the filler alone: arrows 1, 2, 1, 1 give {0, 1, 2, 1, 1}.
    void OnClickArrow(int arrowNumber) {
        // Stopping at four keeps the index inside the five-slot list. Returning before the sound
        // is what makes a refused press silent.
        if (Solved() || pushCount >= 4) return;
        ++pushCount;
        game::Sound::PlaySE("tap", 1);
        answer[pushCount] = arrowNumber;
        rotateZ = arrowNumber == 1 ? 30.f : -30.f;
        MusselAnimation(rotateZ);
    }
    // Tilts and comes back in two steps of 0.2 seconds, so the mussel is at rest again after 0.4
    // seconds. The press is already recorded by then; the animation only shows it.
    void MusselAnimation(float direction) {
        Tweens()
            .NewSequence(nodeRef())
            .Append(Tweens().Rotate(musselTF, {0, 0, direction}, 0.2f))
            .Append(Tweens().Rotate(musselTF, {0, 0, 0}, 0.2f));
    }
    // The count is this class's own, so it is cleared beside the base reset. If it stayed at 4
    // after a wrong OK, every later press would be refused.
    void Reset() override {
        PuzzleScript::Reset();
        pushCount = 0;
    }

  protected:
    // MusselAnimation turns this node, so it has to be looked up before an arrow can be pressed.
    void BeforeHotspots() override { musselTF = Go("Mussel"); }
    // The number bound to each arrow is the very value stored in answer, which is why the range is
    // 1 to 2. Chain lets presses follow one another without the one-second block.
    std::vector<Hotspot> InputHotspots() override {
        return {Input("Arrow1", [this] { OnClickArrow(1); }).Chain(),
                Input("Arrow2", [this] { OnClickArrow(2); }).Chain()};
    }
};

// Fifteen squares behind a filler slot. A range of 0 to 1 turns the usual step-and-wrap of an
// input into a toggle, and lets the values be kept through a boolean getter and setter.
class FixtureRightWallController : public PuzzleScript {
  public:
    // The right answer has squares 1 to 4, 7 to 9 and 12 to 15 set. Inputs are not chained, so a
    // quick double tap cannot set a square and clear it again.
    FixtureRightWallController()
        : PuzzleScript({.solvedFlag = "RightWallQuestClear",
                        .answer = std::vector<int>(16, 0),
                        .correctAnswer = {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1},
                        .low = 0,
                        .high = 1,
                        .stored = Stored(&UserData::GetRightWallQuestAnswer,
                                         &UserData::SetRightWallQuestAnswer),
                        .inputPrefix = "PanelCollider",
                        .chainInputs = false,
                        .leaveTo = "Crab",  // the wall hole, in the game
                        .openOnSolve = true}) {}

    // Spends item 28 and sets the flag that Rules() reads, so the squares and the OK button appear
    // as a result of the flag and not through calls made here.
    void UseItemCrystal() { UseItem(28, "UseItemCrystal", "doorbell"); }
    // Once solved, every square leads through the opened wall.
    void OnClickPanel(int panelNumber) override {
        // Must come before the base handler, which would otherwise treat the tap as an input to
        // the puzzle.
        if (Solved()) return LeaveAction();
        PuzzleScript::OnClickPanel(panelNumber);
    }
    // The side is set before the base class leaves, so that the next view can already find it
    // there.
    void LeaveAction() override {
        UserData::direction = "Right";
        PuzzleScript::LeaveAction();
    }

  protected:
    // Inverted on purpose: the node is what covers an unset square, so value 0 shows it and value
    // 1 hides it. Tests therefore expect a set square not to be shown.
    void ShowValue(int input, int value) override {
        if (Node* square = Go("Panel" + std::to_string(input))) square->SetActive(value == 0);
    }
    std::vector<Hotspot> ItemHotspots() override {
        return {Use("DiaHoleCollider", [this] { UseItemCrystal(); })};
    }
    // What a rule shows stays hidden until its flag is set, so before the crystal is in place
    // there are neither squares nor an OK button, only the slot for the item.
    game::DisplayRules Rules() override {
        return {When("UseItemCrystal")
                    .Show("Dia")
                    .Hide("DiaHoleCollider")
                    .Show("Panels")
                    .Show("ButtonOK")};
    }
};

class IslandPuzzleTest : public IslandTest {
  protected:
    // The fixture close-ups find their scripts by these names, so registration has to happen
    // before a test opens one. The clock uses the game's own controller and is not registered
    // here.
    IslandPuzzleTest() {
        ComponentRegistry& r = engine.registry();
        r.Register<FixtureBarrelController>("FixtureBarrelController");
        r.Register<FixtureMusselController>("FixtureMusselController");
        r.Register<FixtureRightWallController>("FixtureRightWallController");
    }
    // Enters room 1 and opens the puzzle.
    void Start(const std::string& puzzle) {
        EnterGame(1);
        Open(puzzle);
        // A failed ASSERT in a helper returns from the helper only; the test that called it
        // carries on.
        ASSERT_EQ(OpenDetail(), "Detail_" + puzzle);
        // Played() returns the sounds since its last call and empties the list, so calling it here
        // keeps the sounds of opening out of the test's first check.
        Played();
    }
    // Closes with "ButtonBatsu" and opens the puzzle again.
    void Reopen(const std::string& puzzle) {
        Tap("ButtonBatsu");
        // The old close-up has to be gone before the next one opens, so that lookups by name find
        // the new instance.
        Settle();
        Open(puzzle);
    }
    // Gives the script of the open instance, or null when the close-up is not there. Reopening
    // builds a new instance, so fetch the pointer again after Reopen.
    template <class T>
    T* Script(const std::string& puzzle) {
        Node* n = N("Detail_" + puzzle + "(Clone)");
        return n ? n->Get<T>() : nullptr;
    }
    // The digit a clock panel shows, from its sprite; -1 for none.
    int Digit(int panel) {
        Node* n = N("Panel" + std::to_string(panel));
        if (!n || !n->sprite()) return -1;
        const std::string& name = n->sprite()->name;
        // The digit is the last character of the sprite's name, which works because each panel
        // shows a single digit from 0 to 9.
        return name.back() - '0';
    }
    std::vector<int> Digits() { return {Digit(1), Digit(2), Digit(3), Digit(4)}; }
    // Reads the store and not the controller, so comparing it with Digits() checks that what is
    // shown is also what is saved.
    std::vector<int> StoredClock() {
        return {UserData::GetClockQuestAnswer(1), UserData::GetClockQuestAnswer(2),
                UserData::GetClockQuestAnswer(3), UserData::GetClockQuestAnswer(4)};
    }
    float Angle(int panel) { return N("Panel" + std::to_string(panel))->rotation().z; }
    // Takes numbers of taps, not values. The clock starts at 0, so there the two agree; a barrel
    // panel starts at 1, so two taps make 3. Panels past the end of the list are left alone.
    void Enter(std::vector<int> taps) {
        for (size_t i = 0; i < taps.size(); ++i) Taps("Panel" + std::to_string(i + 1), taps[i]);
    }
    using Sounds = std::vector<std::string>;
};

// ------------------------------------------------------------------ check

TEST_F(IslandPuzzleTest, ARightCombinationSolvesAndOpensButStaysUntilTheNextOk) {
    Start("Clock");
    Enter({8, 6, 5, 2});  // panels take taps four frames apart: chain clicks are allowed
    EXPECT_EQ(Digits(), (std::vector<int>{8, 6, 5, 2}));
    EXPECT_EQ(StoredClock(), (std::vector<int>{8, 6, 5, 2}));
    // One sound for each tap, 8 + 6 + 5 + 2 = 21, which also shows that no tap was dropped.
    EXPECT_EQ(Played(), Sounds(21, "tap"));

    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"answer"});
    EXPECT_TRUE(UserData::GetFlag("ClockQuestClear"));
    EXPECT_FALSE(Shown("Clock1"));  // opened at once
    EXPECT_TRUE(Shown("ClockOpen"));
    EXPECT_FALSE(Shown("ButtonOK"));
    Settle();
    EXPECT_EQ(OpenDetail(), "Detail_Clock");

    Taps("Panel1", 2);  // a solved puzzle's inputs are silent and keep their values
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(StoredClock(), (std::vector<int>{8, 6, 5, 2}));
}

TEST_F(IslandPuzzleTest, AWrongCombinationSoundsAndReturnsEveryInputToItsStart) {
    // Stored before opening, because the puzzle loads its values then. Panel 1 starts at 2, so the
    // single tap below makes it 3 and its angle -180.
    UserData::SetBarrelQuestAnswer(1, 2);
    Start("BarrelQuest");
    Enter({1, 2, 3});
    EXPECT_EQ(UserData::GetBarrelQuestAnswer(1), 3);
    EXPECT_FLOAT_EQ(Angle(1), -180);
    Played();
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"hazure"});
    EXPECT_FALSE(UserData::GetFlag("BarrelQuestClear"));
    for (int n = 1; n <= 6; ++n) {
        // The reset goes to the starting answer, 1, and not to the 2 that was stored when the
        // puzzle opened.
        EXPECT_EQ(UserData::GetBarrelQuestAnswer(n), 1) << n;
        EXPECT_FLOAT_EQ(Angle(n), 0) << n;
    }
    // Opening again reads the store, so this shows the reset was saved and not merely drawn.
    Reopen("BarrelQuest");
    for (int n = 1; n <= 6; ++n) EXPECT_FLOAT_EQ(Angle(n), 0) << n;
    EXPECT_EQ(Script<FixtureBarrelController>("BarrelQuest")->answer,
              (std::vector<int>{0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(IslandPuzzleTest, OkLeavesASolvedPuzzleToItsParentOrTheRoom) {
    struct Case {
        const char* puzzle;
        const char* flag;
        std::string lands;
    };
    for (const Case& c : {Case{"BarrelQuest", "BarrelQuestClear", "Detail_Crab"},
                          Case{"MusselQuest", "MusselQuestClear", ""}}) {
        SCOPED_TRACE(c.puzzle);
        // Clears the flags of the previous case, then sets the flag before opening so that the
        // puzzle starts out solved.
        UserData::DeleteAll();
        UserData::SetFlag(c.flag, true);
        Start(c.puzzle);
        Tap("ButtonOK");
        Settle();
        EXPECT_EQ(OpenDetail(), c.lands);
        EXPECT_EQ(UserData::isDetail, !c.lands.empty());
        EXPECT_TRUE(Shown("Room1(Clone)"));  // rebuilt under it
    }
}

TEST_F(IslandPuzzleTest, ARightBarrelAnswerGoesStraightBackToItsParent) {
    Start("BarrelQuest");
    Enter({2, 0, 3, 1, 1, 1});  // from 1: 3, 1, 4, 2, 2, 2
    Tap("ButtonOK");
    EXPECT_TRUE(UserData::GetFlag("BarrelQuestClear"));
    Settle();  // no second tap: the right answer itself goes back to the parent
    EXPECT_EQ(OpenDetail(), "Detail_Crab");
}

// ------------------------------------------------------------------ stored answers

TEST_F(IslandPuzzleTest, HalfEnteredValuesSurviveClosingAndRestarting) {
    Start("Clock");
    Taps("Panel2", 4);
    Taps("Panel4", 12);  // wraps 9 → 0 after ten
    EXPECT_EQ(Digits(), (std::vector<int>{0, 4, 0, 2}));
    Reopen("Clock");
    EXPECT_EQ(Digits(), (std::vector<int>{0, 4, 0, 2}));

    Restart();  // a new process keeps only the store
    Start("Clock");
    EXPECT_EQ(Digits(), (std::vector<int>{0, 4, 0, 2}));
    EXPECT_EQ(Script<game::DetailClockQuestController>("Clock")->answer,
              (std::vector<int>{0, 0, 4, 0, 2}));
}

TEST_F(IslandPuzzleTest, InputsWrapAtTheTopOfTheirRange) {
    Start("BarrelQuest");
    // Five taps on a range of four values: from 1 the panel goes to 2, 3, 4, back to 1 and on to
    // 2, which is the value checked at the end.
    const std::vector<float> angles = {-90, -180, -270, 0, -90};
    for (float angle : angles) {
        Tap("Panel1");
        EXPECT_FLOAT_EQ(Angle(1), angle);
    }
    EXPECT_EQ(UserData::GetBarrelQuestAnswer(1), 2);
}

TEST_F(IslandPuzzleTest, StoredValuesOutsideTheRangeReadAsTheInitialValue) {
    struct Case {
        const char* puzzle;
        int stored;
        int shown;  // the value the first input shows and stores
    };
    // Rows with 3 and 7 are in range and must be kept as they are. The clock's 10 is the first
    // value past its top digit, 9.
    const std::vector<Case> cases = {
        {"BarrelQuest", 0, 1},  // never stored: a range from 1 starts at 1
        {"BarrelQuest", 99, 1}, {"BarrelQuest", -5, 1}, {"BarrelQuest", 3, 3}, {"Clock", 99, 0},
        {"Clock", -5, 0},       {"Clock", 10, 0},       {"Clock", 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.puzzle) + " " + std::to_string(c.stored));
        UserData::DeleteAll();
        const bool barrel = std::string(c.puzzle) == "BarrelQuest";
        for (int n = 1; n <= (barrel ? 6 : 4); ++n)
            barrel ? UserData::SetBarrelQuestAnswer(n, c.stored)
                   : UserData::SetClockQuestAnswer(n, c.stored);
        Start(c.puzzle);
        // Read before any tap, so the corrected value must have been written back by opening the
        // puzzle alone.
        const int stored =
            barrel ? UserData::GetBarrelQuestAnswer(1) : UserData::GetClockQuestAnswer(1);
        EXPECT_EQ(stored, c.shown);
        if (barrel) {
            EXPECT_FLOAT_EQ(Angle(1), c.shown == 1 ? 0 : -180);
            EXPECT_EQ(UserData::GetBarrelQuestAnswer(6), c.shown);
        } else {
            EXPECT_EQ(Digit(1), c.shown);
        }
        // No row starts at the top of its range, so one tap is always one more and never a wrap.
        Tap("Panel1");  // and the puzzle plays on from there
        EXPECT_EQ(barrel ? UserData::GetBarrelQuestAnswer(1) : UserData::GetClockQuestAnswer(1),
                  c.shown + 1);
    }
}

// ------------------------------------------------------------------ prize

TEST_F(IslandPuzzleTest, APrizeWaitsInPlaceWhileTheBagIsFull) {
    UserData::SetFlag("ClockQuestClear", true);
    EnterGame(1);
    FillBag();
    Open("Clock");
    ASSERT_TRUE(Shown("Gear"));  // opens in its solved look
    EXPECT_FALSE(Shown("ButtonOK"));
    Played();
    Tap("Gear");
    EXPECT_TRUE(PopupOpen("Popup_ItemMax"));
    // The flag stays unset on a refusal; that is what leaves the gear in place for the second try.
    EXPECT_FALSE(UserData::GetFlag("GetItemGear"));
    EXPECT_FALSE(BagHolds(29));
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Shown("Gear"));

    gm().HidePopup();
    gm().LostItem(UserData::GetItemNumber(1));
    Wait(1.0);
    Tap("Gear");
    EXPECT_TRUE(UserData::GetFlag("GetItemGear"));
    EXPECT_TRUE(BagHolds(29));
    EXPECT_EQ(Played(), Sounds{"item_get"});
    EXPECT_FALSE(Shown("Gear"));
}

// ------------------------------------------------------------------ a sequence

TEST_F(IslandPuzzleTest, TheMusselTakesFourPressesAndForgetsThemOnAWrongOk) {
    Start("MusselQuest");
    Tap("Arrow1");
    EXPECT_GT(N("Mussel")->rotation().z, 0);  // tilts to the left, then comes back
    Wait(0.5);
    EXPECT_FLOAT_EQ(N("Mussel")->rotation().z, 0);
    Tap("ButtonOK");  // one press only
    // Nothing was read since opening, so the list holds the press as well as the wrong answer, in
    // that order.
    EXPECT_EQ(Played(), (Sounds{"tap", "hazure"}));
    EXPECT_EQ(Script<FixtureMusselController>("MusselQuest")->pushCount, 0);

    // The first four presses are the right answer. The fifth is one too many and must change
    // nothing, or the OK below would fail.
    for (const char* arrow : {"Arrow1", "Arrow2", "Arrow1", "Arrow1", "Arrow2"}) Tap(arrow);
    EXPECT_EQ(Played(), Sounds(4, "tap"));  // the fifth press is silent
    Wait(1.0);
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"answer"});
    EXPECT_TRUE(UserData::GetFlag("MusselQuestClear"));
    Tap("Arrow1");
    EXPECT_TRUE(Played().empty());

    // Presses live only while the close-up is open.
    UserData::SetFlag("MusselQuestClear", false);
    Reopen("MusselQuest");
    EXPECT_EQ(Script<FixtureMusselController>("MusselQuest")->answer,
              (std::vector<int>{0, 0, 0, 0, 0}));
}

// A chained input lifts only the one-second block: the rapid-tap guard still drops a second
// tap one to three frames after the first, as hotspot.h says beside Chain.
TEST_F(IslandPuzzleTest, AChainedInputDropsATapLessThanFourFramesAfterTheLast) {
    const struct {
        int gapFrames;
        int presses;
    } cases[] = {{1, 1}, {3, 1}, {4, 2}, {30, 2}};
    Start("MusselQuest");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gapFrames);
        Reopen("MusselQuest");
        // Created after the reopening, so only warnings from the two clicks are counted.
        LogCapture log;
        Click(*N("Arrow1"));
        // The frame of the first click counts towards the gap: a gap of 1 waits no extra frames, a
        // gap of 4 waits three.
        Frames(c.gapFrames - 1);
        Click(*N("Arrow1"));
        EXPECT_EQ(Script<FixtureMusselController>("MusselQuest")->pushCount, c.presses);
        std::vector<std::string> warnings;
        for (const LogLine& l : log.lines())
            if (l.level == LogLevel::Warn) warnings.push_back(l.text);
        // Each dropped click leaves one warning, so one accepted press means one warning and two
        // mean none.
        EXPECT_EQ(warnings, std::vector<std::string>(2 - c.presses, "高速タップ防止"));
    }
}

// ------------------------------------------------------------------ an item slot, toggles

TEST_F(IslandPuzzleTest, TheWallOpensWithTheCrystalAndItsSquaresToggle) {
    // Start() is not used here because the items have to be in the bag between entering the room
    // and opening the close-up.
    EnterGame(1);
    gm().GetItem(27, false);
    gm().GetItem(28, false);
    Open("RightWallQuest");
    EXPECT_FALSE(Shown("Panels"));
    EXPECT_FALSE(Shown("ButtonOK"));
    Played();

    Tap("DiaHoleCollider");  // nothing selected
    Select(27);
    Wait(1.0);
    Tap("DiaHoleCollider");  // the wrong item
    EXPECT_FALSE(UserData::GetFlag("UseItemCrystal"));
    EXPECT_TRUE(BagHolds(27));
    EXPECT_TRUE(Played().empty());

    Select(28);
    Wait(1.0);
    Tap("DiaHoleCollider");
    EXPECT_TRUE(UserData::GetFlag("UseItemCrystal"));
    EXPECT_FALSE(BagHolds(28));
    EXPECT_EQ(Played(), Sounds{"doorbell"});
    EXPECT_TRUE(Shown("Panels"));
    EXPECT_TRUE(Shown("Dia"));
    EXPECT_TRUE(Shown("ButtonOK"));
    Wait(0.5);  // the squares were just shown

    Tap("PanelCollider1");
    Tap("PanelCollider1");  // no quick second tap on a square
    EXPECT_FALSE(Shown("Panel1"));
    EXPECT_TRUE(UserData::GetRightWallQuestAnswer(1));
    Wait(1.0);
    Tap("PanelCollider1");
    EXPECT_TRUE(Shown("Panel1"));
    EXPECT_FALSE(UserData::GetRightWallQuestAnswer(1));

    Wait(1.0);
    // Ten of the eleven right squares. Square 15 is left for after the reopening, so the puzzle is
    // solved only if the stored squares count together with the new one.
    for (int n : {1, 2, 3, 4, 7, 8, 9, 12, 13, 14}) Tap("PanelCollider" + std::to_string(n));
    Reopen("RightWallQuest");  // coloured squares are stored
    EXPECT_FALSE(Shown("Panel4"));
    EXPECT_TRUE(Shown("Panel5"));
    Played();
    Tap("PanelCollider15");
    Tap("ButtonOK");
    EXPECT_EQ(Played(), (Sounds{"tap", "answer"}));
    EXPECT_TRUE(UserData::GetFlag("RightWallQuestClear"));

    Tap("PanelCollider6");  // every square now leads through the wall
    EXPECT_EQ(UserData::direction, "Right");
    EXPECT_TRUE(Played().empty());
    Settle();
    EXPECT_EQ(OpenDetail(), "Detail_Crab");
}

TEST_F(IslandPuzzleTest, AWrongWallClearsEverySquare) {
    UserData::SetFlag("UseItemCrystal", true);
    // Squares 2 and 15 belong to the right answer and 5 does not, so the reset is seen to clear
    // right squares as well as wrong ones.
    for (int n : {2, 5, 15}) UserData::SetRightWallQuestAnswer(n, true);
    Start("RightWallQuest");
    EXPECT_FALSE(Shown("Panel5"));
    EXPECT_TRUE(Shown("Panel6"));
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"hazure"});
    for (int n = 1; n <= 15; ++n) {
        EXPECT_TRUE(Shown("Panel" + std::to_string(n))) << n;
        EXPECT_FALSE(UserData::GetRightWallQuestAnswer(n)) << n;
    }
}

// Muted players see the judgement: a wrong OK shakes the close-up (and puts it back), a right
// one lays a fading glow over it; the wrong item on a hotspot shakes its bag slot, the right
// one does not.
TEST_F(IslandPuzzleTest, RightAndWrongAreVisibleAsWellAsAudible) {
    Start("Clock");
    Node* closeUp = N("Detail_Clock(Clone)");
    ASSERT_TRUE(closeUp);
    const float rest = closeUp->position().x;
    Tap("ButtonOK");  // 0 0 0 0 is wrong
    float furthest = 0;
    // The close-up ends where it began, so only the greatest distance over the frames can show
    // that it moved.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        furthest = std::max(furthest, std::abs(closeUp->position().x - rest));
    }
    EXPECT_GT(furthest, 5) << "the close-up shook";
    EXPECT_FLOAT_EQ(closeUp->position().x, rest) << "and came back";
    EXPECT_EQ(closeUp->FindDescendant("Glow"), nullptr);

    Wait(1.0);
    Enter({8, 6, 5, 2});
    Tap("ButtonOK");
    Frames(2);
    const Node* glow = closeUp->FindDescendant("Glow");
    ASSERT_TRUE(glow) << "a right answer glows";
    EXPECT_GT(glow->color().a, 0);
    EXPECT_FLOAT_EQ(closeUp->position().x, rest);
    Wait(1.0);
    EXPECT_EQ(closeUp->FindDescendant("Glow"), nullptr) << "the glow fades and is gone";
}

TEST_F(IslandPuzzleTest, TheWrongItemShakesItsSlotAndTheRightOneDoesNot) {
    EnterGame(1);
    gm().GetItem(27, false);
    gm().GetItem(28, false);
    Open("RightWallQuest");
    const struct {
        int item;
        bool shakes;
    } cases[] = {{27, true}, {28, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Select(c.item);
        Wait(1.0);
        // The slot is searched for by item number, so the test does not depend on where the bag
        // put each item.
        int slot = 0;
        for (int s = 1; s <= 5; ++s)
            if (UserData::GetItemNumber(s) == c.item) slot = s;
        Node* button = N("ItemButton_" + std::to_string(slot));
        ASSERT_TRUE(button);
        const float rest = button->position().x;
        Tap("DiaHoleCollider");
        float furthest = 0;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            furthest = std::max(furthest, std::abs(button->position().x - rest));
        }
        EXPECT_EQ(furthest > 5, c.shakes);
        EXPECT_FLOAT_EQ(button->position().x, rest);
    }
    EXPECT_TRUE(UserData::GetFlag("UseItemCrystal"));
}

}  // namespace
}  // namespace star::test
