// Room 4 played on the game's own templates, for what a scenario script cannot see: the
// monkey's two seconds frame by frame (what is blocked, the fade of its picture and of the path
// marker) and the four ways it opens. Rooms 3, 5 and 6 are stand-ins, so every way shows
// whichever rooms this tree has built.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/island_fixture.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using game::UserData;
using Sounds = std::vector<std::string>;

class Room4PlayTest : public IslandTest {
  protected:
    Room4PlayTest() {
        // Bare rooms on the other side of the monkey, then the game's own assets.
        for (const char* n : {"3", "5", "6"})
            rooms.Write(std::string("templates/Prefabs/Room") + n + "/Room" + n + ".json",
                        std::string(R"({"name": "Room)") + n + R"("})");
        AssetRoots roots;
        roots.dirs.push_back(rooms.path());
        for (const auto& dir : FindAssetRoots(STARISLE_BINARY).dirs) roots.dirs.push_back(dir);
        engine.SetAssets(roots);
    }
    float Alpha(const char* path) { return engine.tree().Find(path)->color().a; }

    TempDir rooms;
};

TEST_F(Room4PlayTest, TheMonkeyLeavesInTwoSecondsAndEveryWayOpens) {
    EnterGame(4);
    gm().GetItem(5, false);
    EXPECT_TRUE(Shown("DownButton"));
    EXPECT_FALSE(Shown("LeftButton"));
    EXPECT_FALSE(Shown("RightButton"));
    EXPECT_FALSE(Shown("Room4(Clone)/Arrow"));
    Select(5);
    Played();

    Tap("Monkey1");  // about 0.05 s in
    EXPECT_EQ(Played(), Sounds{"animal"});
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_FALSE(Shown("Monkey1"));
    EXPECT_FALSE(Shown("MonkeyFukidashi"));
    ASSERT_TRUE(Shown("Monkey2"));
    // The down arrow still shows but leads nowhere while the monkey leaves.
    Tap("DownButton");
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(UserData::nowRoomNumber, 4);
    EXPECT_FALSE(game::BlackOutController::isBlackOuting);

    Wait(0.7);  // 0.8 s: the happy monkey waits a second before it fades
    EXPECT_FLOAT_EQ(Alpha("Room4(Clone)/Monkey2"), 1);
    Wait(0.7);  // 1.5 s: halfway out
    EXPECT_GT(Alpha("Room4(Clone)/Monkey2"), 0.05f);
    EXPECT_LT(Alpha("Room4(Clone)/Monkey2"), 0.95f);
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_FALSE(UserData::GetFlag("MonkeyDelete"));
    EXPECT_FALSE(Shown("LeftButton"));

    Wait(0.6);  // 2.1 s: gone; every way shows and the path marker fades in
    EXPECT_FLOAT_EQ(Alpha("Room4(Clone)/Monkey2"), 0);
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_TRUE(UserData::GetFlag("MonkeyDelete"));
    EXPECT_TRUE(Shown("LeftButton"));
    EXPECT_TRUE(Shown("RightButton"));
    EXPECT_TRUE(Shown("DownButton"));
    ASSERT_TRUE(Shown("Room4(Clone)/Arrow"));
    EXPECT_GT(Alpha("Room4(Clone)/Arrow"), 0);
    EXPECT_LT(Alpha("Room4(Clone)/Arrow"), 0.5f);
    Wait(1.0);
    EXPECT_FLOAT_EQ(Alpha("Room4(Clone)/Arrow"), 1);
}

TEST_F(Room4PlayTest, OnceTheMonkeyHadItsBananaTheRoomOpensWithEveryWayAtOnce) {
    // Whether or not its fade ran: the flag alone shows the ways and an opaque marker.
    UserData::SetFlag("UseItemBanana", true);
    const std::vector<std::pair<const char*, int>> ways = {
        {"LeftButton", 3}, {"RightButton", 5}, {"DownButton", 1}, {"Room4(Clone)/Arrow", 6}};
    for (const auto& [way, to] : ways) {
        SCOPED_TRACE(way);
        EnterGame(4);
        EXPECT_FALSE(Shown("Room4(Clone)/Monkey1"));
        EXPECT_FALSE(Shown("Room4(Clone)/Monkey2"));
        EXPECT_FALSE(Shown("Room4(Clone)/MonkeyFukidashi"));
        ASSERT_TRUE(Shown("Room4(Clone)/Arrow"));
        EXPECT_FLOAT_EQ(Alpha("Room4(Clone)/Arrow"), 1);
        Tap(way);
        Settle();
        EXPECT_EQ(UserData::nowRoomNumber, to);
        EXPECT_TRUE(engine.tree().Find("Room" + std::to_string(to) + "(Clone)"));
    }
}

}  // namespace
}  // namespace star::test
