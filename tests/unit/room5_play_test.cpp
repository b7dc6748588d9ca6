// Room 5 played on the game's own templates, for what a scenario script cannot see: the
// timing of the bear's fade and what it blocks, the path marker's colour, and how the stele's
// dials turn (how far, which way, how quick taps add up) and read a damaged save.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/island/island_map.h"
#include "game/island/room5/detail_statue_controller.h"
#include "game/register.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::DetailStatueController;
using game::UserData;
using Sounds = std::vector<std::string>;

// An angle as the player sees it: 0 up to 360, whatever turns it took to get there.
float Seen(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

class Room5PlayTest : public IslandTest {
  protected:
    Node* Any(std::string_view path) { return engine.tree().Find(path); }
    float Alpha(std::string_view path) { return Any(path)->color().a; }
    float DialAngle(int n) { return N("Dial" + std::to_string(n))->rotation().z; }

    void GiveTheAcorn() {
        EnterGame(5);
        gm().GetItem(10, false);
        Select(10);
        Played();
        Tap("Bear1");
    }
};

TEST_F(Room5PlayTest, TheBearFadesForTwoSecondsWhileTheRoomAndItsArrowsWait) {
    GiveTheAcorn();
    EXPECT_EQ(Played(), Sounds{"animal"});
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_TRUE(Shown("Bear2"));
    EXPECT_FALSE(Shown("Bear1"));
    EXPECT_FALSE(Shown("BearFukidashi"));
    EXPECT_FLOAT_EQ(Alpha("Bear2"), 1);  // a second of the happy bear first
    Wait(0.9);
    EXPECT_FLOAT_EQ(Alpha("Bear2"), 1);
    Wait(0.5);
    EXPECT_GT(Alpha("Bear2"), 0);
    EXPECT_LT(Alpha("Bear2"), 1);

    // Meanwhile no arrow, no hotspot, no hint button answers.
    gm().OnClickLeftButton();
    gm().OnClickRightButton();
    gm().OnClickHintButton();
    Tap("Statue");
    Frames(2);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(UserData::nowRoomNumber, 5);
    EXPECT_EQ(OpenDetail(), "");
    EXPECT_FALSE(UserData::GetFlag("BearDelete"));

    Wait(0.6);
    EXPECT_FLOAT_EQ(Alpha("Bear2"), 0);
    EXPECT_TRUE(UserData::GetFlag("BearDelete"));
    EXPECT_FALSE(UserData::isAnimation);
    Wait(1.1);
    Tap("Statue");
    Settle();
    EXPECT_EQ(OpenDetail(), "Detail_Statue");
}

TEST_F(Room5PlayTest, ThePathMarkerFadesInAndIsOpaqueWhenTheRoomIsBuiltAgain) {
    // The marker leads to room 7; until that room is built the way is not shown at all.
    const bool pondBuilt = game::GameManager::HasRoom(7);
    EnterGame(5);
    EXPECT_FLOAT_EQ(Alpha("Room5(Clone)/Arrow"), 0);
    EXPECT_FALSE(Shown("Room5(Clone)/Arrow"));
    Restart();
    GiveTheAcorn();
    Wait(2.6);
    EXPECT_GT(Alpha("Room5(Clone)/Arrow"), 0);
    EXPECT_LT(Alpha("Room5(Clone)/Arrow"), 1);
    Wait(1.0);
    EXPECT_FLOAT_EQ(Alpha("Room5(Clone)/Arrow"), 1);
    EXPECT_EQ(Shown("Room5(Clone)/Arrow"), pondBuilt);

    Restart();
    EnterGame(5);
    EXPECT_EQ(Any("Room5(Clone)/Arrow")->color(), Color::White());
    EXPECT_EQ(Shown("Room5(Clone)/Arrow"), pondBuilt);
    EXPECT_FALSE(Shown("Room5(Clone)/Bear1"));
    EXPECT_FALSE(Shown("Room5(Clone)/Bear2"));
}

TEST_F(Room5PlayTest, ADialTurnsAnEighthClockwiseInHalfASecond) {
    EnterGame(5);
    Open("Statue");
    EXPECT_FLOAT_EQ(DialAngle(1), -135);  // the first opening shows the start at once
    Played();
    Tap("Dial1");
    EXPECT_EQ(Played(), Sounds{"tap"});
    Wait(0.2);
    EXPECT_LT(DialAngle(1), -135);
    EXPECT_GT(DialAngle(1), -180);
    Wait(0.3);
    EXPECT_FLOAT_EQ(DialAngle(1), -180);
    EXPECT_EQ(UserData::GetStatueQuestAnswer(1), 1);
    EXPECT_EQ(UserData::GetStatueQuestTapCount(1), 5);
}

TEST_F(Room5PlayTest, QuickTapsKeepTurningTheSameWayAndSixteenComeBackToTheStart) {
    EnterGame(5);
    Open("Statue");
    // Dial 2 starts at step 2 (-45); sixteen taps as quick as the click guard lets them (four
    // frames apart), each long before a turn ends: the dial must never turn back, however
    // far behind it falls, and twice round it ends where it began.
    float turned = 0;
    float last = DialAngle(2);
    // Frame by frame, so no step comes near half a turn and each one's way is plain.
    const auto measure = [&](int tap) {
        const float now = DialAngle(2);
        float step = Seen(now) - Seen(last);
        if (step > 180) step -= 360;
        if (step < -180) step += 360;
        EXPECT_LE(step, 0.01f) << "after tap " << tap;
        turned += step;
        last = now;
    };
    for (int tap = 1; tap <= 16; ++tap) {
        Click(*N("Dial2"));  // one frame
        measure(tap);
        for (int f = 0; f < 3; ++f) {
            Frames(1);
            measure(tap);
        }
    }
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        measure(16);
    }
    EXPECT_NEAR(turned, -720, 0.01f);
    EXPECT_FLOAT_EQ(DialAngle(2), -45);
    EXPECT_EQ(UserData::GetStatueQuestAnswer(2), 2);
    EXPECT_EQ(UserData::GetStatueQuestTapCount(2), 2);
}

TEST_F(Room5PlayTest, AWrongAnswerTurnsEveryDialBackTheShortWay) {
    EnterGame(5);
    Open("Statue");
    Taps("Dial5", 3);  // -135 → -270
    Wait(0.6);
    EXPECT_FLOAT_EQ(DialAngle(5), -270);
    Played();
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"hazure"});
    Wait(0.2);
    // Back to -135 the short way: through -225, not round by -315.
    EXPECT_GT(DialAngle(5), -270);
    EXPECT_LT(DialAngle(5), -135);
    Wait(0.4);
    const float start[] = {-135, -45, -90, -45, -135};
    for (int n = 1; n <= 5; ++n) EXPECT_FLOAT_EQ(DialAngle(n), start[n - 1]) << n;
    EXPECT_EQ(UserData::GetStatueQuestAnswer(5), 4);
    EXPECT_EQ(UserData::GetStatueQuestTapCount(5), 4);
}

TEST_F(Room5PlayTest, ADamagedDialStartsOverWhileTheOthersKeepTheirPlaces) {
    struct Case {
        int value, count;
    };
    // A value its bar cannot show, a step off the dial, a value that needs another step.
    for (const Case& bad : {Case{7, 3}, Case{3, 9}, Case{2, 3}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(bad.value) + " at " + std::to_string(bad.count));
        UserData::DeleteAll();
        for (int n = 1; n <= 5; ++n) {
            UserData::SetStatueQuestAnswer(n, 1);
            UserData::SetStatueQuestTapCount(n, 5);
        }
        UserData::SetStatueQuestAnswer(3, bad.value);
        UserData::SetStatueQuestTapCount(3, bad.count);
        EnterGame(5);
        Open("Statue");
        EXPECT_FLOAT_EQ(DialAngle(3), -90);
        EXPECT_EQ(UserData::GetStatueQuestAnswer(3), 3);
        EXPECT_EQ(UserData::GetStatueQuestTapCount(3), 3);
        EXPECT_FLOAT_EQ(DialAngle(1), -180);
        EXPECT_EQ(UserData::GetStatueQuestAnswer(1), 1);
        Restart();
    }
}

TEST_F(Room5PlayTest, RefusedStepsChangeNothingAndMakeNoSound) {
    struct Case {
        const char* name;
        std::vector<const char*> flags;  // set before entering
        int item;                        // in the bag and selected first (0: none)
        bool fullBag;
        const char* closeUp;  // "" for the room
        const char* hotspot;
        const char* unset;  // the flag the tap must not set
    };
    const std::vector<Case> cases = {
        {"the wrong item for the bear", {}, 23, false, "", "Bear1", "UseItemAcorn"},
        {"the board with a full bag",
         {"GetItemFrogChild", "OnClickSquirrel"},
         0,
         true,
         "",
         "Shine",
         "GetItemBoard2"},
        {"the shovel with a full bag",
         {"StatueQuestClear"},
         0,
         true,
         "Statue",
         "Shovel",
         "GetItemShovel"},
        {"a dial of the solved stele", {"StatueQuestClear"}, 0, false, "Statue", "Dial1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::DeleteAll();
        for (const char* flag : c.flags) UserData::SetFlag(flag, true);
        EnterGame(5);
        if (c.item) gm().GetItem(c.item, false);
        if (c.fullBag) FillBag();
        if (*c.closeUp) Open(c.closeUp);
        if (c.item) Select(c.item);
        const int dial = UserData::GetStatueQuestTapCount(1);
        Played();
        Tap(c.hotspot);
        Frames(2);
        EXPECT_TRUE(Played().empty());
        EXPECT_TRUE(Shown(c.hotspot));
        if (*c.unset) {
            EXPECT_FALSE(UserData::GetFlag(c.unset));
        }
        EXPECT_EQ(PopupOpen("Popup_ItemMax"), c.fullBag);
        EXPECT_EQ(UserData::GetStatueQuestTapCount(1), dial);
        if (c.item) {
            EXPECT_TRUE(BagHolds(c.item));
        }
        Restart();
    }
}

TEST_F(Room5PlayTest, TheDriversWayInLeadsIntoRoom5AndRefusesRoomsThatAreNotThere) {
    // Scenarios enter room 5 with "goto 5" while room 3 is not built.
    const GameHooks hooks = game::MakeGameHooks();
    EXPECT_THAT(hooks.enterRoom(5), ::testing::HasSubstr("needs the game screen"));
    EnterGame(2);
    const std::string none = std::to_string(game::IslandMap::NoSuchRoom());
    EXPECT_THAT(hooks.enterRoom(game::IslandMap::NoSuchRoom()),
                ::testing::HasSubstr("room " + none + " is not on the island"));
    EXPECT_EQ(UserData::nowRoomNumber, 2);
    EXPECT_EQ(hooks.enterRoom(5), "");
    Settle();
    EXPECT_EQ(UserData::nowRoomNumber, 5);
    EXPECT_TRUE(Shown("Room5(Clone)/Bear1"));
}

}  // namespace
}  // namespace star::test
