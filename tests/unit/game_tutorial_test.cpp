// The tutorial popup: two pages, two taps, the saved "TutorialFinish", the English pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/audio.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/sprite.h"
#include "engine/template.h"
#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"
#include "game/screens/tutorial1_controller.h"
#include "game/sound/sound.h"
#include "support/game_fixture.h"
#include "support/game_screen_fixture.h"

namespace star::test {
namespace {

using game::Initializer;
using game::Tutorial1Controller;
using game::UserData;

constexpr const char* kTemplate = "Prefabs/Popup/Popup_Tutorial1";

// A popup layer on an empty screen; Open() does what the game screen and the hint screen do.
class TutorialTest : public GameTest {
  protected:
    TutorialTest() {
        Initializer::language = "Japanese";
        game::Sound::Initialize();
    }

    NodeRef Open() {
        Node* popup = engine.templates().Instantiate(kTemplate, &layer);
        EXPECT_NE(popup, nullptr);
        UserData::showPopup = true;
        return popup ? popup->ref() : NodeRef();
    }
    // How many times "tap" played since the last call.
    int Taps() {
        int n = 0;
        for (const auto& e : engine.audio().history())
            n += e.kind == AudioEvent::Kind::PlayEffect && e.name == "Sounds/SE/tap";
        engine.audio().ClearHistory();
        return n;
    }
    Node& At(const NodeRef& popup, const char* path) {
        Node* n = popup ? popup->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n ? *n : layer;
    }
    void ClickCover(const NodeRef& popup) { Click(At(popup, "TutorialButton")); }

    Node& layer = engine.tree().Create("Popup");
};

TEST_F(TutorialTest, TheSecondTapFinishesAndTheTutorialCanBeViewedAgain) {
    // The hint screen may open it again after it was finished: same two pages each time.
    for (int viewing = 1; viewing <= 2; ++viewing) {
        SCOPED_TRACE(viewing);
        NodeRef popup = Open();
        Frames(2);
        EXPECT_TRUE(At(popup, "Tutorial1").activeInHierarchy());
        EXPECT_FALSE(At(popup, "Tutorial2").activeInHierarchy());

        ClickCover(popup);
        EXPECT_EQ(Taps(), 1);
        EXPECT_FALSE(At(popup, "Tutorial1").activeInHierarchy());
        EXPECT_TRUE(At(popup, "Tutorial2").activeInHierarchy());
        EXPECT_TRUE(UserData::showPopup);  // the game screen's buttons stay refused
        EXPECT_EQ(UserData::GetFlag("TutorialFinish"), viewing > 1);

        ClickCover(popup);
        EXPECT_EQ(Taps(), 1);
        EXPECT_FALSE(UserData::showPopup);
        EXPECT_EQ(engine.prefs().GetInt("TutorialFinish", 0), 1);
        EXPECT_FALSE(popup);  // removed at the end of the frame of the tap
    }
}

TEST_F(TutorialTest, TapsAfterTheSecondOnlySound) {
    NodeRef popup = Open();
    Frames(2);
    auto* tutorial = popup->Get<Tutorial1Controller>();
    ASSERT_NE(tutorial, nullptr);
    tutorial->OnClickTutorial();
    tutorial->OnClickTutorial();
    // Another popup opens in the same frame; a late tap must not close it or save anything.
    UserData::showPopup = true;
    engine.prefs().SetInt("TutorialFinish", 0);
    tutorial->OnClickTutorial();
    tutorial->OnClickTutorial();
    EXPECT_EQ(Taps(), 4);
    EXPECT_TRUE(UserData::showPopup);
    EXPECT_EQ(engine.prefs().GetInt("TutorialFinish", 0), 0);
    Frames(1);
    EXPECT_FALSE(popup);
}

TEST_F(TutorialTest, ATapBeforeActivationStillTurnsThePage) {
    // The game screen opens the tutorial during its fade-in: a tap can land in the frame
    // before the popup's activation has registered its nodes.
    NodeRef popup = Open();
    ClickCover(popup);
    EXPECT_TRUE(At(popup, "Tutorial2").activeInHierarchy());
    Frames(1);
    ClickCover(popup);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(UserData::GetFlag("TutorialFinish"));
}

TEST_F(TutorialTest, EveryLanguageButJapaneseShowsTheEnglishPictures) {
    const std::pair<const char*, const char*> cases[] = {
        {"Japanese", "Images/GameUI_Texture/"},
        {"English", "Images/Overseas/GameUI_Texture_Oversea/"},
        {"French", "Images/Overseas/GameUI_Texture_Oversea/"},
        {"Chinese", "Images/Overseas/GameUI_Texture_Oversea/"},
    };
    for (auto [language, folder] : cases) {
        SCOPED_TRACE(language);
        Initializer::language = language;
        NodeRef popup = Open();
        Frames(2);
        for (const char* page : {"Tutorial1", "Tutorial2"}) {
            Node& image = At(popup, (std::string(page) + "/" + page + "Image").c_str());
            ASSERT_NE(image.sprite(), nullptr) << page;
            EXPECT_EQ(image.sprite()->resource, std::string(folder) + page);
            EXPECT_EQ(image.size(), std::optional<Vec2>(image.sprite()->size)) << page;
        }
        popup->Destroy();
        Frames(1);
    }
}

// On the game screen: the arrows stay refused until the tutorial's own second tap, and a
// finished tutorial never opens by itself again.
class TutorialOnGameScreen : public GameScreenTest {
  protected:
    TutorialOnGameScreen() {
        Initializer::language = "Japanese";
        UserData::SetFlag("TutorialFinish", false);
    }
};

TEST_F(TutorialOnGameScreen, ArrowsWorkOnlyAfterTheSecondTapAndItNeverReturns) {
    Open();
    ASSERT_EQ(ContentName("PopupLayer"), "Popup_Tutorial1(Clone)");
    ASSERT_TRUE(Active("LeftButton"));  // room 2 shows its left arrow under the popup

    ClickOn("TutorialButton");
    EXPECT_TRUE(Active("Tutorial2"));
    EXPECT_EQ(Played("tap"), 1);
    Gm().OnClickLeftButton();  // as the arrow's button would call it
    Gm().OnClickHintButton();
    Frames(kChangeFrames);
    EXPECT_EQ(Played("tap"), 0);
    EXPECT_EQ(UserData::nowRoomNumber, 2);
    EXPECT_EQ(engine.screens().current(), "GameScene");

    ClickOn("TutorialButton");
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    EXPECT_FALSE(UserData::showPopup);
    ClickOn("LeftButton");
    Frames(kChangeFrames);
    EXPECT_EQ(UserData::nowRoomNumber, 1);

    // Back from the title or the hint screen: no tutorial.
    ASSERT_TRUE(engine.screens().Load("GameScene"));
    Frames(3);
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    EXPECT_FALSE(UserData::showPopup);
}

// The pictures carry their captions as SVG writing: Japanese on the Japanese pages, English on
// the English ones, over the same drawing.
TEST(TutorialPictures, EachLanguageHasItsOwnWritingOverTheSameDrawing) {
    const AssetRoots roots = FindAssetRoots(STARISLE_BINARY);
    auto read = [&](const std::string& resource) {
        auto file = roots.Resolve(resource + ".svg");
        EXPECT_TRUE(file.has_value()) << resource;
        std::ifstream in(file.value_or(""));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::regex textElement("<text[^>]*>([^<]*)</text>");
    auto split = [&](const std::string& svg, std::string& writing) {
        writing.clear();
        for (std::sregex_iterator it(svg.begin(), svg.end(), textElement), end; it != end; ++it)
            writing += (*it)[1].str() + "\n";
        return std::regex_replace(svg, textElement, "");
    };
    for (const char* page : {"Tutorial1", "Tutorial2"}) {
        SCOPED_TRACE(page);
        std::string ja, en;
        const std::string jaDrawing = split(read(std::string("Images/GameUI_Texture/") + page), ja);
        const std::string enDrawing =
            split(read(std::string("Images/Overseas/GameUI_Texture_Oversea/") + page), en);
        EXPECT_EQ(jaDrawing, enDrawing);
        EXPECT_TRUE(std::any_of(ja.begin(), ja.end(), [](char c) { return c & 0x80; }));
        EXPECT_TRUE(std::none_of(en.begin(), en.end(), [](char c) { return c & 0x80; })) << en;
        EXPECT_THAT(en, ::testing::HasSubstr("Tap"));
    }
}

}  // namespace
}  // namespace star::test
