// Language detection: locale tags to language names, the device's preferred locales before the
// environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace star {
namespace {

// Checks locale detection in two layers: LanguageFromLocale on single tags, then DetectLanguage,
// which tries a list of preferred locales before the environment. The tag table needs no setup.
// The detection tests share a fixture that saves and clears four locale variables before each test
// and restores them afterwards, so values the process started with do not reach the cases.
TEST(LanguageFromLocale, MapsTagsToLanguageNames) {
    // The language part is matched whole and without regard to case: "JA_jp" is Japanese, but
    // "jap" falls back to English although it begins with "ja".
    const struct {
        const char* tag;
        const char* language;
    } cases[] = {
        {"ja_JP.UTF-8", "Japanese"},
        {"ja-JP", "Japanese"},
        {"ja", "Japanese"},
        {"JA_jp", "Japanese"},
        {"ja_JP@modifier", "Japanese"},
        {"en_US", "English"},
        {"en", "English"},
        {"zh_CN", "Chinese"},
        {"zh-Hant", "Chinese"},
        {"zh-Hant-TW", "Chinese"},
        {"zh_TW.Big5", "Chinese"},
        {"ko", "Korean"},
        {"ko_KR.UTF-8", "Korean"},
        {"fr", "French"},
        {"fr_CA", "French"},
        {"de_DE", "German"},
        {"es_MX", "Spanish"},
        {"it", "Italian"},
        {"pt_BR", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"nb_NO", "Norwegian"},
        {"iw_IL", "Hebrew"},
        {"fil_PH", "Filipino"},
        // No language, or one we do not know: the game's English texts.
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"eo", "English"},
        {"x", "English"},
        {"jap", "English"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.tag), c.language) << c.tag;
}

// Sets locale variables for one test and puts the previous values back.
class LocaleEnv : public ::testing::Test {
  protected:
    // Saving, clearing and restoring all walk this list, so a variable used in a case must be in
    // it or its value would outlive the test.
    static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* var : kVars) {
            const char* value = getenv(var);
            // The value is copied before unsetenv, which may invalidate getenv's pointer. nullopt
            // marks a variable that was unset, as distinct from one set to "".
            saved_[var] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(var);
        }
    }
    void TearDown() override {
        for (const auto& [var, value] : saved_) {
            // Tests presence, not content: a variable that was "" is set to "" again.
            if (value)
                setenv(var.c_str(), value->c_str(), 1);
            else
                unsetenv(var.c_str());
        }
    }
    // Clears first so table rows stay independent; otherwise the Italian row would still see
    // LC_ALL=de_DE.UTF-8 from the German row before it.
    void Set(const std::map<std::string, std::string>& env) {
        for (const char* var : kVars) unsetenv(var);
        for (const auto& [var, value] : env) setenv(var.c_str(), value.c_str(), 1);
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// An unknown tag passes the search on instead of ending it in English: in "eo:fr_FR:de", "eo" is
// skipped and "fr_FR" gives French before "de" is reached. English is the answer once every source
// is exhausted.
TEST_F(LocaleEnv, PreferredLocalesFirstThenEnvironmentInOrder) {
    const struct {
        std::vector<std::string> preferred;
        std::map<std::string, std::string> env;
        const char* language;
    } cases[] = {
        {{"ja_JP"}, {{"LANG", "en_US.UTF-8"}}, "Japanese"},
        {{"eo", "ko_KR"}, {{"LANG", "ja_JP"}}, "Korean"},  // first known preference wins
        {{"C"}, {{"LANG", "ja_JP.UTF-8"}}, "Japanese"},    // "C" names no language
        {{}, {{"LANGUAGE", "eo:fr_FR:de"}, {"LANG", "ja_JP"}}, "French"},
        {{}, {{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ja_JP"}}, "German"},
        {{}, {{"LC_MESSAGES", "it_IT"}, {"LANG", "ja_JP"}}, "Italian"},
        {{}, {{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, "Japanese"},
        {{}, {{"LANG", "ja_JP.UTF-8"}}, "Japanese"},
        {{}, {{"LANG", "C"}}, "English"},
        {{}, {}, "English"},
    };
    for (const auto& c : cases) {
        Set(c.env);
        std::string env;
        for (const auto& [var, value] : c.env) env += var + "=" + value + " ";
        EXPECT_EQ(DetectLanguage(c.preferred), c.language) << env;
    }
}

// Here the test supplies no preferred list, unlike the table's rows.
TEST_F(LocaleEnv, DeviceDetectionSeesAJapaneseEnvironment) {
    // SDL reads the same variables on desktop systems; either way the answer is Japanese.
    Set({{"LANG", "ja_JP.UTF-8"}});
    EXPECT_EQ(DetectLanguage(), "Japanese");
}

}  // namespace
}  // namespace star
