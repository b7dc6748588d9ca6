// The title screen: showings and what ends the logo animation, the English images, start,
// continue and start over, the entrance animation's input lock, and the sound switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"
#include "support/front_end_fixture.h"

namespace star::test {
namespace {

using game::UserData;

// Drives the booted title screen from outside and checks what a player would see, hear and have
// saved. A test seeds saved values first, because Boot already shows the title, counts that
// showing and reads the flags. After that it lets time or frames pass, taps nodes by name, and
// looks at nodes, overlays, sounds and preferences. UserData and engine.prefs() reach the same
// saved values, so a test may write through one and check through the other. The waits matter:
// kLogoSeconds passes the logo animation, one second passes the buttons' entrance, and
// kChangeFrames gives a scene change time to happen.
class TitleTest : public FrontEndTest {};

// ------------------------------------------------------- the end of the logo animation

struct LogoEndCase {
    const char* language;
    int countBefore;  // "PlayCount" saved by earlier showings
    bool declined;    // "GetNoReviewPopup" is 1
    // What must be open once the logo has landed. Both false means that nothing opens; no case
    // expects both at once.
    bool review, fullScreenAd;
};

// The fixture already brings in a gtest Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class LogoEndTest : public FrontEndTest, public ::testing::WithParamInterface<LogoEndCase> {};

// The choice depends on the count after this showing was added. A saved 2 becomes 3, a multiple of
// three, and asks for a rating; a saved 3 becomes 4 and gets the ad. When the player has declined,
// a third showing stays empty and the ad does not take the free place.
TEST_P(LogoEndTest, RatingRequestOnEveryThirdJapaneseShowingElseTheFullScreenAd) {
    const LogoEndCase& c = GetParam();
    engine.prefs().SetInt("PlayCount", c.countBefore);
    // Written only for the declined cases, so the others run with the key absent, as on a first
    // launch.
    if (c.declined) UserData::SetGetNoReviewPopup(true);
    Boot(c.language);
    // The count rises when the title is shown, not when the logo lands, so it is already one
    // higher before the wait.
    EXPECT_EQ(UserData::GetPlayCount(), c.countBefore + 1);
    // Nothing opens before the logo has landed.
    EXPECT_FALSE(PopupOpen("Popup_Review"));
    EXPECT_FALSE(Overlay("SampleCompanyFullScreen"));
    Wait(kLogoSeconds);
    EXPECT_EQ(PopupOpen("Popup_Review"), c.review);
    EXPECT_EQ(Overlay("SampleCompanyFullScreen"), c.fullScreenAd);
}

// The showing number is one more than the saved count: 0, 1 and 3 give showings 1, 2 and 4 with an
// ad, while 2 and 5 give 3 and 6 with the request. English with 2 and Korean with 5 also reach a
// multiple of three, which shows that language is decided before the count.
INSTANTIATE_TEST_SUITE_P(
    Showings, LogoEndTest,
    ::testing::Values(LogoEndCase{"Japanese", 0, false, false, true},  // first launch
                      LogoEndCase{"Japanese", 1, false, false, true},
                      LogoEndCase{"Japanese", 2, false, true, false},  // third showing
                      LogoEndCase{"Japanese", 5, false, true, false},
                      LogoEndCase{"Japanese", 3, false, false, true},
                      LogoEndCase{"Japanese", 2, true, false, false},  // declined: nothing
                      LogoEndCase{"Japanese", 4, true, false, true},
                      LogoEndCase{"English", 0, false, false, false},
                      LogoEndCase{"English", 2, false, false, false},
                      LogoEndCase{"Korean", 5, false, false, false}));

// Walks through nine showings in groups of three. The first group ends with "later", the second
// with "do not show", and the third proves that the refusal holds at showing 9.
TEST_F(TitleTest, EveryShowingCountsAndDecliningForGoodStaysDeclined) {
    Boot("Japanese");
    Wait(kLogoSeconds);
    ClickOn("AdClose");  // the full-screen ad of the first showing
    ShowTitleAgain();
    ClickOn("AdClose");
    ShowTitleAgain();
    EXPECT_EQ(UserData::GetPlayCount(), 3);
    ASSERT_TRUE(PopupOpen("Popup_Review"));
    // Later changes nothing: the request is back at the sixth showing.
    ClickOn("ButtonLater");
    Frames(1);
    EXPECT_FALSE(PopupOpen("Popup_Review"));
    // "Later" must leave the key absent, not store a 0; Has tells these two apart where a read
    // with a default could not.
    EXPECT_FALSE(engine.prefs().Has("GetNoReviewPopup"));
    for (int i = 0; i < 3; ++i) {
        ShowTitleAgain();
        // Showings 4 and 5 bring an ad that has to be closed, but showing 6 brings the request
        // instead, so the tap depends on the button being there.
        if (Active("AdClose")) ClickOn("AdClose");
    }
    EXPECT_EQ(UserData::GetPlayCount(), 6);
    ASSERT_TRUE(PopupOpen("Popup_Review"));
    ClickOn("ButtonNotShow");
    Frames(1);
    EXPECT_FALSE(PopupOpen("Popup_Review"));
    EXPECT_TRUE(UserData::IsGetNoReviewPopup());
    for (int i = 0; i < 3; ++i) {
        ShowTitleAgain();
        if (Active("AdClose")) ClickOn("AdClose");
        // Showing 9 is the one that counts, since 7 and 8 would have no request anyway. The number
        // in the message tells which showing failed.
        EXPECT_FALSE(PopupOpen("Popup_Review")) << "showing " << UserData::GetPlayCount();
    }
    // Declining stops the request but not the counting.
    EXPECT_EQ(UserData::GetPlayCount(), 9);
}

// ------------------------------------------------------------------- activation

TEST_F(TitleTest, ActivationClearsTheHintMarkStartsTheMusicAndPlacesTheBanner) {
    // Both flags are set beforehand, so finding them false after Boot proves that activation
    // cleared them.
    UserData::SetFlag("IsHint", true);
    UserData::SetFlag("StartGameOverAnimation", true);
    Boot("Japanese");
    EXPECT_FALSE(UserData::GetFlag("IsHint"));
    EXPECT_FALSE(UserData::GetFlag("StartGameOverAnimation"));
    const auto& history = engine.audio().history();
    // Any matching entry will do, so other sounds may play before or after the music.
    EXPECT_TRUE(std::ranges::any_of(history, [](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::PlayMusic && e.name == "Sounds/BGM/game";
    }));
    // Unlike the full-screen ad, the banner is expected without waiting for the logo.
    EXPECT_TRUE(Overlay("SampleCompanyBanner"));
}

TEST_F(TitleTest, EnglishDeviceShowsTheEnglishImagesAndNoJapaneseAdvertising) {
    Boot("English");
    for (const char* name : {"Logo", "ButtonStart", "ButtonContinue", "PrivacyPolicy"})
        EXPECT_THAT(SpriteOf(name), ::testing::StartsWith("Images/Overseas/Title_Texture_Oversea/"))
            << name;
    EXPECT_EQ(SpriteOf("Logo"), "Images/Overseas/Title_Texture_Oversea/TitleLogo");
    EXPECT_FALSE(Active("ButtonFirstGame"));
    EXPECT_TRUE(Active("ButtonOtherApp"));  // the title keeps it everywhere
    // The full-screen ad would not be up before this point on a Japanese device either, so
    // checking earlier would prove nothing.
    Wait(kLogoSeconds);
    EXPECT_FALSE(Overlay("SampleCompanyBanner"));
    EXPECT_FALSE(Overlay("SampleCompanyFullScreen"));
}

TEST_F(TitleTest, JapaneseDeviceKeepsTheJapaneseImages) {
    Boot("Japanese");
    EXPECT_EQ(SpriteOf("Logo"), "Images/Title_Texture/TitleLogo");
    EXPECT_EQ(SpriteOf("ButtonStart"), "Images/Title_Texture/ButtonStart");
    EXPECT_TRUE(Active("ButtonFirstGame"));
}

// ---------------------------------------------------------------- the buttons

TEST_F(TitleTest, ButtonsRefuseTapsUntilTheirEntranceEnds) {
    Boot("English");
    ClickOn("ButtonStart");
    // Gives the refused tap as much time as a real scene change gets, so a change that had started
    // would show up below.
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "TitleScene");
    // The silence shows that the tap was not merely ignored by the scene change: the button did
    // not react at all.
    EXPECT_EQ(Played("tap"), 0);
    Wait(1);
    for (const char* name : {"ButtonStart", "ButtonContinue", "ButtonOtherApp"})
        EXPECT_TRUE(N(name)->raycastTarget()) << name;
    ClickOn("ButtonStart");
    EXPECT_EQ(Played("tap"), 1);
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "GameScene");
}

// No progress is seeded, so continue must go straight to the game without the start-over question.
TEST_F(TitleTest, ContinueWithNoSaveStartsANewGame) {
    Boot("English");
    Wait(1);
    ClickOn("ButtonContinue");
    EXPECT_EQ(Played("tap"), 1);
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(UserData::nowRoomNumber, 2);
    EXPECT_TRUE(UserData::GetFlag("GameStart"));
}

TEST_F(TitleTest, StartOverAsksFirstAndNoLeavesEverySavedValue) {
    UserData::SetFlag("GameStart", true);
    UserData::SetFlag("TutorialFinish", true);
    UserData::SetItemNumber(1, 7);
    Boot("Japanese");
    Wait(kLogoSeconds);
    // The first Japanese showing ends with the full-screen ad, which is closed before the start
    // button is tapped.
    ClickOn("AdClose");
    ClickOn("ButtonStart");
    Frames(2);
    ASSERT_TRUE(PopupOpen("Popup_Continue"));
    EXPECT_EQ(N("Popup_Continue(Clone)/Text")->text()->value,
              "途中までの保存データがあります。\n最初から始める場合保存データは\n削除されます。\nよ"
              "ろしいですか？");
    ClickOn("ButtonNo");
    // Waits as long as a scene change takes, so that "no" is shown to keep the title open and not
    // just to delay the game.
    Frames(kChangeFrames);
    EXPECT_FALSE(PopupOpen("Popup_Continue"));
    EXPECT_EQ(Scene(), "TitleScene");
    EXPECT_TRUE(UserData::GetFlag("TutorialFinish"));
    EXPECT_EQ(UserData::GetItemNumber(1), 7);
}

TEST_F(TitleTest, StartOverYesErasesEveryKeyThenOpensTheGame) {
    // A sample of every kind of saved value: progress, bag, puzzles, hints, counters, marks,
    // the sound switch.
    const char* keys[] = {"GameStart",         "TutorialFinish",   "Item1",        "ItemCount",
                          "ClockQuestNumber2", "HintSecondOpen_3", "AnswerOpen_5", "showHintCount",
                          "PausedCount",       "GetNoReviewPopup", "Sound_enable", "UseItemStar"};
    for (const char* key : keys) engine.prefs().SetInt(key, 1);
    // Sound is stored as off, the opposite of what a missing key means, so the switch is erased
    // from a changed state too.
    engine.prefs().SetInt("Sound_enable", 0);
    Boot("English");
    Wait(1);
    ClickOn("ButtonStart");
    Frames(2);
    ASSERT_TRUE(PopupOpen("Popup_Continue"));
    EXPECT_EQ(N("Popup_Continue(Clone)/Text")->text()->value,
              "You have a saved game. Starting over erases it. Start a new game?");
    ClickOn("ButtonYes");
    EXPECT_FALSE(PopupOpen("Popup_Continue"));
    // Checked before any frame runs, because the tap itself must erase. Once the game opens, it
    // may write keys of its own, such as "GameStart".
    for (const char* key : keys) EXPECT_FALSE(engine.prefs().Has(key)) << key;
    // This key was not seeded; Boot wrote it when it counted this showing.
    EXPECT_FALSE(engine.prefs().Has("PlayCount"));
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "GameScene");
    // A new game: the tutorial opens by itself again.
    EXPECT_TRUE(Active("TutorialButton"));
}

TEST_F(TitleTest, SoundSwitchTogglesItsFaceAndTheSavedValue) {
    Boot("English");
    EXPECT_TRUE(Active("SoundOn"));
    EXPECT_FALSE(Active("SoundOff"));
    ClickOn("SoundSwitch");
    EXPECT_FALSE(game::Sound::isEnable());
    // The fallback is the opposite of the expected value here and after the second tap, so a key
    // that was never written fails the check.
    EXPECT_EQ(engine.prefs().GetInt("Sound_enable", 1), 0);
    EXPECT_FALSE(Active("SoundOn"));
    EXPECT_TRUE(Active("SoundOff"));
    EXPECT_EQ(Played("tap"), 0);  // the switch itself is silent
    ClickOn("SoundSwitch");
    EXPECT_TRUE(game::Sound::isEnable());
    EXPECT_EQ(engine.prefs().GetInt("Sound_enable", 0), 1);
    EXPECT_TRUE(Active("SoundOn"));
    EXPECT_FALSE(Active("SoundOff"));
}

// Complements the toggle test: the face must follow the saved value from the first showing,
// without a tap.
TEST_F(TitleTest, SavedSoundOffShowsTheOffFace) {
    engine.prefs().SetInt("Sound_enable", 0);
    Boot("Japanese");
    EXPECT_FALSE(Active("SoundOn"));
    EXPECT_TRUE(Active("SoundOff"));
}

}  // namespace
}  // namespace star::test
