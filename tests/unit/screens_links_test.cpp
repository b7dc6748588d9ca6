// Outgoing links: which setting each one reads, the title's other-apps and privacy buttons, and
// that only web addresses are ever handed to the system.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "game/foundation/initializer.h"
#include "game/register.h"
#include "game/screens/privacy_policy_controller.h"
#include "game/screens/url.h"
#include "support/front_end_fixture.h"

namespace star::test {
namespace {

using game::URL;
using Mode = game::Initializer::PlatformMode;

// The empty subclass gives these tests their own suite name; Boot, ClickOn, OpenedLinks and engine
// are inherited from FrontEndTest.
class LinksTest : public FrontEndTest {};

// The expected addresses are written out in full, so two swapped settings keys fail here. Editor
// and Auto expect the Android store page, and Chinese expects the English policy.
TEST_F(LinksTest, EachLinkComesFromItsSetting) {
    const struct {
        std::string got, want;
    } cases[] = {
        {URL::GetStoreURL(Mode::iOS), "https://starisle.example/store/ios/star-isle"},
        {URL::GetStoreURL(Mode::Android), "https://starisle.example/store/android/star-isle"},
        {URL::GetStoreURL(Mode::Editor), "https://starisle.example/store/android/star-isle"},
        {URL::GetStoreURL(Mode::Auto), "https://starisle.example/store/android/star-isle"},
        {URL::OtherAppURL(Mode::iOS), "https://starisle.example/store/ios/apps"},
        {URL::OtherAppURL(Mode::Android), "https://starisle.example/store/android/apps"},
        {URL::OtherAppURL(Mode::Editor), "https://starisle.example/store/android/apps"},
        {URL::PrivacyPolicyURL("Japanese"), "https://starisle.example/ja/privacy"},
        {URL::PrivacyPolicyURL("English"), "https://starisle.example/en/privacy"},
        {URL::PrivacyPolicyURL("Chinese"), "https://starisle.example/en/privacy"},
        {URL::GetTwitterURL(), "https://starisle.example/social"},
        // This build is an Android build.
        {URL::GetStoreURL(), "https://starisle.example/store/android/star-isle"},
        {URL::OtherAppURL(), "https://starisle.example/store/android/apps"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run shows each
    // setting that is wrong.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one FrontEndTest already has.
class PrivacyPolicyTest : public FrontEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrivacyPolicyTest, FollowsTheDeviceLanguage) {
    Boot(GetParam());
    ClickOn("PrivacyPolicy");
    EXPECT_EQ(Played("tap"), 1);
    // ElementsAre demands exactly one opened link. The expected value comes from URL itself, so
    // this checks that the button passes on the booted language; the literal addresses are checked
    // in the table above.
    EXPECT_THAT(OpenedLinks(), ::testing::ElementsAre(URL::PrivacyPolicyURL(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrivacyPolicyTest, ::testing::Values("Japanese", "French"));

// A device that cannot open the page (no browser, no xdg-open).
class NoBrowserLinks final : public Links {
  protected:
    // Returning false reports a failed launch, which is what makes the game fall back to its own
    // popup below.
    bool Launch(const std::string&) override { return false; }
};

TEST_F(LinksTest, APolicyThatCannotBeOpenedIsShownInTheGame) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {{"English", game::PrivacyPolicyController::englishText},
                 {"Japanese", game::PrivacyPolicyController::japaneseText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The loop boots the game twice in one test, so state left in the process by the English
        // pass must be cleared before the Japanese one.
        game::ResetProcessState();
        // Set before Boot and again on each pass, so the game runs with a device that cannot open
        // pages from its first frame.
        Services::Of(engine).SetLinks(std::make_unique<NoBrowserLinks>());
        Boot(c.language);
        Wait(1);
        ClickOn("PrivacyPolicy");
        Frames(1);
        // ASSERT, because the lookups below need the popup to exist.
        ASSERT_TRUE(PopupOpen("Popup_PrivacyPolicy"));
        const Node* text = N("Popup_PrivacyPolicy(Clone)/Text");
        ASSERT_TRUE(text && text->text());
        EXPECT_EQ(text->text()->value, c.text);
        // Closing the popup also prepares the next step: with none left open, the last check can
        // only see one raised by its own click.
        ClickOn("Popup_PrivacyPolicy(Clone)/ButtonClose");
        Frames(1);
        EXPECT_FALSE(PopupOpen("Popup_PrivacyPolicy"));
    }
    // A device that opens the page shows no popup.
    Services::Of(engine).SetLinks(std::make_unique<HeadlessLinks>());
    // The game is still running from the last pass, so this relies on the click using the service
    // set just above and not the one present at boot.
    ClickOn("PrivacyPolicy");
    Frames(1);
    EXPECT_FALSE(PopupOpen("Popup_PrivacyPolicy"));
}

TEST_F(LinksTest, OtherAppsRecordsItsEventAndOpensThePlatformsList) {
    Boot("English");
    Wait(1);
    ClickOn("ButtonOtherApp");
    EXPECT_EQ(Played("tap"), 1);
    EXPECT_THAT(OpenedLinks(),
                ::testing::ElementsAre("https://starisle.example/store/android/apps"));
    // Contains, not ElementsAre: other events may be recorded as well, while the link list above
    // must hold exactly one entry.
    EXPECT_THAT(EventNames(), ::testing::Contains("OnClickOtherApp"));
}

TEST_F(LinksTest, OnlyWebAddressesAreOpened) {
    engine.SetSettings(Settings(nlohmann::json::parse(R"json({ "links": {
        "otherApps": { "android": "javascript:alert(1)" },
        "privacyPolicy": { "other": "file:///etc/passwd" } } })json")));
    // English makes the policy button read privacyPolicy.other, the entry set to a file address
    // above; Japanese would read another key.
    Boot("English");
    Wait(1);
    // Capture starts after the boot, so the lines checked below come from the two clicks.
    LogCapture log;
    ClickOn("ButtonOtherApp");
    ClickOn("PrivacyPolicy");
    EXPECT_TRUE(OpenedLinks().empty());
    EXPECT_TRUE(log.Contains("javascript:alert(1)"));
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
}

TEST_F(LinksTest, AMissingSettingOpensNothingAndSaysWhich) {
    // With empty settings the getter returns an empty string, and Open must refuse that too. The
    // log has to name the dotted key so that the gap can be found.
    engine.SetSettings(Settings());
    LogCapture log;
    EXPECT_EQ(URL::GetTwitterURL(), "");
    EXPECT_FALSE(URL::Open(URL::GetTwitterURL()));
    EXPECT_TRUE(log.Contains("links.social"));
    EXPECT_TRUE(OpenedLinks().empty());
}

}  // namespace
}  // namespace star::test
