// Room 9's star, frame by frame: what a scenario cannot read — where the star stands, how
// large and how opaque it is during and after its rise, and that the stand and the star
// refuse taps while it rises.

#include <gtest/gtest.h>

#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;

class Room9StarTest : public IslandTest {
  protected:
    void PlaceAllBalls() {
        for (const char* flag : {"UseItemStarBall1", "UseItemStarBall2", "UseItemStarBall3"})
            UserData::SetFlag(flag, true);
    }
    Node& Star() { return *engine.tree().Find("Room9(Clone)/Star"); }
};

TEST_F(Room9StarTest, RisesGrowsAndFadesInOverTwoSecondsThenStaysPut) {
    PlaceAllBalls();
    UserData::SetFlag("GetItemStone", true);
    EnterGame(9);
    EXPECT_TRUE(UserData::GetFlag("ShowStar")) << "the flag is set as the rise starts";
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_TRUE(Shown("Room9(Clone)/Star"));
    const float halfway = Star().color().a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_LT(Star().scale().x, 120.0f);

    // While it rises the star is not taken and the stand does not open.
    Click(*N("Room9(Clone)/Star"));
    Frames(3);
    EXPECT_FALSE(UserData::GetFlag("GetItemStar"));
    Click(*N("StandStar"));
    Frames(3);
    EXPECT_FALSE(Shown("Detail_StandStar(Clone)"));

    Wait(2.0);
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_FLOAT_EQ(Star().color().a, 1.0f);
    EXPECT_FLOAT_EQ(Star().scale().x, 120.0f);
    EXPECT_FLOAT_EQ(Star().scale().y, 120.0f);
    EXPECT_FLOAT_EQ(Star().position().x, 0.0f);
    EXPECT_FLOAT_EQ(Star().position().y, 0.0f);
}

TEST_F(Room9StarTest, ARoomBuiltAfterTheRiseStartedShowsItsEndAtOnce) {
    PlaceAllBalls();
    UserData::SetFlag("ShowStar", true);  // the rise was cut off by leaving
    EnterGame(9);
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_FLOAT_EQ(Star().color().a, 1.0f);
    EXPECT_FLOAT_EQ(Star().scale().x, 120.0f);
    EXPECT_FLOAT_EQ(Star().position().y, 0.0f);
    Tap("Room9(Clone)/Star");
    EXPECT_TRUE(UserData::GetFlag("GetItemStar"));
    EXPECT_EQ(UserData::GetItemNumber(1), 38);
}

}  // namespace
}  // namespace star::test
