// Every solved state of the island, drawn as it is: for each stage of the whole-island walk
// (tests/scenarios/island/whole_game.walk), the rooms and close-ups that show what the stage
// changed show the solved picture, and none of them the unsolved one. The store holds the
// flags the stage leaves behind; each view is built from it as a fresh visit builds it, from
// the game's own rooms.
//
// A row per view: the stage, the stored state, the room, the close-up (none: the room
// itself), the nodes of that view that must show and those that must be there but hidden, and
// the pictures its nodes must show where a state changes a picture rather than a node.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;

// A progress flag set, or a stored counter with its value.
struct Stored {
    std::string key;
    int counter = -1;  // -1: a flag
};

// A node and the picture it shows ("Room7_Fence3").
struct Picture {
    std::string node;
    std::string sprite;
};

struct SolvedView {
    int stage;
    std::vector<Stored> state;
    int room;
    std::string closeUp;  // "" for the room
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<Picture> pictures{};
    std::string direction{};  // the side a close-up was entered from, where it matters
};

// clang-format off
const std::vector<SolvedView> kSolvedViews = {
    {1, {{"GetItemString"}, {"UseItemNecklace"}}, 1, "",
     {"TurtleShine"}, {"TurtleFukidashi"}},
    {2, {{"UseItemBeautifulStone"}, {"BeachBoxQuestClear"}}, 2, "",
     {"BoxBanana"}, {}, {{"Box", "Room2_BoxOpen"}}},
    {2, {{"UseItemBeautifulStone"}, {"BeachBoxQuestClear"}, {"GetItemBanana"}}, 2, "",
     {}, {"BoxBanana"}, {{"Box", "Room2_BoxOpen"}}},
    {2, {{"UseItemBeautifulStone"}, {"BeachBoxQuestClear"}}, 2, "Box",
     {"BoxOpen", "Banana"}, {"BoxClose"}},
    {2, {{"UseItemBeautifulStone"}, {"BeachBoxQuestClear"}, {"GetItemBanana"}}, 2, "Box",
     {"BoxOpen"}, {"BoxClose", "Banana"}},
    {2, {{"UseItemBanana"}, {"MonkeyDelete"}}, 4, "",
     {"Arrow"}, {"Monkey1", "Monkey2", "MonkeyFukidashi"}},
    {3, {{"StumpBoxQuestClear"}}, 3, "",
     {"StumpBoxOpen", "StumpPaper"}, {"StumpBoxClose"}},
    {3, {{"StumpBoxQuestClear"}, {"GetItemPaper"}}, 3, "",
     {"StumpBoxOpen"}, {"StumpBoxClose", "StumpPaper"}},
    {3, {{"StumpBoxQuestClear"}}, 3, "Stump",
     {"BoxOpen", "Paper"}, {"BoxClose"}},
    {3, {{"StumpBoxQuestClear"}, {"GetItemPaper"}}, 3, "Stump",
     {"BoxOpen"}, {"BoxClose", "Paper"}},
    {3, {{"StumpBoxQuestClear"}}, 5, "",
     {}, {"Chameleons"}},
    {4, {{"StatueQuestClear"}}, 5, "",
     {"StatueDrawer", "StatueShovel"}, {}},
    {4, {{"StatueQuestClear"}, {"GetItemShovel"}}, 5, "",
     {"StatueDrawer"}, {"StatueShovel"}},
    {4, {{"StatueQuestClear"}}, 5, "Statue",
     {"OpenBase", "Shovel"}, {"CloseBase", "ButtonOK"}},
    {5, {{"UseItemPaper"}, {"UseItemShovel"}}, 2, "",
     {"Paper", "Hole"}, {}},
    {6, {{"MushRoomDoorQuestClear"}}, 7, "",
     {}, {}, {{"MushRoom", "Room7_MushRoomOpen"}}},
    {6, {{"MushRoomDoorQuestClear"}}, 7, "MushRoomDoor",
     {"RedBall"}, {"DoorClose"}},
    {7, {{"BeetleUseCount", 1}}, 3, "",
     {"RaccoonDogRight2", "RaccoonDogLeft1", "RaccoonDogFukidashiLeft", "Steam"},
     {"RaccoonDogRight1", "RaccoonDogFukidashi"}},
    {7, {{"BeetleUseCount", 2}}, 3, "",
     {"RaccoonDogRight2", "RaccoonDogLeft2", "RaccoonDogShine"},
     {"RaccoonDogRight1", "RaccoonDogLeft1", "RaccoonDogFukidashi", "RaccoonDogFukidashiLeft",
      "Steam"}},
    {7, {{"UseItemShovelHandle"}}, 6, "",
     {"TreeDoorHandle"}, {"TreeDoorOpen"}},
    {7, {{"UseItemShovelHandle"}, {"TreeDoorOpen"}}, 6, "",
     {"TreeDoorOpen", "HoneyGlow"}, {"TreeDoorHandle"}},
    // The glow in the hollow is the extract's light: it leaves with the extract.
    {7, {{"UseItemShovelHandle"}, {"TreeDoorOpen"}, {"GetItemHoney"}}, 6, "",
     {"TreeDoorOpen"}, {"TreeDoorHandle", "HoneyGlow"}},
    // The open door is drawn with its handle; the handle of the shut one leaves with it.
    {7, {{"UseItemShovelHandle"}}, 6, "TreeDoor",
     {"DoorClose", "DoorHandle"}, {"DoorOpen"}},
    {7, {{"UseItemShovelHandle"}, {"TreeDoorOpen"}}, 6, "TreeDoor",
     {"DoorOpen", "Honey", "HoneyGlow"}, {"DoorClose", "DoorHandle"}},
    {7, {{"UseItemShovelHandle"}, {"TreeDoorOpen"}, {"GetItemHoney"}}, 6, "TreeDoor",
     {"DoorOpen"}, {"DoorClose", "Honey", "HoneyGlow"}},
    {8, {{"UseItemRedBall1"}}, 6, "",
     {"StatueEye1"}, {"StatueEye2", "StatueDoorOpen"}},
    {8, {{"UseItemRedBall1"}, {"UseItemRedBall2"}}, 6, "",
     {"StatueEye1", "StatueEye2", "StatueDoorOpen"}, {}},
    {8, {{"UseItemRedBall1"}, {"UseItemRedBall2"}}, 6, "BirdStatue",
     {"Eye1", "Eye2", "DoorOpen"}, {"DoorClose"}},
    {9, {{"TotemPoleQuestClear"}, {"IceAxAnimationEnd"}}, 3, "",
     {"TotemPoleBody2", "IceAxe"}, {"TotemPoleBody1"}},
    {9, {{"TotemPoleQuestClear"}}, 3, "TotemPole",
     {}, {"ButtonOK"}},
    {10, {{"UseItemLantern_Dark"}}, 8, "",
     {"LightMode"}, {"DarkMode"}},
    {11, {{"UseItemStone_Fence"}, {"GetItemBoard1"}}, 7, "",
     {"Fence2"}, {"Fence1"}, {{"Fence2", "Room7_Fence3"}}},
    {11, {{"UseItemStone_Fence"}, {"GetItemBoard1"}}, 7, "Fence",
     {}, {"Board1", "Board2"}},
    {11, {{"UseItemLantern_Dark"}, {"PrisonQuestClear"}}, 8, "",
     {"Prison2"}, {"Prison1"}},
    {11, {{"UseItemLantern_Dark"}, {"PrisonQuestClear"}}, 8, "Prison",
     {"Child"}, {"Fense"}},
    {12, {{"GetItemFrogChild"}, {"OnClickSquirrel"}}, 5, "",
     {"Sheep2"}, {"Sheep1", "SheepFukidashi"}},
    {12, {{"GetItemFrogChild"}, {"OnClickSquirrel"}}, 5, "Sheep",
     {"Base3", "Head2"}, {"Base1", "Base2", "Squirrel", "Head"}},
    {12, {{"UseItemLantern_Dark"}, {"UseItemBoard2"}, {"StatueFrogQuestClear"}}, 8, "",
     {}, {}, {{"StatueFrog", "Room8_StatueFrogOpen"}}},
    {12, {{"UseItemLantern_Dark"}, {"UseItemBoard2"}, {"StatueFrogQuestClear"}}, 8,
     "StatueFrogQuest",
     {"Mouth", "Medicine", "Panel1"}, {"ButtonOK", "Panel0"}},
    {13, {{"UseItemStone_Ivy"}, {"BarrelQuestClear"}}, 10, "",
     {"Barrel"}, {"Ivy"}, {{"Barrel", "Room10_BarrelOpen"}}},
    {13, {{"UseItemStone_Ivy"}, {"BarrelQuestClear"}}, 10, "Ivy",
     {"BarrelHole"}, {"BarrelCollider"}},
    {14, {{"FirstVisitRoom8"}, {"UseItemJellyfish"}}, 1, "",
     {"Jellyfish2"}, {"Jellyfish1Fukidashi"}},
    {15, {{"GetItemCrystal"}, {"ClockQuestClear"}}, 4, "",
     {"MushRoom2", "Hatch", "HatchGear"}, {"MushRoom1"}},
    {15, {{"GetItemCrystal"}, {"ClockQuestClear"}, {"GetItemGear"}}, 4, "",
     {"Hatch"}, {"HatchGear"}},
    {15, {{"GetItemCrystal"}, {"ClockQuestClear"}}, 4, "MushRoom",
     {"MushRoom2", "Hatch", "HatchGear"}, {"MushRoom1"}},
    {15, {{"GetItemCrystal"}, {"ClockQuestClear"}}, 4, "Clock",
     {"ClockOpen", "Gear"}, {"Clock1", "ButtonOK"}},
    {16, {{"UseItemGear"}, {"UseItemSpring"}}, 10, "Door",
     {"Gear", "Spring"}, {"GearCollider", "SpringCollider"}},
    {17, {{"UseItemBoard1"}, {"BigFlowerQuestClear"}, {"FrogPondAnimationEnd"}}, 7, "",
     {"Bridge2", "Flower2"}, {"Bridge1", "Flower1"}},
    {18, {{"UseItemCrystal"}}, 11, "",
     {}, {}, {{"RightWall", "Room11_RightWallCrystal"}}},
    {18, {{"UseItemCrystal"}, {"RightWallQuestClear"}}, 11, "",
     {}, {}, {{"RightWall", "Room11_RightWallOpen"}}},
    {18, {{"UseItemCrystal"}, {"RightWallQuestClear"}, {"GetItemPepper"}}, 11, "",
     {}, {}, {{"RightWall", "Room11_RightWallTaken"}}},
    {18, {{"UseItemCrystal"}, {"RightWallQuestClear"}}, 11, "WallHole",
     {"Right", "Pepper"}, {"Left"}, {}, "Right"},
    {19, {{"UseItemGear"}, {"UseItemSpring"}, {"MusselQuestClear"}}, 2, "",
     {"MusselOpen", "MusselPearl"}, {"MusselClose"}},
    {20, {{"OnClickWallHoleDoor"}, {"GetItemStonePlate"}}, 11, "",
     {"LeftWall2"}, {"LeftWall1"}, {{"LeftWall2", "Room11_LeftWall3"}}},
    {20, {{"UseItemStonePlate2"}}, 10, "",
     {}, {}, {{"PillarCollider", "Room10_PillarPlate"}}},
    {20, {{"UseItemStonePlate2"}}, 10, "Pillar",
     {"StonePlate"}, {"Hole", "HoleCollider"}},
    {21, {{"TreasureBoxQuestClear"}}, 11, "",
     {"TreasureBoxOpen", "StartSeed"}, {"TreasureBoxClose"}},
    {22, {{"UseItemStarBall1"}, {"UseItemStarBall2"}, {"UseItemStarBall3"}}, 9, "",
     {"StandSeed1", "StandSeed2", "StandSeed3"}, {}},
    {22, {{"UseItemStarBall1"}, {"UseItemStarBall2"}, {"UseItemStarBall3"}}, 9, "StandStar",
     {"StarSeed1", "StarSeed2", "StarSeed3"}, {}},
    {22, {{"UseItemStar"}}, 12, "",
     {"LightObject"}, {"DarkObject"}},
};
// clang-format on

class IslandSolvedStatesTest : public IslandTest {
  protected:
    // The game's own rooms and close-ups, not the fixture stand-ins.
    IslandSolvedStatesTest() { engine.SetAssets(FindAssetRoots(STARISLE_BINARY)); }

    // The view a row looks at: the open close-up, else the room.
    Node* View(bool closeUp) {
        Node* layer = closeUp ? gm().detail.get() : gm().room.get();
        if (layer)
            for (Node* c : layer->children())
                if (!c->IsDestroying()) return c;
        return nullptr;
    }
};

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
        Node* view = View(!v.closeUp.empty());
        ASSERT_TRUE(view);
        // Looked up in this view only: a room and its close-up share names ("Hatch").
        for (const std::string& n : v.shown) {
            Node* node = view->FindDescendant(n);
            EXPECT_TRUE(node && node->activeInHierarchy()) << n << " should show";
        }
        for (const std::string& n : v.hidden) {
            Node* node = view->FindDescendant(n);
            EXPECT_TRUE(node) << "no " << n << " in " << view->name() << " to hide";
            EXPECT_FALSE(node && node->activeInHierarchy()) << n << " should not show";
        }
        for (const Picture& p : v.pictures) {
            Node* node = view->FindDescendant(p.node);
            const std::string r = node && node->sprite() ? node->sprite()->resource : "";
            EXPECT_EQ(r.substr(r.rfind('/') + 1), p.sprite) << p.node;
        }
        Restart();
    }
}

}  // namespace
}  // namespace star::test
