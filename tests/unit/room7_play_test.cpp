// Room 7 played on the game's own templates, for what a scenario script cannot see: the petal
// and colour pictures the two locks show, which sounds did not play, and where the giant
// frog's tongue, the seed, the frog and the raccoon's lather are as their animations run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;
using Sounds = std::vector<std::string>;

class Room7PlayTest : public IslandTest {
  protected:
    std::string SpriteOf(const std::string& path) {
        Node* n = N(path);
        return n && n->sprite() ? n->sprite()->name : "";
    }
    std::string Petal(int flower, int petal) {
        return SpriteOf("Panel" + std::to_string(flower) + "_" + std::to_string(petal));
    }
    // The petals of `flower` coloured: 1..count in its colour, the rest pale.
    void ExpectPetals(int flower, int count) {
        SCOPED_TRACE("flower " + std::to_string(flower));
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(Petal(flower, k), k <= count
                                            ? "DetailBigFlowerQuest_Panel" + std::to_string(flower)
                                            : "DetailBigFlowerQuest_PanelBase")
                << "petal " << k;
    }
    Vec3 At(const char* path) { return N(path)->position(); }
};

TEST_F(Room7PlayTest, ThePetalLockShowsEachFlowersCount) {
    UserData::SetFlag("UseItemBoard1", true);
    const int stored[] = {3, 8, 0, 5};
    for (int n = 1; n <= 4; ++n) UserData::SetBigFlowerQuestAnswer(n, stored[n - 1]);
    EnterGame(7);
    Open("BigFlowerQuest");
    for (int n = 1; n <= 4; ++n) ExpectPetals(n, stored[n - 1]);
    Played();

    Tap("Center1");  // one more
    ExpectPetals(1, 4);
    Tap("Center2");  // full: emptied, the others kept
    ExpectPetals(2, 0);
    ExpectPetals(1, 4);
    ExpectPetals(4, 5);
    EXPECT_EQ(Played(), Sounds(2, "tap"));

    Tap("ButtonOK");  // wrong: every flower pale again
    EXPECT_EQ(Played(), Sounds{"hazure"});
    for (int n = 1; n <= 4; ++n) ExpectPetals(n, 0);

    Taps("Center1", 4);
    Taps("Center2", 8);
    Taps("Center3", 6);
    Taps("Center4", 5);
    Played();
    Wait(1.0);
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"answer"});
    EXPECT_TRUE(UserData::GetFlag("BigFlowerQuestClear"));
    Settle();  // the lock gives way to the pond, where the flower has opened
    EXPECT_EQ(OpenDetail(), "");
    Open("BigFlowerQuest");
    Played();
    Tap("Center3");  // solved: silent, unchanged
    EXPECT_TRUE(Played().empty());
    ExpectPetals(3, 6);
}

TEST_F(Room7PlayTest, TheColourLockShowsItsColoursAndIgnoresTapsOnceSolved) {
    UserData::SetMushRoomDoorQuestAnswer(1, 6);
    UserData::SetMushRoomDoorQuestAnswer(2, 0);  // never stored: white, and stored so
    UserData::SetMushRoomDoorQuestAnswer(3, 9);  // damaged: white too
    EnterGame(7);
    Open("MushRoomDoorQuest");
    EXPECT_EQ(SpriteOf("Panel1"), "DetailMushRoomDoorQuest_Panel6");
    EXPECT_EQ(SpriteOf("Panel2"), "DetailMushRoomDoorQuest_Panel1");
    EXPECT_EQ(SpriteOf("Panel3"), "DetailMushRoomDoorQuest_Panel1");
    EXPECT_EQ(UserData::GetMushRoomDoorQuestAnswer(3), 1);
    Tap("Panel1");  // red wraps to white
    EXPECT_EQ(SpriteOf("Panel1"), "DetailMushRoomDoorQuest_Panel1");
    Taps("Panel1", 3);
    Taps("Panel2", 5);
    Taps("Panel3", 2);
    EXPECT_EQ(SpriteOf("Panel2"), "DetailMushRoomDoorQuest_Panel6");
    Played();
    Wait(1.0);
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"answer"});
    Settle();  // the lock gives way to the door it opened
    EXPECT_EQ(OpenDetail(), "Detail_MushRoomDoor");
    Open("MushRoomDoorQuest");
    Played();
    Tap("Panel3");
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(SpriteOf("Panel3"), "DetailMushRoomDoorQuest_Panel3");
}

// The swallow: the tongue is out at 2 s, back with the seed in the mouth at 3.2 s, when the
// seed goes and the room is free again; it was blocked all along.
TEST_F(Room7PlayTest, TheGiantFrogSwallowsTheSeedOnTime) {
    UserData::SetFlag("BigFlowerQuestClear", true);
    EnterGame(7);  // Settle waits 0.5 s of the animation
    ASSERT_TRUE(UserData::GetFlag("FrogPondAnimationEnd"));
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_FLOAT_EQ(N("FrogPondTongue")->scale().y, 0);
    const Vec3 frog = At("FrogPond1");
    EXPECT_FLOAT_EQ(frog.x, 0);
    EXPECT_FLOAT_EQ(frog.y, 0);
    EXPECT_FLOAT_EQ(frog.z, -10);
    Wait(1.6);  // 2.1 s: out, waiting to draw back
    EXPECT_NEAR(N("FrogPondTongue")->scale().y, 1, 1e-3);
    Wait(1.0);  // 3.1 s: nearly back
    EXPECT_LT(N("FrogPondTongue")->scale().y, 0.1f);
    EXPECT_NEAR(At("Seed").y, 0.5f, 0.1f);
    EXPECT_TRUE(UserData::isAnimation);
    Wait(0.2);
    EXPECT_FALSE(Shown("Seed"));
    EXPECT_FALSE(UserData::isAnimation);
}

// The pepper: the seed fades in at the mouth and lands on the bank at (-1.3, -2.2), then the
// frog sinks to (0, -150); the seed stays there, opaque, with its sparkle.
TEST_F(Room7PlayTest, ThePepperSpitsTheSeedOntoTheBank) {
    UserData::SetFlag("BigFlowerQuestClear", true);
    UserData::SetFlag("FrogPondAnimationEnd", true);
    EnterGame(7);
    gm().GetItem(33, false);
    Select(33);
    Wait(1.0);
    Played();
    Tap("FrogPond1");
    EXPECT_EQ(Played(), Sounds{"animal"});
    Frames(1);
    EXPECT_FALSE(Shown("FrogPond1"));
    ASSERT_TRUE(Shown("Seed"));
    EXPECT_FLOAT_EQ(N("Seed")->color().a, 0);
    EXPECT_FLOAT_EQ(At("Seed").y, 0.5f);
    Wait(1.9);
    EXPECT_NEAR(At("Seed").x, -1.3f, 1e-3);
    EXPECT_NEAR(At("Seed").y, -2.2f, 1e-3);
    EXPECT_FLOAT_EQ(N("Seed")->color().a, 1);
    EXPECT_TRUE(UserData::isAnimation);
    Wait(0.8);
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_TRUE(UserData::GetFlag("UsePepperAnimation"));
    EXPECT_FALSE(Shown("FrogPond2"));
    EXPECT_TRUE(Shown("Seed/SeedShine"));
    EXPECT_NEAR(At("Seed").x, -1.3f, 1e-3);
}

TEST_F(Room7PlayTest, TheRaccoonsLatherSwellsFiveTimes) {
    UserData::SetFlag("RightWallQuestClear", true);
    EnterGame(7);
    gm().GetItem(32, false);
    Select(32);
    Wait(1.0);
    Tap("Raccoon1");
    Wait(0.8 + 0.3 - 3 / 60.0);  // the first swell done
    Node* bubble = N("Raccoon2/Bubble");
    ASSERT_TRUE(bubble);
    EXPECT_NEAR(bubble->scale().x, 0.8f, 1e-3);
    EXPECT_NEAR(bubble->scale().y, 1.0f, 1e-3);
    Wait(0.3);
    EXPECT_NEAR(bubble->scale().x, 1.0f, 1e-3);
    EXPECT_NEAR(bubble->scale().y, 0.8f, 1e-3);
    EXPECT_FALSE(Shown("RaccoonShine"));
    Wait(0.95);
    EXPECT_TRUE(Shown("RaccoonShine"));
    EXPECT_TRUE(Shown("Raccoon1"));
    EXPECT_FALSE(UserData::isAnimation);
}

}  // namespace
}  // namespace star::test
