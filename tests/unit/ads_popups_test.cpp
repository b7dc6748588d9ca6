// The hint screen's video popups: their words by language, the watch button (the popup goes at
// once, sound stops, the video starts) and the no-video popup when the network has none.
#include <gtest/gtest.h>

#include "engine/template.h"
#include "game/hints/no_movie_controller.h"
#include "game/hints/show_movie_controller.h"
#include "support/ads_fixture.h"

namespace star::test {
namespace {

using game::AdController;

class AdPopupTest : public AdsTest {
  protected:
    // A popup layer as the hint screen has one, and a popup opened in it.
    Node& OpenPopup(std::string_view resource) {
        // Created on first use and then shared by the popups of one test, because OpenPopups
        // counts the children of this one layer.
        if (!layer_) layer_ = &engine.tree().Create("Popup");
        Node* popup = engine.templates().Instantiate(resource, layer_);
        EXPECT_TRUE(popup) << resource;
        Frames(3);  // activation
        return *popup;
    }
    std::string TextOf(Node& popup) { return popup.FindDescendant("Text")->text()->value; }
    // Counts by the start of the name, so "Popup_" covers both kinds. Children already being
    // destroyed are left out, which makes a popup read as closed as soon as its removal has been
    // requested.
    int OpenPopups(std::string_view prefix) {
        int n = 0;
        if (layer_)
            for (Node* child : layer_->children())
                n += child->name().starts_with(prefix) && !child->IsDestroying();
        return n;
    }

    // Null until the first OpenPopup. The engine's tree holds the node; this is only a pointer to
    // it.
    Node* layer_ = nullptr;
};

TEST_F(AdPopupTest, WordsFollowTheDeviceLanguage) {
    struct Case {
        const char* language;
        std::string_view offer;
        std::string_view noVideo;
    };
    // Chinese stands for the languages without their own words and expects the English ones. The
    // Japanese row compares with the controllers' constants, whose wording is pinned at the end of
    // the test.
    const Case cases[] = {
        {"Japanese", game::ShowMovieController::textJapanese,
         game::NoMovieController::textJapanese},
        {"English", "Watch a video for a hint?", "Please see again later"},
        {"Chinese", "Watch a video for a hint?", "Please see again later"},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The popups take their language from this value, so it has to be set before they are
        // opened. Earlier popups stay in the layer, but each check reads only the one just opened.
        game::Initializer::language = c.language;
        EXPECT_EQ(TextOf(OpenPopup("Prefabs/Popup/Popup_ShowMovie")), c.offer);
        EXPECT_EQ(TextOf(OpenPopup("Prefabs/Popup/Popup_NoMovie")), c.noVideo);
    }
    EXPECT_EQ(game::ShowMovieController::textJapanese, "動画を視聴して\nヒントを見ますか？");
    EXPECT_EQ(game::NoMovieController::textJapanese,
              "ただいま見れる動画はありません\n時間をおいてから\n再度お試しください");
}

TEST_F(AdPopupTest, WatchingRemovesTheOfferAtOnceStopsTheSoundAndStartsTheVideo) {
    Boot();
    game::Sound::PlayBGM("game", 1);
    Node& offer = OpenPopup("Prefabs/Popup/Popup_ShowMovie");
    game::Sound::PlaySE("tap", 1);
    // Placed after both sounds were started, so the "game" track begun above is not taken for a
    // restart, while the stops caused by the click are counted.
    MarkAudio();
    Click(*offer.FindDescendant("ButtonShow"));
    EXPECT_EQ(OpenPopups("Popup_ShowMovie"), 0);
    EXPECT_TRUE(log.Contains("Tester OnClickShow"));
    EXPECT_EQ(AudioSince(AudioEvent::Kind::StopMusic), 1);
    EXPECT_EQ(AudioSince(AudioEvent::Kind::StopEffect, "Sounds/SE/tap"), 1);
    EXPECT_TRUE(Active("SampleVideo"));
    EXPECT_TRUE(log.Contains("Tester 開いた"));
    EXPECT_EQ(MusicStarted("game"), 0);  // not before the video closes
}

TEST_F(AdPopupTest, CloseButtonsCloseWithoutAVideo) {
    Boot();
    for (const char* resource : {"Prefabs/Popup/Popup_ShowMovie", "Prefabs/Popup/Popup_NoMovie"}) {
        SCOPED_TRACE(resource);
        Node& popup = OpenPopup(resource);
        Click(*popup.FindDescendant("ButtonClose"));
        Frames(1);
        // The short prefix also shows that closing one popup did not open the other.
        EXPECT_EQ(OpenPopups("Popup_"), 0);
        EXPECT_FALSE(Active("SampleVideo"));
    }
}

TEST_F(AdPopupTest, NoVideoToShowOpensTheNoVideoPopupAndUnlocksNothing) {
    Boot({{"ads", {{"fill", false}}}});
    // What the hint screen does with the hook.
    AdController::onNoVideo = [this] {
        // Reads `layer_` when the hook runs, not when it is assigned, so it is enough that
        // OpenPopup creates the layer before the click.
        engine.templates().Instantiate("Prefabs/Popup/Popup_NoMovie", layer_);
    };
    Node& offer = OpenPopup("Prefabs/Popup/Popup_ShowMovie");
    Click(*offer.FindDescendant("ButtonShow"));
    Frames(3);
    EXPECT_EQ(OpenPopups("Popup_ShowMovie"), 0);
    ASSERT_EQ(OpenPopups("Popup_NoMovie"), 1);
    // New popups are appended to the layer, so the last child is the one the hook opened, even if
    // the offer has not yet left the list.
    EXPECT_EQ(TextOf(*layer_->children().back()), "Please see again later");
    EXPECT_FALSE(Active("SampleVideo"));
    EXPECT_FALSE(AdController::watchMovie);
    // Without a hook the failure is only logged.
    AdController::onNoVideo = nullptr;
    AdController::ShowMovieAd();
    Frames(1);
    EXPECT_EQ(OpenPopups("Popup_NoMovie"), 1);
    // One failure came from the click and one from the direct call. The popup count stayed at 1,
    // so the second reached the log without opening anything.
    EXPECT_EQ(log.Count("Tester 失敗509"), 2);
}

}  // namespace
}  // namespace star::test
