// The whole game with a network that has no video to give (settings "ads.fill": false): the
// offer ends in the no-video popup and nothing is unlocked.
#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

class HintNoVideoTest : public ::testing::Test {
  protected:
    // Runs `script` in the game with `settings` merged over the defaults; returns the output.
    std::string Run(const std::string& settings, const std::string& language,
                    const std::string& script, bool& ok) {
        const ScriptRun run = RunGame(data, script, "no_video.star", language, settings);
        ok = run.ok;
        return run.out;
    }
    TempDir data;
};

constexpr const char* kAskForTheSecondHint = R"(
set TutorialFinish 1
wait 1
click ButtonStart
wait 1
click HintButton
wait 1
click ButtonHintSecond
frames 1
click ButtonShow
frames 2
)";

TEST_F(HintNoVideoTest, NoFillEndsInTheNoVideoPopupWithNothingUnlocked) {
    bool ok = false;
    const std::string out =
        Run(R"({"ads": {"fill": false}})", "English", std::string(kAskForTheSecondHint) + R"(
expect active AdClose 0
expect active ButtonShow 0
expect text Text Please see again later
click ButtonClose
frames 1
expect active ButtonClose 0
expect flag HintSecondOpen_1 0
expect active KeyHint 1
expect active HintMenu 1
wait 6
expect flag HintSecondOpen_1 0
# The player may ask again, and hears the same.
click ButtonHintSecond
frames 1
click ButtonShow
frames 2
expect text Text Please see again later
)",
            ok);
    EXPECT_TRUE(ok) << out;
}

TEST_F(HintNoVideoTest, WithFillTheSameStepsShowTheVideo) {
    bool ok = false;
    const std::string out =
        Run(R"({"ads": {"fill": true}})", "English", std::string(kAskForTheSecondHint) + R"(
expect active AdClose 1
expect active ButtonClose 0
)",
            ok);
    EXPECT_TRUE(ok) << out;
}

}  // namespace
}  // namespace star::test
