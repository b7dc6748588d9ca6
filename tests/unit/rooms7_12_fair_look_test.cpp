// Rooms 7 to 12 as a first-time player sees them: every view draws the island as it is (a
// solved lock, a taken thing, a placed thing) at once, and a thing that needs an item says so
// when tapped empty-handed (a shake, "hazure", and the bubble of what it needs).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "game/island/wants_first.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;

class RoomsFairLookTest : public IslandTest {
  protected:
    std::string SpriteOf(std::string_view path) {
        Node* n = N(path);
        if (!n || !n->sprite()) return "";
        const std::string& r = n->sprite()->resource;
        return r.substr(r.rfind('/') + 1);
    }
    void Show(int room, const std::string& closeUp, const std::vector<const char*>& flags) {
        UserData::DeleteAll();
        for (const char* f : flags) UserData::SetFlag(f, true);
        EnterGame(room);
        if (!closeUp.empty()) Open(closeUp);
    }
};

// The pictures before a lock is solved and between its steps; the solved ones are rows of
// island_solved_states_test.cpp.
TEST_F(RoomsFairLookTest, EachViewShowsTheStateItIsIn) {
    struct Case {
        int room;
        const char* closeUp;  // "" for the room itself
        std::vector<const char*> flags;
        const char* node;
        const char* sprite;  // the picture it shows
    };
    const std::vector<Case> cases = {
        {7, "", {"UseItemStone_Fence"}, "Fence2", "Room7_Fence2"},
        {7, "", {}, "MushRoom", "Room7_MushRoom"},
        {8, "", {"UseItemLantern_Dark"}, "StatueFrog", "Room8_StatueFrog"},
        {8,
         "",
         {"UseItemLantern_Dark", "StatueFrogQuestClear"},
         "StatueFrog",
         "Room8_StatueFrogOpen"},
        {10, "", {}, "PillarCollider", "Room10_Pillar"},
        {11, "", {"OnClickWallHoleDoor"}, "LeftWall2", "Room11_LeftWall2"},
        {11, "", {}, "RightWall", "Room11_RightWall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.closeUp + " " + c.node + " " + c.sprite);
        Show(c.room, c.closeUp, c.flags);
        EXPECT_EQ(SpriteOf(c.node), c.sprite);
        Restart();
    }
}

TEST_F(RoomsFairLookTest, TheStandShowsItsStarBallsFromTheRoom) {
    Show(9, "", {"UseItemStarBall1", "UseItemStarBall3"});
    EXPECT_TRUE(Shown("StandSeed1"));
    EXPECT_FALSE(Shown("StandSeed2"));
    EXPECT_TRUE(Shown("StandSeed3"));
}

TEST_F(RoomsFairLookTest, AFlowerOfTheLockTakesTapsOnItsPetalsToo) {
    Show(7, "BigFlowerQuest", {"UseItemBoard1"});
    for (int k = 1; k <= 8; ++k) Tap("Panel1_" + std::to_string(k));  // each petal once
    EXPECT_EQ(UserData::GetBigFlowerQuestAnswer(1), 8);
    Tap("Center1");  // the centre still empties a full flower
    EXPECT_EQ(UserData::GetBigFlowerQuestAnswer(1), 0);
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(UserData::GetBigFlowerQuestAnswer(n), 0) << n;
}

TEST_F(RoomsFairLookTest, NothingSparklesThatCannotBeTakenYet) {
    Show(8, "Prison", {"UseItemLantern_Dark"});
    EXPECT_TRUE(Shown("Child"));
    EXPECT_FALSE(Shown("ChildShine"));  // behind the locked door
    Restart();
    Show(8, "Prison", {"UseItemLantern_Dark", "PrisonQuestClear"});
    EXPECT_TRUE(Shown("ChildShine"));
}

TEST_F(RoomsFairLookTest, AThingThatNeedsAnItemSaysSoWhenTappedEmptyHanded) {
    struct Case {
        int room;
        const char* closeUp;
        std::vector<const char*> flags;
        const char* tap;
        const char* shakes;  // "" when nothing of it is drawn to shake
        const char* bubble;  // "" when its own bubble already shows what it wants
        float below = 0;     // tap this far below the centre (reference pixels), off a part
    };
    const std::vector<Case> cases = {
        {7, "", {}, "Flower1", "Bridge1", "BridgeFukidashi"},  // the gap wants a board
        {7, "", {}, "Bridge1", "Bridge1", "BridgeFukidashi"},
        {7, "", {"RightWallQuestClear"}, "Raccoon1", "Raccoon1", ""},
        {7, "", {}, "FrogPond1", "FrogPond1", ""},  // lurking until the flower opens
        {7, "Fence", {}, "Board1", "Board1", "StoneFukidashi"},
        {7, "Fence", {}, "RedBall", "RedBall", "NetFukidashi"},
        {8,
         "Monument",
         {"UseItemLantern_Dark"},
         "Detail_Monument(Clone)/Ivy",
         "Detail_Monument(Clone)/Ivy",
         "StoneFukidashi"},
        {8,
         "Monument",
         {"UseItemLantern_Dark", "UseItemStone_Monument"},
         "DiaCollider",
         "",
         "CrystalFukidashi"},
        {9, "", {}, "Jellyfish", "Jellyfish", ""},
        {9,
         "StandStar",
         {"UseItemStarBall2"},
         "Detail_StandStar(Clone)/Base",
         "Detail_StandStar(Clone)/Base",
         ""},
        {10, "", {}, "Mouse", "Mouse", ""},
        {10, "Door", {}, "GearCollider", "GearCollider", ""},
        {10, "Ivy", {}, "Detail_Ivy(Clone)/Ivy", "Detail_Ivy(Clone)/Ivy", "StoneFukidashi"},
        // The barrel's body, below its face (the lock): locked, it rattles.
        {10,
         "Ivy",
         {"UseItemStone_Ivy"},
         "Detail_Ivy(Clone)/Barrel",
         "Detail_Ivy(Clone)/Barrel",
         "",
         130},
        {10, "Pillar", {}, "HoleCollider", "Hole", ""},
        {11, "RightWallQuest", {}, "DiaHoleCollider", "DiaHoleCollider", ""},
        {12, "", {}, "CatDark", "CatDark", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.closeUp + " " + c.tap);
        Show(c.room, c.closeUp, c.flags);
        Node* shaken = *c.shakes ? N(c.shakes) : nullptr;
        const Vec3 rest = shaken ? shaken->position() : Vec3{};
        if (*c.bubble) {
            EXPECT_FALSE(Shown(c.bubble));
        }
        Played();
        if (c.below == 0) {
            Tap(c.tap);
        } else {
            Node* at = N(c.tap);
            ASSERT_TRUE(at) << "nothing to tap: " << c.tap;
            const Vec2 centre = *InputSystem::ScreenCenter(*at);
            engine.input().QueueClick({centre.x, centre.y + c.below});
            Frames(4);
        }
        EXPECT_EQ(OpenDetail(), *c.closeUp ? "Detail_" + std::string(c.closeUp) : "");
        EXPECT_EQ(Played(), std::vector<std::string>{"hazure"});
        Wait(0.1);
        if (shaken) {
            EXPECT_NE(shaken->position().x, rest.x);
        }
        if (*c.bubble) {
            EXPECT_TRUE(Shown(c.bubble));
        }
        // Seen half a second later by a muted player; gone again once read.
        Wait(0.4);
        if (*c.bubble) {
            EXPECT_TRUE(Shown(c.bubble));
        }
        Wait(game::WantsFirst::bubbleSeconds);
        if (*c.bubble) {
            EXPECT_FALSE(Shown(c.bubble));
        }
        if (shaken) {
            EXPECT_EQ(shaken->position().x, rest.x);
        }
        Restart();
    }
}

TEST_F(RoomsFairLookTest, TheLitBlueCrystalShowsItsDigitInTheDiamondPlace) {
    Show(8, "Monument", {"UseItemLantern_Dark", "UseItemStone_Monument"});
    gm().GetItem(28, false);
    Node* blue = engine.tree().Find("PanelBlue2");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->color().a, 0);
    Select(28);
    Played();
    Tap("DiaCollider");
    EXPECT_EQ(Played(), std::vector<std::string>{"doorbell"});
    Wait(1.2);
    EXPECT_EQ(blue->color().a, 1);
    EXPECT_TRUE(BagHolds(28));  // it is still wanted in the ruins
    EXPECT_TRUE(UserData::GetFlag("UseItemCrystal_Monument"));
    Tap("ButtonBatsu");
    Settle();
    Open("Monument");
    EXPECT_EQ(engine.tree().Find("PanelBlue2")->color().a, 1);
}

TEST_F(RoomsFairLookTest, EitherWoodenBoardBridgesThePond) {
    for (int board : {21, 23}) {
        SCOPED_TRACE(board);
        Show(7, "", {});
        gm().GetItem(board, false);
        Select(board);
        Tap("Bridge1");
        EXPECT_TRUE(UserData::GetFlag("UseItemBoard1"));
        EXPECT_FALSE(BagHolds(board));
        EXPECT_TRUE(Shown("Bridge2"));
        Restart();
    }
}

}  // namespace
}  // namespace star::test
