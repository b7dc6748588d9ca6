// The ending screen and the rating request popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "engine/template.h"
#include "game/foundation/user_data.h"
#include "support/front_end_fixture.h"

namespace star::test {
namespace {

using game::UserData;
using ::testing::Contains;
using ::testing::ElementsAre;

class EndingTest : public FrontEndTest {
  protected:
    // Boots on `language` and sails to the ending as room 1's ship does.
    void Arrive(const std::string& language) {
        Boot(language);
        game::LayoutController::ChangeScene("ClearScene");
        // Gives the scene change the frames it needs. The ASSERT below leaves just this helper:
        // after a failed arrival the calling test still goes on, with the failure recorded.
        Frames(kChangeFrames);
        ASSERT_EQ(Scene(), "ClearScene");
    }
    // Counts exact matches among the events recorded so far, so the number adds up over several
    // scenes of one test.
    int Count(const std::string& event) {
        return static_cast<int>(std::ranges::count(EventNames(), event));
    }
};

TEST_F(EndingTest, EveryArrivalRecordsOneClear) {
    Arrive("Japanese");
    EXPECT_EQ(Count("Clear"), 1);
    ClickOn("ButtonTop");
    EXPECT_EQ(Played("tap"), 1);
    Frames(kChangeFrames);
    EXPECT_EQ(Scene(), "TitleScene");
    // A second clear in the same process counts again.
    game::LayoutController::ChangeScene("ClearScene");
    // The count goes from 1 to 2 because the first arrival's event is still in the list.
    Frames(kChangeFrames);
    EXPECT_EQ(Count("Clear"), 2);
}

TEST_F(EndingTest, JapaneseDeviceShowsTheJapanesePictureAndEveryButton) {
    Arrive("Japanese");
    EXPECT_EQ(SpriteOf("ClearImage"), "Images/Clear_Texture/ClearImage");
    // "Crear" is how the picture's name is spelled, so the expected path has to spell it the same
    // way.
    EXPECT_EQ(SpriteOf("ButtonTop"), "Images/Clear_Texture/Crear_ButtonTop");
    for (const char* button : {"ButtonTop", "ButtonReview", "ButtonOtherApp", "ButtonTwitter"})
        EXPECT_TRUE(Active(button)) << button;
    EXPECT_TRUE(Overlay("SampleCompanyBanner"));
}

TEST_F(EndingTest, OtherDevicesShowTheEnglishPicturesAndNoOtherAppsButton) {
    Arrive("English");
    // Pairs a node with its picture's file name; the loop puts the folder in front, which is the
    // same for the three of them.
    const struct {
        const char* node;
        const char* sprite;
    } swaps[] = {{"ClearImage", "ClearImage"},
                 {"ButtonTop", "Crear_ButtonTop"},
                 {"ButtonReview", "Crear_ButtonReview"}};
    for (const auto& s : swaps) {
        EXPECT_EQ(SpriteOf(s.node),
                  std::string("Images/Overseas/Title_Texture_Oversea/") + s.sprite);
        // The node takes the English picture's own size.
        EXPECT_EQ(N(s.node)->size()->x, N(s.node)->sprite()->size.x) << s.node;
    }
    EXPECT_FALSE(Active("ButtonOtherApp"));
    EXPECT_TRUE(Active("ButtonTwitter"));
    EXPECT_FALSE(Overlay("SampleCompanyBanner"));
}

TEST_F(EndingTest, ButtonsOpenTheirPages) {
    Arrive("Japanese");
    ClickOn("ButtonReview");
    Wait(1.1);  // past the button's own guards
    ClickOn("ButtonOtherApp");
    Wait(1.1);
    ClickOn("ButtonTwitter");
    EXPECT_EQ(Played("tap"), 3);
    // The list is in click order and holds the whole test's links, so it also shows that no click
    // opened a page twice.
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://starisle.example/store/android/star-isle",
                                           "https://starisle.example/store/android/apps",
                                           "https://starisle.example/social"));
    EXPECT_EQ(Count("OnClickButtonReview"), 1);
    EXPECT_EQ(Count("OnClickOtherApp"), 0);  // only the title records it
    // Opening a page leaves the player on the ending screen.
    EXPECT_EQ(Scene(), "ClearScene");
}

// ------------------------------------------------------------ rating request popup

class ReviewPopupTest : public FrontEndTest {
  protected:
    // The third showing of the title on a Japanese device opens the popup.
    void OpenByTitle() {
        // Has to be stored before Boot: the title adds its own showing to the saved 2, which makes
        // it the third.
        engine.prefs().SetInt("PlayCount", 2);
        Boot("Japanese");
        // The popup is looked for once the logo has had its time, not straight after Boot.
        Wait(kLogoSeconds);
        ASSERT_TRUE(PopupOpen("Popup_Review"));
    }
};

TEST_F(ReviewPopupTest, RateOpensTheStorePageAndAsksAgainLater) {
    OpenByTitle();
    // The node made from the prefab carries "(Clone)" after its name, so paths into the popup need
    // it.
    EXPECT_EQ(N("Popup_Review(Clone)/Text")->text()->value,
              "今後も楽しいアプリを\n提供していく為、\nアプリの評価をお願いします");
    EXPECT_EQ(SpriteOf("Popup_Review(Clone)/ButtonReview"),
              "Images/Title_Texture/ButtonEvaluation");
    ClickOn("Popup_Review(Clone)/ButtonReview");
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://starisle.example/store/android/star-isle"));
    // Checked without running another frame: the click itself closes the popup.
    EXPECT_FALSE(PopupOpen("Popup_Review"));
    // Rating does not store the refusal, so the request may come up again at a later showing.
    EXPECT_FALSE(engine.prefs().Has("GetNoReviewPopup"));
    // Unlike the review button on the ending screen, this one makes no tap sound.
    EXPECT_EQ(Played("tap"), 0);
}

// The parameter pairs a button of the popup with whether pressing it stores the refusal.
class ReviewCloseTest : public ReviewPopupTest,
                        public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(ReviewCloseTest, LaterKeepsAskingNeverStopsIt) {
    const auto [button, declined] = GetParam();
    OpenByTitle();
    // Starting from a std::string makes + join the texts; two plain char pointers could not be
    // added.
    ClickOn(std::string("Popup_Review(Clone)/") + button);
    Frames(1);
    EXPECT_FALSE(PopupOpen("Popup_Review"));
    EXPECT_EQ(UserData::IsGetNoReviewPopup(), declined);
    EXPECT_TRUE(OpenedLinks().empty());
}

// Both buttons close the popup and open no page. They differ in what is kept: "ButtonLater" stores
// no refusal, "ButtonNotShow" does.
INSTANTIATE_TEST_SUITE_P(Buttons, ReviewCloseTest,
                         ::testing::Values(std::pair{"ButtonLater", false},
                                           std::pair{"ButtonNotShow", true}));

TEST_F(ReviewPopupTest, EnglishTextAndPictures) {
    // The title never asks away from Japan, but the popup itself speaks English there.
    Boot("English");
    // Created by hand under the title's popup layer, which gives it the same path as when the
    // title opens it.
    ASSERT_NE(engine.templates().Instantiate("Prefabs/Popup/Popup_Review", N("TitleManager/Popup")),
              nullptr);
    Frames(2);
    EXPECT_EQ(N("Popup_Review(Clone)/Text")->text()->value, "Please give me a rating");
    // The node and picture names differ in places: "ButtonReview" shows "ButtonEvaluation", as it
    // does in Japanese, but from the overseas folder.
    const struct {
        const char* node;
        const char* sprite;
    } swaps[] = {{"Image", "ReviewImage"},
                 {"ButtonReview", "ButtonEvaluation"},
                 {"ButtonLater", "ButtonLater"},
                 {"ButtonNotShow", "ButtonNotShow"}};
    for (const auto& s : swaps)
        EXPECT_EQ(SpriteOf(std::string("Popup_Review(Clone)/") + s.node),
                  std::string("Images/Overseas/GameUI_Texture_OverSeas/") + s.sprite);
}

}  // namespace
}  // namespace star::test
