// Outgoing links: which setting each one reads, the title's other-apps and privacy buttons, and
// that only web addresses are ever handed to the system.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "game/foundation/initializer.h"
#include "game/screens/url.h"
#include "support/front_end_fixture.h"

namespace star::test {
namespace {

using game::URL;
using Mode = game::Initializer::PlatformMode;

class LinksTest : public FrontEndTest {};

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
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

class PrivacyPolicyTest : public FrontEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrivacyPolicyTest, FollowsTheDeviceLanguage) {
    Boot(GetParam());
    ClickOn("PrivacyPolicy");
    EXPECT_EQ(Played("tap"), 1);
    EXPECT_THAT(OpenedLinks(), ::testing::ElementsAre(URL::PrivacyPolicyURL(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrivacyPolicyTest, ::testing::Values("Japanese", "French"));

TEST_F(LinksTest, OtherAppsRecordsItsEventAndOpensThePlatformsList) {
    Boot("English");
    Wait(1);
    ClickOn("ButtonOtherApp");
    EXPECT_EQ(Played("tap"), 1);
    EXPECT_THAT(OpenedLinks(),
                ::testing::ElementsAre("https://starisle.example/store/android/apps"));
    EXPECT_THAT(EventNames(), ::testing::Contains("OnClickOtherApp"));
}

TEST_F(LinksTest, OnlyWebAddressesAreOpened) {
    engine.SetSettings(Settings(nlohmann::json::parse(R"json({ "links": {
        "otherApps": { "android": "javascript:alert(1)" },
        "privacyPolicy": { "other": "file:///etc/passwd" } } })json")));
    Boot("English");
    Wait(1);
    LogCapture log;
    ClickOn("ButtonOtherApp");
    ClickOn("PrivacyPolicy");
    EXPECT_TRUE(OpenedLinks().empty());
    EXPECT_TRUE(log.Contains("javascript:alert(1)"));
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
}

TEST_F(LinksTest, AMissingSettingOpensNothingAndSaysWhich) {
    engine.SetSettings(Settings());
    LogCapture log;
    EXPECT_EQ(URL::GetTwitterURL(), "");
    EXPECT_FALSE(URL::Open(URL::GetTwitterURL()));
    EXPECT_TRUE(log.Contains("links.social"));
    EXPECT_TRUE(OpenedLinks().empty());
}

}  // namespace
}  // namespace star::test
