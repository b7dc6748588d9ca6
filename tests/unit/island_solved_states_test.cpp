// Every solved state of the island, drawn as it is: for each stage of the whole-island walk
// (tests/scenarios/island/whole_game.walk), the rooms and close-ups that show what the stage
// changed show the solved picture, and none of them the unsolved one. The store holds the
// flags the stage leaves behind; each view is built from it as a fresh visit builds it.
//
// A row per view: the stage, the stored state, the room, the close-up (none: the room
// itself), and the nodes that must show and must not.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;

// A progress flag set, or a stored counter with its value.
struct Stored {
    std::string key;
    int counter = -1;  // -1: a flag
};

struct SolvedView {
    int stage;
    std::vector<Stored> state;
    int room;
    std::string closeUp;  // "" for the room
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string direction{};  // the side a close-up was entered from, where it matters
};

// clang-format off
const std::vector<SolvedView> kSolvedViews = {
    {1, {{"GetItemString"}, {"UseItemNecklace"}}, 1, "",
     {"TurtleShine"}, {"TurtleFukidashi"}},
    {2, {{"UseItemBeautifulStone"}, {"BeachBoxQuestClear"}}, 2, "Box",
     {"BoxOpen", "Banana"}, {"BoxClose"}},
    {2, {{"UseItemBeautifulStone"}, {"BeachBoxQuestClear"}, {"GetItemBanana"}}, 2, "Box",
     {"BoxOpen"}, {"BoxClose", "Banana"}},
    {2, {{"UseItemBanana"}, {"MonkeyDelete"}}, 4, "",
     {}, {"Monkey1"}},
    {3, {{"StumpBoxQuestClear"}}, 3, "Stump",
     {"BoxOpen", "Paper"}, {"BoxClose"}},
    {3, {{"StumpBoxQuestClear"}}, 5, "",
     {}, {"Chameleons"}},
    {4, {{"StatueQuestClear"}}, 5, "Statue",
     {"OpenBase", "Shovel"}, {"CloseBase", "ButtonOK"}},
    {6, {{"MushRoomDoorQuestClear"}}, 7, "MushRoomDoor",
     {"RedBall"}, {"DoorClose"}},
    {7, {{"BeetleUseCount", 1}}, 3, "",
     {"RaccoonDogRight2", "RaccoonDogLeft1", "RaccoonDogFukidashiLeft", "Steam"},
     {"RaccoonDogRight1", "RaccoonDogFukidashi"}},
    {7, {{"BeetleUseCount", 2}}, 3, "",
     {"RaccoonDogRight2", "RaccoonDogLeft2", "RaccoonDogShine"},
     {"RaccoonDogRight1", "RaccoonDogLeft1", "RaccoonDogFukidashi", "RaccoonDogFukidashiLeft",
      "Steam"}},
    {9, {{"TotemPoleQuestClear"}, {"IceAxAnimationEnd"}}, 3, "",
     {"TotemPoleBody2", "IceAxe"}, {"TotemPoleBody1"}},
    {9, {{"TotemPoleQuestClear"}}, 3, "TotemPole",
     {}, {"ButtonOK"}},
    {10, {{"UseItemLantern_Dark"}}, 8, "",
     {"LightMode"}, {"DarkMode"}},
    {11, {{"UseItemLantern_Dark"}, {"PrisonQuestClear"}}, 8, "",
     {"Prison2"}, {"Prison1"}},
    {11, {{"UseItemLantern_Dark"}, {"PrisonQuestClear"}}, 8, "Prison",
     {"Child"}, {"Fense"}},
    {12, {{"UseItemLantern_Dark"}, {"UseItemBoard2"}, {"StatueFrogQuestClear"}}, 8,
     "StatueFrogQuest",
     {"Mouth", "Medicine", "Panel1"}, {"ButtonOK", "Panel0"}},
    {13, {{"UseItemStone_Ivy"}, {"BarrelQuestClear"}}, 10, "Ivy",
     {"BarrelHole"}, {"BarrelCollider"}},
    {14, {{"FirstVisitRoom8"}, {"UseItemJellyfish"}}, 1, "",
     {"Jellyfish2"}, {"Jellyfish1Fukidashi"}},
    {15, {{"GetItemCrystal"}, {"ClockQuestClear"}}, 4, "Clock",
     {"ClockOpen", "Gear"}, {"Clock1", "ButtonOK"}},
    {16, {{"UseItemGear"}, {"UseItemSpring"}}, 10, "Door",
     {"Gear", "Spring"}, {"GearCollider", "SpringCollider"}},
    {17, {{"UseItemBoard1"}, {"BigFlowerQuestClear"}, {"FrogPondAnimationEnd"}}, 7, "",
     {"Flower2"}, {"Flower1"}},
    {18, {{"UseItemCrystal"}, {"RightWallQuestClear"}}, 11, "WallHole",
     {"Right"}, {"Left"}, "Right"},
    {19, {{"UseItemGear"}, {"UseItemSpring"}, {"MusselQuestClear"}}, 2, "",
     {"MusselOpen", "MusselPearl"}, {"MusselClose"}},
    {20, {{"UseItemStonePlate2"}}, 10, "Pillar",
     {"StonePlate"}, {"Hole", "HoleCollider"}},
    {21, {{"TreasureBoxQuestClear"}}, 11, "",
     {"TreasureBoxOpen", "StartSeed"}, {"TreasureBoxClose"}},
    {22, {{"UseItemStar"}}, 12, "",
     {"LightObject"}, {"DarkObject"}},
};
// clang-format on

class IslandSolvedStatesTest : public IslandTest {};

TEST_F(IslandSolvedStatesTest, EveryViewOfASolvedStageShowsItSolved) {
    for (const SolvedView& v : kSolvedViews) {
        SCOPED_TRACE("stage " + std::to_string(v.stage) + ", room " + std::to_string(v.room) +
                     (v.closeUp.empty() ? "" : ", close-up " + v.closeUp));
        UserData::DeleteAll();
        for (const Stored& s : v.state)
            s.counter < 0 ? UserData::SetFlag(s.key, true) : UserData::SetInt(s.key, s.counter);
        EnterGame(v.room);
        UserData::direction = v.direction;
        if (!v.closeUp.empty()) {
            Open(v.closeUp);
            ASSERT_EQ(OpenDetail(), "Detail_" + v.closeUp);
        }
        for (const std::string& n : v.shown) EXPECT_TRUE(Shown(n)) << n << " should show";
        for (const std::string& n : v.hidden) EXPECT_FALSE(Shown(n)) << n << " should not show";
        Restart();
    }
}

}  // namespace
}  // namespace star::test
