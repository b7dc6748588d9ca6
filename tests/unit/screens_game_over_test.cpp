// The game-over sequence: its animation blocks the game screen, plays "stupid", leaves for
// "MovieAdBeforeScene", whose retry brings the player back to the room they were in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/template.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "support/front_end_fixture.h"

namespace star::test {
namespace {

using game::GameManager;
using game::UserData;

class GameOverTest : public FrontEndTest {
  protected:
    // A saved game, continued from the title of an English device.
    void PlayFromTitle() {
        UserData::SetFlag("TutorialFinish", true);
        Boot("English");
        Wait(1);
        ClickOn("ButtonContinue");
        Frames(kChangeFrames);
        ASSERT_EQ(Scene(), "GameScene");
        ASSERT_NE(GameManager::Find(), nullptr);
    }
    // What a trap of the island would do: lay the game-over animation over the game screen.
    void StartGameOver() {
        Node* layer = GameManager::Find()->popup.get();
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(engine.templates().Instantiate("Prefabs/Popup/Popup_GameOver", layer), nullptr);
    }
};

TEST_F(GameOverTest, TheAnimationBlocksPlaysStupidAndReturnsToTheSameRoom) {
    PlayFromTitle();
    UserData::nowRoomNumber = 7;  // where the trap caught the player
    UserData::SetFlag("OnClickSwitch", true);
    UserData::SetFlag("GetItemSkull", true);
    const int interstitials = game::AdController::interstitialsShown;
    StartGameOver();
    Frames(2);
    EXPECT_TRUE(UserData::isAnimation);

    // The cover takes every tap while it plays: the hint button below does nothing.
    ClickOn("HintButton");
    Wait(0.9);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(Played("stupid"), 1);
    EXPECT_TRUE(UserData::isAnimation);

    Wait(2);
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "MovieAdBeforeScene");
    EXPECT_FALSE(UserData::isAnimation);
    EXPECT_FALSE(UserData::GetFlag("OnClickSwitch"));
    EXPECT_FALSE(UserData::GetFlag("GetItemSkull"));
    EXPECT_EQ(N("MovieAdBeforeManager/Text")->text()->value, "Oops!\nLet's try that again");

    // The interstitial lies over the screen until it is closed.
    EXPECT_EQ(game::AdController::interstitialsShown, interstitials + 1);
    EXPECT_TRUE(Overlay("SampleInterstitial"));
    ClickOn("AdClose");
    Frames(2);
    EXPECT_FALSE(Overlay("SampleInterstitial"));
    ClickOn("ButtonRetry");
    EXPECT_TRUE(UserData::GetFlag("GameOverContinue"));
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(UserData::nowRoomNumber, 7);
    EXPECT_FALSE(UserData::GetFlag("GameOverContinue"));  // the game screen used it up
}

TEST_F(GameOverTest, ARetryTapDuringTheAdvertisementReachesOnlyTheAdvertisement) {
    PlayFromTitle();
    StartGameOver();
    Wait(2.7);
    Frames(kChangeFrames);
    ASSERT_EQ(Scene(), "MovieAdBeforeScene");
    ASSERT_TRUE(Overlay("SampleInterstitial"));
    ClickOn("ButtonRetry");
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "MovieAdBeforeScene");
    EXPECT_FALSE(UserData::GetFlag("GameOverContinue"));
}

}  // namespace
}  // namespace star::test
