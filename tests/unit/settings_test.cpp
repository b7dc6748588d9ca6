// Settings: the shipped defaults, overrides merged over them, typed reads and load errors.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"
#include "services/links.h"
#include "support/temp_dir.h"

namespace star {
namespace {

using nlohmann::json;
using test::TempDir;

// Reads the real settings file from the source tree, so a key that is renamed or dropped there
// fails here and not in a running game.
TEST(ShippedSettings, HaveEveryValueTheGameReads) {
    // Capture begins before the load, so the empty-log check at the end covers both loading and
    // each read below.
    LogCapture log;
    const SettingsLoad load =
        LoadSettings(std::filesystem::path(STARISLE_SOURCE_CONFIG) / "settings.json");
    ASSERT_TRUE(load.ok()) << load.error;
    const Settings& s = load.settings;
    // The fallback is an empty string, so a key that is missing or of the wrong type fails the
    // same check as an empty value.
    for (const char* key :
         {"push.appId", "ads.appKey", "ads.rectangleAdUnitId", "ads.japaneseNetwork.publisherId",
          "ads.japaneseNetwork.mediaId", "ads.japaneseNetwork.bannerSpotId",
          "ads.japaneseNetwork.fullScreenSpotId"})
        EXPECT_FALSE(s.GetString(key, "").empty()) << key;
    // The fallback differs from the expected value here and in the next line, so a missing key
    // cannot pass by luck.
    EXPECT_EQ(s.GetInt("ads.videoSeconds", 0), 5);
    EXPECT_TRUE(s.GetBool("ads.fill", false));
    // A missing link falls back to an empty string, which IsOpenableUrl refuses, so one check
    // covers both presence and form.
    for (const char* key : {"links.store.ios", "links.store.android", "links.otherApps.ios",
                            "links.otherApps.android", "links.privacyPolicy.japanese",
                            "links.privacyPolicy.other", "links.social"})
        EXPECT_TRUE(IsOpenableUrl(s.GetString(key, ""))) << key;
    EXPECT_TRUE(log.lines().empty());
}

class SettingsFiles : public ::testing::Test {
  protected:
    TempDir dir;
    // This initialiser uses dir, and members are initialised in declaration order, so dir must
    // stay declared above it.
    std::filesystem::path defaults = dir.Write("settings.json", R"({
        "push": {"appId": "id-default"},
        "ads": {"appKey": "key-default", "videoSeconds": 5, "fill": true,
                "network": {"publisherId": "p", "mediaId": "m"}},
        "links": {"social": "https://starisle.example/social"}
    })");
};

TEST_F(SettingsFiles, OverrideMergesDeepAndReplacesLeaves) {
    const auto over = dir.Write("over.json", R"({
        "ads": {"videoSeconds": 2, "fill": false, "network": {"mediaId": "m2"}},
        "links": {"social": "https://starisle.example/other"}
    })");
    LogCapture log;
    const SettingsLoad load = LoadSettings(defaults, over);
    ASSERT_TRUE(load.ok()) << load.error;
    const Settings& s = load.settings;
    EXPECT_EQ(s.GetInt("ads.videoSeconds", 0), 2);
    // The fallback is true, so false can only come from the override.
    EXPECT_FALSE(s.GetBool("ads.fill", true));
    EXPECT_EQ(s.GetString("ads.network.mediaId", ""), "m2");
    EXPECT_EQ(s.GetString("ads.network.publisherId", ""), "p");  // kept from the defaults
    EXPECT_EQ(s.GetString("ads.appKey", ""), "key-default");
    EXPECT_EQ(s.GetString("push.appId", ""), "id-default");
    EXPECT_EQ(s.GetString("links.social", ""), "https://starisle.example/other");
    // Every overridden key exists in the defaults, so nothing is reported.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFiles, OverrideKeyWithoutDefaultIsKeptAndReported) {
    const auto over = dir.Write("over.json", R"({"ads": {"apKey": "typo"}})");
    LogCapture log;
    // An unknown key does not fail the load: the value is kept, one log line is written, and the
    // correctly spelled default stays as it was.
    const SettingsLoad load = LoadSettings(defaults, over);
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_EQ(load.settings.GetString("ads.apKey", ""), "typo");
    EXPECT_EQ(load.settings.GetString("ads.appKey", ""), "key-default");
    ASSERT_EQ(log.lines().size(), 1u);
    // The log gives the full dotted path in quotes and, checked next, the override file it came
    // from, so a typing error can be found.
    EXPECT_NE(log.lines()[0].text.find("\"ads.apKey\""), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find(over.string()), std::string::npos);
}

TEST(MergeSettings, ObjectsMergeAtEveryDepthOtherValuesReplace) {
    // nlohmann::json reads a braced list as an object when each item is a pair starting with a
    // string, and otherwise as an array, so e is an array here.
    json base = {{"a", {{"b", {{"c", 1}, {"d", 2}}}, {"e", {1, 2}}}}, {"f", "x"}};
    const json over = {{"a", {{"b", {{"c", 9}}}, {"e", {3}}}}, {"f", {{"g", 1}}}, {"h", true}};
    const auto added = MergeSettings(base, over);
    // Only c changes inside b and d survives. Arrays are replaced whole, so e goes from [1, 2] to
    // [3], and the string f gives way to an object.
    const json expected = {
        {"a", {{"b", {{"c", 9}, {"d", 2}}}, {"e", {3}}}}, {"f", {{"g", 1}}}, {"h", true}};
    EXPECT_EQ(base, expected);
    // Only h is listed. The key g is new as well, but it arrives inside the value that replaced f,
    // and f already existed.
    EXPECT_EQ(added, std::vector<std::string>{"h"});
}

TEST(Settings, WrongTypeWarnsWithTheKeyAndGivesTheDefault) {
    const Settings s(json::parse(R"({
        "ads": {"appKey": 12, "videoSeconds": "five", "fill": "yes", "ratio": "half",
                "big": 3000000000, "frac": 2.5},
        "push": "not a group"
    })"));
    const struct {
        const char* key;
        // The read is wrapped in a function so that it runs inside the loop, under its own
        // LogCapture, rather than while the table is built.
        std::function<bool()> givesDefault;
    } cases[] = {
        {"ads.appKey", [&] { return s.GetString("ads.appKey", "d") == "d"; }},
        {"ads.videoSeconds", [&] { return s.GetInt("ads.videoSeconds", 5) == 5; }},
        {"ads.big", [&] { return s.GetInt("ads.big", 1) == 1; }},
        {"ads.frac", [&] { return s.GetInt("ads.frac", 1) == 1; }},
        {"ads.fill", [&] { return s.GetBool("ads.fill", true) == true; }},
        {"ads.ratio", [&] { return s.GetDouble("ads.ratio", 0.5) == 0.5; }},
        {"push.appId", [&] { return s.GetString("push.appId", "d") == "d"; }},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_TRUE(c.givesDefault()) << c.key;
        // Exactly one warning per read, naming the full key asked for, even when the fault lies in
        // its parent.
        ASSERT_EQ(log.lines().size(), 1u) << c.key;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warn);
        EXPECT_NE(log.lines()[0].text.find(std::string("\"") + c.key + "\""), std::string::npos)
            << log.lines()[0].text;
    }
}

TEST(Settings, RightTypesReadAndMissingKeysGiveTheDefaultQuietly) {
    const Settings s(json::parse(
        R"({"ads": {"videoSeconds": 7, "neg": -4, "ratio": 0.25, "fill": false, "key": "k"}})"));
    LogCapture log;
    EXPECT_EQ(s.GetInt("ads.videoSeconds", 5), 7);
    EXPECT_EQ(s.GetInt("ads.neg", 0), -4);
    EXPECT_EQ(s.GetDouble("ads.ratio", 1.0), 0.25);
    EXPECT_EQ(s.GetDouble("ads.videoSeconds", 1.0), 7.0);  // a whole number is a number too
    EXPECT_FALSE(s.GetBool("ads.fill", true));
    EXPECT_EQ(s.GetString("ads.key", ""), "k");
    EXPECT_EQ(s.GetString("ads.missing", "d"), "d");
    // The path already fails at its first part and still gives the default without a warning; the
    // empty key below does the same.
    EXPECT_EQ(s.GetInt("nothing.here.at.all", 3), 3);
    EXPECT_EQ(s.GetString("", "d"), "d");
    EXPECT_FALSE(s.Has("ads.missing"));
    // Has tells whether the key is present, not whether its value is true: fill is false here.
    EXPECT_TRUE(s.Has("ads.fill"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFiles, LoadErrorsNameTheFileAndWhereTheJsonBreaks) {
    const auto badLiteral =
        dir.Write("literal.json", "{\n  \"ads\": {\n    \"fill\": tru\n  }\n}\n");
    const auto noComma = dir.Write("comma.json", "{\n  \"a\": 1\n  \"b\": 2\n}\n");
    const auto cut = dir.Write("cut.json", "{\n  \"a\": [1,\n");
    const auto array = dir.Write("array.json", "[1, 2]");
    // The word override is special only in certain places in C++, so it is allowed as a field
    // name. The field named holds the file that the message must mention.
    const struct {
        std::filesystem::path defaults;
        std::optional<std::filesystem::path> override;
        std::filesystem::path named;
        std::string fragment;
    } cases[] = {
        {badLiteral, std::nullopt, badLiteral, "line 3, column 15: "},
        {defaults, badLiteral, badLiteral, "line 3, column 15: "},
        {noComma, std::nullopt, noComma, "line 3, column 5: "},
        {cut, std::nullopt, cut, "line 2, column 10: "},
        {dir / "missing.json", std::nullopt, dir / "missing.json", "cannot read"},
        {defaults, dir / "missing.json", dir / "missing.json", "cannot read"},
        {array, std::nullopt, array, "must be a JSON object"},
    };
    for (const auto& c : cases) {
        const SettingsLoad load = LoadSettings(c.defaults, c.override);
        EXPECT_FALSE(load.ok());
        // When the defaults are good and the override is broken, the message must name the
        // override.
        EXPECT_NE(load.error.find(c.named.string()), std::string::npos) << load.error;
        EXPECT_NE(load.error.find(c.fragment), std::string::npos) << load.error;
        // The text of an nlohmann::json exception starts with a tag containing json.exception; the
        // message must leave that out.
        EXPECT_EQ(load.error.find("json.exception"), std::string::npos) << load.error;
    }
}

}  // namespace
}  // namespace star
