// Room 3 played on the game's own templates, for what a scenario script cannot see: which
// sounds did not play, the grey of a stump-box pick, the totem faces drawn, and the pickaxe's
// fall frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "game/island/room3/detail_stump_box_quest_controller.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::DetailStumpBoxQuestController;
using game::UserData;
using Sounds = std::vector<std::string>;

constexpr Vec3 kFallen{0, -410, -18};

class Room3PlayTest : public IslandTest {
  protected:
    Color Tint(int colour, int button) {
        return N(DetailStumpBoxQuestController::ButtonName(colour, button))->color();
    }
    // Every button white but the picks of `picks` (button per colour, 0 = none), grey.
    void ExpectPicks(const std::vector<int>& picks) {
        for (int c = 1; c <= 4; ++c)
            for (int b = 1; b <= 2; ++b) {
                SCOPED_TRACE("Button" + std::to_string(c) + "_" + std::to_string(b));
                EXPECT_EQ(Tint(c, b), picks[c - 1] == b ? DetailStumpBoxQuestController::kChosen
                                                        : Color::White());
            }
    }
    std::string PanelSprite(int n) {
        Node* panel = N("Panel" + std::to_string(n));
        return panel && panel->sprite() ? panel->sprite()->name : "";
    }
    Vec3 IceAxe() { return engine.tree().Find("Room3(Clone)/TotemPole/IceAxe")->position(); }
    // Runs frames until the pickaxe leaves the bird's beak (at most two seconds).
    bool FallBegins() {
        const float beak = IceAxe().y;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            if (IceAxe().y != beak) return true;
        }
        return false;
    }
};

TEST_F(Room3PlayTest, AStumpBoxPickIsGreyAndFixedUntilAWrongAnswerWhitensThemAll) {
    EnterGame(3);
    Open("StumpBoxQuest");
    ExpectPicks({0, 0, 0, 0});
    Played();

    Tap("Button1_2");
    Tap("Button1_1");  // red has its pick: silent, unchanged
    Tap("Button3_2");
    EXPECT_EQ(Played(), Sounds(2, "tap"));
    ExpectPicks({2, 0, 2, 0});

    Wait(1.0);
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"hazure"});
    ExpectPicks({0, 0, 0, 0});

    // A fresh choice after the reset is taken again.
    Tap("Button1_1");
    Tap("Button2_1");
    Tap("Button3_2");
    Tap("Button4_2");
    Wait(1.0);
    Tap("ButtonOK");
    EXPECT_EQ(Played(), (Sounds{"tap", "tap", "tap", "tap", "answer"}));
    EXPECT_TRUE(UserData::GetFlag("StumpBoxQuestClear"));
    ExpectPicks({1, 1, 2, 2});  // the tints stay

    Tap("Button1_2");  // solved: silent
    Tap("Button4_1");
    EXPECT_TRUE(Played().empty());
    ExpectPicks({1, 1, 2, 2});
}

TEST_F(Room3PlayTest, TheStumpBoxForgetsItsPicksWhenItCloses) {
    EnterGame(3);
    Open("StumpBoxQuest");
    Tap("Button1_2");
    Tap("Button2_2");
    ExpectPicks({2, 2, 0, 0});
    Tap("ButtonBatsu");  // back to the stump
    Settle();
    EXPECT_EQ(OpenDetail(), "Detail_Stump");
    Open("StumpBoxQuest");
    ExpectPicks({0, 0, 0, 0});
    Played();
    Tap("Button1_1");  // red takes a pick again
    EXPECT_EQ(Played(), Sounds{"tap"});
    ExpectPicks({1, 0, 0, 0});
}

TEST_F(Room3PlayTest, TheTotemPanelsShowTheirFacesAndASolvedPoleIsSilent) {
    for (int n = 1; n <= 4; ++n)
        UserData::SetTotemPoleQuestAnswer(n, std::vector{6, 5, 2, 4}[n - 1]);
    EnterGame(3);
    Open("TotemPole");
    EXPECT_EQ(PanelSprite(1), "DetailTotemPole_Panel6");
    EXPECT_EQ(PanelSprite(2), "DetailTotemPole_Panel5");
    EXPECT_EQ(PanelSprite(3), "DetailTotemPole_Panel2");
    EXPECT_EQ(PanelSprite(4), "DetailTotemPole_Panel4");
    Tap("Panel1");  // 6 wraps to 1
    EXPECT_EQ(PanelSprite(1), "DetailTotemPole_Panel1");
    Tap("Panel1");
    Tap("Panel1");
    Tap("Panel1");
    Tap("Panel1");
    Tap("Panel1");
    EXPECT_EQ(PanelSprite(1), "DetailTotemPole_Panel6");
    Wait(1.0);
    Tap("ButtonOK");
    EXPECT_TRUE(UserData::GetFlag("TotemPoleQuestClear"));
    Settle();  // the pole gives way to the room, where it has changed
    EXPECT_EQ(OpenDetail(), "");
    Open("TotemPole");
    Played();
    Tap("Panel2");
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(PanelSprite(2), "DetailTotemPole_Panel5");
    EXPECT_EQ(UserData::GetTotemPoleQuestAnswer(2), 5);
}

TEST_F(Room3PlayTest, ThePickaxeFallsEasingInWhileTheClearingStaysOpen) {
    UserData::SetFlag("TotemPoleQuestClear", true);
    EnterGame(3);
    const Vec3 start = IceAxe();
    EXPECT_GT(start.y, 200);
    EXPECT_FALSE(UserData::isAnimation);
    // After its one-second wait the fall begins; half way through its second, in-quad has
    // gone a quarter of the way.
    ASSERT_TRUE(FallBegins());
    Frames(29);
    EXPECT_NEAR(IceAxe().y, start.y + (kFallen.y - start.y) * 0.25f, 8);
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_FALSE(UserData::GetFlag("IceAxAnimationEnd"));
    Frames(31);
    EXPECT_EQ(IceAxe(), kFallen);
    EXPECT_TRUE(UserData::GetFlag("IceAxAnimationEnd"));

    // Built again: on the ground at once, and no second fall.
    gm().ChangeRoom(3);
    Settle();
    EXPECT_EQ(IceAxe(), kFallen);
    Wait(2.0);
    EXPECT_EQ(IceAxe(), kFallen);
}

TEST_F(Room3PlayTest, ThePickaxeCanBeCaughtMidFall) {
    UserData::SetFlag("TotemPoleQuestClear", true);
    EnterGame(3);
    ASSERT_TRUE(FallBegins());
    Frames(10);
    Played();
    Tap("Room3(Clone)/TotemPole/IceAxe");
    EXPECT_EQ(Played(), Sounds{"item_get"});
    EXPECT_TRUE(UserData::GetFlag("GetItemIceAx"));
    EXPECT_TRUE(BagHolds(17));
    EXPECT_FALSE(Shown("Room3(Clone)/TotemPole/IceAxe"));
    Wait(1.5);  // the fall still ends, and the pickaxe stays taken
    EXPECT_TRUE(UserData::GetFlag("IceAxAnimationEnd"));
    EXPECT_FALSE(Shown("Room3(Clone)/TotemPole/IceAxe"));
}

TEST_F(Room3PlayTest, WhatTheClearingDoesNotWantMakesNoSound) {
    struct Case {
        const char* closeUp;  // "" for the room
        const char* hotspot;
        int item;          // selected, 0 for none
        const char* flag;  // must stay unset
    };
    const std::vector<Case> cases = {
        {"", "IceAxe", 0, "GetItemIceAx"},  // the puzzle is not solved
        {"", "RaccoonDogCollider", 0, "UseItemBeetle1"},
        {"", "RaccoonDogCollider", 12, "UseItemBeetle1"},
        {"Beetle", "BeetleCollider", 6, "UseItemHoney"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closeUp) + " " + c.hotspot);
        UserData::DeleteAll();
        UserData::SetFlag("GetItemBeetle1", true);
        EnterGame(3);
        if (c.item) gm().GetItem(c.item, false);
        if (*c.closeUp) Open(c.closeUp);
        if (c.item) Select(c.item);
        Played();
        Tap(c.hotspot);
        Frames(2);
        EXPECT_FALSE(UserData::GetFlag(c.flag));
        EXPECT_EQ(UserData::GetInt("BeetleUseCount"), 0);
        EXPECT_TRUE(Played().empty());
        if (c.item) {
            EXPECT_TRUE(BagHolds(c.item));
        }
        Restart();
    }
}

TEST_F(Room3PlayTest, WhatNeedsSomethingFirstStirsWhenTappedAndSettlesBack) {
    UserData::SetFlag("GetItemBeetle1", true);
    EnterGame(3);
    // The totem pole is not solved: the bird holds on, quietly.
    ExpectStirs("IceAxe", "Room3(Clone)/TotemPole/IceAxe", "", "");
    EXPECT_FALSE(UserData::GetFlag("GetItemIceAx"));
    // No beetle yet: the right-hand raccoon dog, whose turn it is, fidgets without a sound.
    ExpectStirs("RaccoonDogCollider", "Room3(Clone)/RaccoonDogRight1", "", "");
    Open("Beetle");
    ExpectStirs("BeetleCollider", "Detail_Beetle(Clone)/BeetleCollider", "BeetleFukidashi",
                "pyoko");
    EXPECT_FALSE(UserData::GetFlag("UseItemHoney"));
    gm().HideDetail();
    Settle();
    // One beetle given: now the left-hand one waits.
    UserData::SetInt("BeetleUseCount", 1);
    EnterGame(3);
    ExpectStirs("RaccoonDogCollider", "Room3(Clone)/RaccoonDogLeft1", "", "");
    EXPECT_EQ(UserData::GetInt("BeetleUseCount"), 1);
}

TEST_F(Room3PlayTest, ADamagedBeetleCountReadsAsNoBeetleGiven) {
    UserData::SetInt("BeetleUseCount", 7);
    EnterGame(3);
    EXPECT_TRUE(Shown("RaccoonDogLeft1"));
    EXPECT_TRUE(Shown("RaccoonDogRight1"));
    EXPECT_TRUE(Shown("RaccoonDogFukidashi"));
    EXPECT_TRUE(Shown("RaccoonDogCollider"));
    EXPECT_FALSE(Shown("Steam"));
    // Both beetles still lead to the net.
    gm().GetItem(6, false);
    gm().GetItem(13, false);
    Select(6);
    Tap("RaccoonDogCollider");
    Wait(1.0);  // the hotspot's one-second block
    Select(13);
    Tap("RaccoonDogCollider");
    EXPECT_EQ(UserData::GetInt("BeetleUseCount"), 2);
    EXPECT_TRUE(Shown("RaccoonDogShine"));
}

}  // namespace
}  // namespace star::test
