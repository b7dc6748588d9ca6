// The driver's "room N": the game screen opens in room N as on coming back from the hint
// screen, so a room can be played before the rooms on the way to it are built.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app.h"
#include "game/register.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;
using testing::HasSubstr;

class EnterRoomTest : public IslandTest {};

TEST_F(EnterRoomTest, OpensTheGameScreenInTheRoomThroughTheFade) {
    EnterGame(2);
    const GameHooks hooks = game::MakeGameHooks();
    EXPECT_EQ(hooks.enterRoom(8), "");
    Settle();
    EXPECT_EQ(hooks.currentRoom(), 8);
    EXPECT_TRUE(Shown("Room8(Clone)"));
    EXPECT_FALSE(Shown("Room2(Clone)"));
    EXPECT_FALSE(UserData::GetFlag("IsHint"));  // the game screen took it, as from the hints
    EXPECT_TRUE(UserData::GetFlag("FirstVisitRoom8"));
}

TEST_F(EnterRoomTest, RefusesARoomThatIsNotThere) {
    const GameHooks hooks = game::MakeGameHooks();
    EXPECT_THAT(hooks.enterRoom(0), HasSubstr("rooms are 1 to 12"));
    EXPECT_THAT(hooks.enterRoom(13), HasSubstr("rooms are 1 to 12"));
    EXPECT_THAT(hooks.enterRoom(6), HasSubstr("no template Prefabs/Room6/Room6"));
    EXPECT_FALSE(UserData::GetFlag("IsHint"));
}

}  // namespace
}  // namespace star::test
