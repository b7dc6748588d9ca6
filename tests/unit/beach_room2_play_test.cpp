// Room 2 played on the game's own templates, for what a scenario script cannot see: which
// sounds did not play, which way the mussel tips, and the colours of the lantern's fade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/sprite.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;
using Sounds = std::vector<std::string>;

class BeachRoom2PlayTest : public IslandTest {
  protected:
    float Tilt() { return N("Detail_MusselQuest(Clone)/Mussel")->rotation().z; }
    Color ColourOf(const char* path) { return N(path)->color(); }
};

TEST_F(BeachRoom2PlayTest, TheMusselTipsTowardsItsArrowAndTakesFourPressesOnly) {
    UserData::SetFlag("UseItemGear", true);
    UserData::SetFlag("UseItemSpring", true);
    EnterGame(2);
    Open("MusselQuest");
    Played();

    Tap("Arrow1");  // left: counter-clockwise, then back
    EXPECT_GT(Tilt(), 0);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Tilt(), 0);
    Tap("Arrow2");  // right: clockwise
    EXPECT_LT(Tilt(), 0);
    Wait(0.5);
    Tap("Arrow1");
    Tap("Arrow1");
    EXPECT_EQ(Played(), Sounds(4, "tap"));
    Wait(0.5);

    Tap("Arrow2");  // a fifth press: no sound, no tilt, not recorded
    EXPECT_TRUE(Played().empty());
    EXPECT_FLOAT_EQ(Tilt(), 0);
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"answer"});
    Settle();  // the lock gives way to the room, where the mussel stands open
    EXPECT_EQ(OpenDetail(), "");

    Open("MusselQuest");
    Played();
    Tap("Arrow1");  // solved: silent and still
    EXPECT_TRUE(Played().empty());
    EXPECT_FLOAT_EQ(Tilt(), 0);
}

TEST_F(BeachRoom2PlayTest, ASolvedLockIgnoresItsCellsSilently) {
    UserData::SetFlag("UseItemBeautifulStone", true);
    UserData::SetFlag("BeachBoxQuestClear", true);
    for (int row = 1; row <= 4; ++row)
        UserData::SetBeachBoxQuestAnswer(row, std::vector<int>{3, 4, 1, 2}[row - 1]);
    EnterGame(2);
    Open("BoxQuest");
    EXPECT_TRUE(Shown("Panel1_3/Marker"));
    Played();
    Tap("Panel1_1");
    Tap("Panel4_4");
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(UserData::GetBeachBoxQuestAnswer(1), 3);
    EXPECT_EQ(UserData::GetBeachBoxQuestAnswer(4), 2);
    EXPECT_TRUE(Shown("Panel1_3/Marker"));
    EXPECT_FALSE(Shown("Panel1_1/Marker"));
}

// The room's own picture of the box follows the lock: closed until it is solved, then open
// (and the box still takes taps to look closer).
TEST_F(BeachRoom2PlayTest, TheRoomShowsTheBoxOpenOnceItsLockIsSolved) {
    for (const bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "solved" : "locked");
        UserData::SetFlag("BeachBoxQuestClear", solved);
        EnterGame(2);
        Node* box = N("Box");
        ASSERT_TRUE(box && box->sprite());
        EXPECT_EQ(box->sprite()->name, solved ? "Room2_BoxOpen" : "Room2_Box");
        Wait(1.0);
        Tap("Box");
        Settle();
        EXPECT_EQ(OpenDetail(), "Detail_Box");
    }
}

// The close-up's drawn buttons answer a press like every button: darker while held.
TEST_F(BeachRoom2PlayTest, OkAndCloseDarkenWhileHeld) {
    UserData::SetFlag("UseItemBeautifulStone", true);
    EnterGame(2);
    Open("BoxQuest");
    for (const char* name : {"ButtonOK", "ButtonBatsu"}) {
        SCOPED_TRACE(name);
        Node* button = N(name);
        ASSERT_TRUE(button);
        const Vec2 at = *InputSystem::ScreenCenter(*button);
        engine.input().Queue({PointerAction::Type::Down, at});
        Frames(1);
        EXPECT_NEAR(button->color().r, 0.7f, 1e-5);
        EXPECT_EQ(button->color().a, 1);
        engine.input().Queue({PointerAction::Type::Up, Vec2{at.x - 300, at.y}});  // elsewhere
        Frames(1);
        EXPECT_EQ(button->color().r, 1);
    }
    EXPECT_EQ(OpenDetail(), "Detail_BoxQuest") << "no click: released off the buttons";
}

TEST_F(BeachRoom2PlayTest, TheWrongItemChangesNothingAndMakesNoSound) {
    struct Case {
        const char* closeUp;
        const char* hotspot;
        const char* flag;    // the use it would have made
        const char* before;  // a flag that must already be set, or ""
    };
    const std::vector<Case> cases = {
        {"BoxQuest", "BaseCollider", "UseItemBeautifulStone", ""},
        {"SignBoard", "Arrow", "UseItemPaper", ""},
        {"SignBoard", "HoleCollider", "UseItemShovel", "UseItemPaper"},
        {"Ship", "HoleCollider", "UseItemLantern_ShipHole", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closeUp) + " " + c.hotspot);
        UserData::DeleteAll();
        if (*c.before) UserData::SetFlag(c.before, true);
        EnterGame(2);
        gm().GetItem(18, false);  // the unlit lantern fits nowhere here
        Open(c.closeUp);
        Select(18);
        Played();
        Tap(c.hotspot);
        Frames(2);
        EXPECT_FALSE(UserData::GetFlag(c.flag));
        EXPECT_TRUE(BagHolds(18));
        EXPECT_EQ(UserData::selectedItem, 0);  // refused: put down
        EXPECT_TRUE(Played().empty());
        EXPECT_TRUE(Shown(c.hotspot));
        Restart();
    }
}

TEST_F(BeachRoom2PlayTest, WhatWantsSomethingFirstSaysSoWhenTappedEmptyHanded) {
    struct Case {
        const char* closeUp;
        const char* before;  // a flag that must already be set, or ""
        const char* hotspot;
        const char* moving;
        const char* bubble;  // the picture of what it wants
    };
    const std::vector<Case> cases = {
        {"SignBoard", "", "Arrow", "Detail_SignBoard(Clone)/Arrow", "PaperFukidashi"},
        {"SignBoard", "UseItemPaper", "HoleCollider", "Detail_SignBoard(Clone)/HoleCollider",
         "ShovelFukidashi"},
        {"Ship", "", "HoleCollider", "Detail_Ship(Clone)/HoleCollider", "LanternFukidashi"},
        {"BoxQuest", "", "BaseCollider", "Detail_BoxQuest(Clone)/BaseCollider", "StoneFukidashi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closeUp) + " " + c.hotspot);
        UserData::DeleteAll();
        if (*c.before) UserData::SetFlag(c.before, true);
        EnterGame(2);
        Open(c.closeUp);
        ExpectStirs(c.hotspot, c.moving, c.bubble);
        Restart();
    }
}

TEST_F(BeachRoom2PlayTest, TheSignHasAllItWantsOnceThePaperIsOn) {
    UserData::SetFlag("UseItemPaper", true);
    EnterGame(2);
    Open("SignBoard");
    Played();
    Tap("Arrow");
    Wait(0.2);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(Shown("PaperFukidashi"));
}

TEST_F(BeachRoom2PlayTest, TheLanternFadesTheHoleInSilentlyAndStaysSelected) {
    EnterGame(2);
    gm().GetItem(19, false);
    Open("Ship");
    Select(19);
    Played();
    Tap("HoleCollider");
    Wait(0.5);  // halfway through the fade
    for (const char* path : {"Detail_Ship(Clone)/Hole", "Hole/Cheese"}) {
        SCOPED_TRACE(path);
        EXPECT_GT(ColourOf(path).a, 0);
        EXPECT_LT(ColourOf(path).a, 1);
    }
    Wait(0.7);
    EXPECT_FALSE(Shown("Detail_Ship(Clone)/HoleCollider"));
    EXPECT_EQ(ColourOf("Detail_Ship(Clone)/Hole"), Color::White());
    EXPECT_EQ(ColourOf("Hole/Cheese"), Color::White());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(UserData::selectedItem, 19);
    EXPECT_TRUE(BagHolds(19));

    // Built again, the hole shows lit at once.
    Tap("ButtonBatsu");
    Settle();
    Open("Ship");
    EXPECT_EQ(ColourOf("Detail_Ship(Clone)/Hole"), Color::White());
    EXPECT_EQ(ColourOf("Hole/Cheese"), Color::White());
}

TEST_F(BeachRoom2PlayTest, AFullBagLeavesTheShellSilentlyOnTheSand) {
    EnterGame(2);
    FillBag();
    Played();
    Tap("Room2(Clone)/Shine");
    EXPECT_TRUE(PopupOpen("Popup_ItemMax"));
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(UserData::GetFlag("GetItemShell"));
    EXPECT_TRUE(Shown("Room2(Clone)/Shine"));
}

}  // namespace
}  // namespace star::test
