// Room 6 played on the game's own templates, for what a scenario script cannot see: the mole's
// timeline frame by frame, the ways out to rooms 8 and 10 (rooms 4, 8 and 10 are empty
// stand-ins here, so the ways show whether or not those rooms are built yet), and the uses that
// must stay silent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/island_fixture.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using game::UserData;
using Sounds = std::vector<std::string>;

class Room6PlayTest : public IslandTest {
  protected:
    Room6PlayTest() {
        // The rooms the cliff leads to, empty: only that the way is there matters here.
        for (int room : {4, 8, 10})
            stubs.Write("templates/Prefabs/Room" + std::to_string(room) + "/Room" +
                            std::to_string(room) + ".json",
                        "{\"name\": \"Room" + std::to_string(room) + "\"}");
        AssetRoots roots = FindAssetRoots(STARISLE_BINARY);
        roots.dirs.insert(roots.dirs.begin(), stubs.path().string());
        engine.SetAssets(roots);
    }
    // The mole given its pickaxe; returns with the tap's frames run (0.05 s of the timeline).
    void GiveThePickaxe() {
        UserData::SetFlag("UseItemAcorn", true);
        EnterGame(6);
        gm().GetItem(17, false);
        Select(17);
        Played();
        Tap("Mole1");
    }
    Node* Mole() { return engine.tree().Find("Mole/Mole2"); }
    TempDir stubs;
};

TEST_F(Room6PlayTest, TheMoleStrikesTheRockThreeTimesAndOpensTheCaveAt6Point3Seconds) {
    GiveThePickaxe();  // t = 0.05
    EXPECT_EQ(Played(), Sounds{"animal"});
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_FALSE(Shown("Mole1"));
    EXPECT_FALSE(Shown("MoleFukidashi"));
    EXPECT_TRUE(Shown("Mole2"));

    Wait(2.05);  // t = 2.1: at the rock, before the first swing
    EXPECT_EQ(Mole()->position(), (Vec3{-65, -410, -10}));
    EXPECT_FLOAT_EQ(Mole()->rotation().z, 0);
    Wait(0.25);  // t = 2.35: the pickaxe nearly up, the blow not yet heard
    EXPECT_LT(Mole()->rotation().z, -10);
    EXPECT_TRUE(Played().empty());
    Wait(0.1);  // t = 2.45
    EXPECT_EQ(Played(), Sounds{"ice_ax"});

    // Three swings: leaning in at 2.9 and 3.5, upright again at 3.85.
    Wait(0.45);  // t = 2.9
    EXPECT_LT(Mole()->rotation().z, -10);
    Wait(0.6);  // t = 3.5
    EXPECT_LT(Mole()->rotation().z, -10);
    Wait(0.35);  // t = 3.85
    EXPECT_FLOAT_EQ(Mole()->rotation().z, 0);
    EXPECT_EQ(N("Rock")->color().a, 1);

    Wait(0.65);  // t = 4.5: the rock crumbles
    EXPECT_GT(N("Rock")->color().a, 0);
    EXPECT_LT(N("Rock")->color().a, 1);
    Wait(0.6);  // t = 5.1
    EXPECT_EQ(N("Rock")->color().a, 0);
    EXPECT_EQ(Mole()->color().a, 1);

    Wait(1.1);  // t = 6.2: into the cave, faded out; the way in not yet open
    EXPECT_EQ(Mole()->color().a, 0);
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_FALSE(Shown("CaveCollider"));
    EXPECT_FALSE(UserData::GetFlag("MoleAnimationEnd"));
    Wait(0.15);  // t = 6.35
    EXPECT_EQ(Mole()->position(), (Vec3{80, -380, -10}));
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_TRUE(UserData::GetFlag("MoleAnimationEnd"));
    EXPECT_TRUE(Shown("CaveCollider"));
    EXPECT_TRUE(Played().empty());  // one blow is heard, not three

    Wait(1.0);  // a way just shown takes taps a moment later
    Tap("CaveCollider");
    Settle();
    EXPECT_EQ(UserData::nowRoomNumber, 8);
}

TEST_F(Room6PlayTest, WhileTheMoleWorksNoWayOutAndNoCloseUpOpens) {
    UserData::SetFlag("FirstVisitRoom8", true);
    GiveThePickaxe();
    gm().GetItem(24, false);
    Wait(0.5);
    ASSERT_TRUE(Shown("DownButton"));
    for (const char* hotspot : {"DownButton", "BirdStatue", "TreeDoorCollider"}) {
        SCOPED_TRACE(hotspot);
        Tap(hotspot);
        Wait(0.5);
        EXPECT_EQ(UserData::nowRoomNumber, 6);
        EXPECT_EQ(OpenDetail(), "");
    }
    // The bag is shut too, and the bird takes nothing while it lasts.
    Tap("ItemButton_1");
    EXPECT_EQ(UserData::selectedItem, 0);
    Tap("Bird1Image");
    EXPECT_FALSE(UserData::GetFlag("UseItemMedicine"));

    Wait(4.0);  // past 6.3 s
    EXPECT_FALSE(UserData::isAnimation);
    Tap("DownButton");
    Settle();
    EXPECT_EQ(UserData::nowRoomNumber, 4);
}

TEST_F(Room6PlayTest, TheHealedBirdShowsTheWayToTheRuins) {
    UserData::SetFlag("FirstVisitRoom8", true);
    EnterGame(6);
    EXPECT_FALSE(Shown("BirdArrow"));
    gm().GetItem(24, false);
    Select(24);
    Tap("Bird1Image");
    Wait(1.0);  // the arrow takes taps a moment after it shows
    ASSERT_TRUE(Shown("BirdArrow"));
    Tap("BirdArrow");
    Settle();
    EXPECT_EQ(UserData::nowRoomNumber, 10);
}

TEST_F(Room6PlayTest, TheShutTreeDoorTheEmptyEyesAndTheHurtBirdStirWhenTappedWithNothingToFit) {
    EnterGame(6);
    Open("TreeDoor");
    ExpectStirs("DoorClose", "Detail_TreeDoor(Clone)/DoorClose");
    EXPECT_FALSE(UserData::GetFlag("UseItemShovelHandle"));
    Open("BirdStatue");
    ExpectStirs("EyeCollider", "Detail_BirdStatue(Clone)");
    EXPECT_FALSE(UserData::GetFlag("UseItemRedBall1"));
    gm().HideDetail();
    Settle();
    UserData::SetFlag("FirstVisitRoom8", true);
    EnterGame(6);
    ExpectStirs("Bird1Image", "Room6(Clone)/Bird1/Bird1Image");  // hurt, and no medicine
    EXPECT_FALSE(UserData::GetFlag("UseItemMedicine"));
    UserData::SetFlag("UseItemAcorn", true);  // the mole is out, asking for a pickaxe
    EnterGame(6);
    ExpectStirs("Mole1", "Room6(Clone)/Mole/Mole1");
    EXPECT_FALSE(UserData::GetFlag("UseItemIceAxe"));
}

TEST_F(Room6PlayTest, TheWrongItemChangesNothingAndMakesNoSound) {
    struct Case {
        const char* closeUp;  // "" for the room itself
        const char* hotspot;
        const char* flag;  // the use it would have made
    };
    const std::vector<Case> cases = {
        {"", "Mole1", "UseItemIceAxe"},
        {"", "Bird1Image", "UseItemMedicine"},
        {"BirdStatue", "EyeCollider", "UseItemRedBall1"},
        {"BirdStatue", "EyeCollider", "UseItemRedBall2"},
        {"TreeDoor", "DoorClose", "UseItemShovelHandle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closeUp) + " " + c.hotspot + " " + c.flag);
        UserData::DeleteAll();
        UserData::SetFlag("UseItemAcorn", true);
        UserData::SetFlag("FirstVisitRoom8", true);
        EnterGame(6);
        gm().GetItem(18, false);  // the unlit lantern fits nowhere here
        if (*c.closeUp) Open(c.closeUp);
        Select(18);
        Played();
        Tap(c.hotspot);
        Frames(2);
        EXPECT_FALSE(UserData::GetFlag(c.flag));
        EXPECT_FALSE(UserData::GetFlag("TreeDoorOpen"));
        EXPECT_FALSE(UserData::isAnimation);
        EXPECT_TRUE(BagHolds(18));
        EXPECT_EQ(UserData::selectedItem, 0);  // refused: put down
        EXPECT_TRUE(Played().empty());
        EXPECT_TRUE(Shown(c.hotspot));
        Restart();
    }
}

TEST_F(Room6PlayTest, TheFittedHandleOpensTheDoorSilentlyWhateverIsSelected) {
    UserData::SetFlag("UseItemShovelHandle", true);
    EnterGame(6);
    gm().GetItem(11, false);
    Open("TreeDoor");
    EXPECT_TRUE(Shown("DoorHandle"));
    Select(11);
    Played();
    Tap("DoorClose");
    EXPECT_TRUE(UserData::GetFlag("TreeDoorOpen"));
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(BagHolds(11));
    EXPECT_FALSE(UserData::GetFlag("UseItemRedBall1"));
    EXPECT_TRUE(Shown("Honey"));
}

}  // namespace
}  // namespace star::test
