// Room 10 played on the game's own templates, for what a scenario script cannot see: where
// the door's leaves and the pillar's plates stand, which pictures the plates show, which way
// the barrel's panels turn, and which sounds did not play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;
using Sounds = std::vector<std::string>;

class Room10PlayTest : public IslandTest {
  protected:
    Vec3 At(const std::string& path) { return N(path)->position(); }
    std::string Picture(int plate) {
        return N("StonePlate/Panel" + std::to_string(plate))->sprite()->name;
    }
};

TEST_F(Room10PlayTest, TheDoorSlidesOpenOnceWithoutBlockingAnything) {
    UserData::SetFlag("UseItemGear", true);
    UserData::SetFlag("UseItemSpring", true);
    EnterGame(10);  // Settle waits half a second of the 0.8 s before the leaves move
    const Vec3 left = At("Doors/DoorLeft");
    EXPECT_TRUE(UserData::GetFlag("DoorOpenAnimationEnd"));
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_FALSE(Shown("DoorCloseCollider"));
    // The doorway takes taps while the leaves still slide (once room 11 is there at all).
    EXPECT_EQ(Shown("DoorOpenCollider"), game::GameManager::HasRoom(11));
    EXPECT_LT(left.x, 0);
    EXPECT_GT(left.x, -60);

    Wait(1.2);
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_EQ(At("Doors/DoorLeft"), (Vec3{-60, 0, -10}));
    EXPECT_EQ(At("Doors/DoorRight"), (Vec3{60, 0, -10}));

    // The next showing hides the leaves and starts nothing.
    Open("Pillar");
    Tap("ButtonBatsu");
    Settle();
    EXPECT_FALSE(Shown("Doors/DoorLeft"));
    EXPECT_FALSE(Shown("Doors/DoorRight"));
}

TEST_F(Room10PlayTest, NoArrowShowsOnlyThePathMarkerLeadsBack) {
    EnterGame(10);
    EXPECT_FALSE(Shown("LeftButton"));
    EXPECT_FALSE(Shown("RightButton"));
    EXPECT_FALSE(Shown("DownButton"));
    EXPECT_EQ(Shown("Room10(Clone)/Arrow"), game::GameManager::HasRoom(6));
    EXPECT_FALSE(Shown("DoorOpenCollider"));  // shut until both slots are filled
    if (!game::GameManager::HasRoom(6)) return;
    Tap("Room10(Clone)/Arrow");
    Settle();
    EXPECT_EQ(UserData::nowRoomNumber, 6);
}

TEST_F(Room10PlayTest, ALiftedPlateStandsHigherAndDropsBackIntoItsPlaceWhenSwapped) {
    UserData::SetFlag("UseItemStonePlate2", true);
    EnterGame(10);
    Open("Pillar");
    EXPECT_EQ(Picture(1), "DetailPillar_Panel1");
    EXPECT_EQ(Picture(4), "DetailPillar_Panel4");
    Played();

    Tap("StonePlate/Panel1");
    EXPECT_EQ(At("StonePlate/Panel1"), (Vec3{-111, 152, -4}));
    Tap("StonePlate/Panel4");
    EXPECT_EQ(Played(), Sounds(2, "tap"));
    EXPECT_EQ(At("StonePlate/Panel1"), (Vec3{-111, 132, -4}));
    EXPECT_EQ(At("StonePlate/Panel4"), (Vec3{117, -96, -4}));
    EXPECT_EQ(Picture(1), "DetailPillar_Panel4");
    EXPECT_EQ(Picture(4), "DetailPillar_Panel1");

    // The lifted plate as its own partner only drops back.
    Tap("StonePlate/Panel2");
    EXPECT_EQ(At("StonePlate/Panel2"), (Vec3{117, 152, -4}));
    Tap("StonePlate/Panel2");
    EXPECT_EQ(At("StonePlate/Panel2"), (Vec3{117, 132, -4}));
    EXPECT_EQ(Picture(2), "DetailPillar_Panel2");

    // A lift does not outlive the close-up; the pictures do.
    Tap("StonePlate/Panel3");
    Tap("ButtonBatsu");
    Settle();
    Open("Pillar");
    EXPECT_EQ(At("StonePlate/Panel3"), (Vec3{-111, -96, -4}));
    EXPECT_EQ(Picture(1), "DetailPillar_Panel4");
    Played();
    Tap("StonePlate/Panel3");
    EXPECT_EQ(At("StonePlate/Panel3"), (Vec3{-111, -76, -4}));  // lifted, not swapped
}

TEST_F(Room10PlayTest, BarrelPanelsTurnAQuarterClockwisePerTapAndNotOnceSolved) {
    UserData::SetFlag("UseItemStone_Ivy", true);
    EnterGame(10);
    Open("BarrelQuest");
    const std::vector<float> turns = {-90, -180, -270, 0};
    for (float turn : turns) {
        Tap("Panel2");
        EXPECT_FLOAT_EQ(N("Panel2")->rotation().z, turn);
    }
    Tap("Panel2");
    UserData::SetFlag("BarrelQuestClear", true);
    Played();
    Tap("Panel2");
    EXPECT_TRUE(Played().empty());
    EXPECT_FLOAT_EQ(N("Panel2")->rotation().z, -90);
    EXPECT_EQ(UserData::GetBarrelQuestAnswer(2), 2);
}

}  // namespace
}  // namespace star::test
