// The advertisements inside the whole game, driven like a player: no fill ends the video offer
// in the no-video popup, and only a Japanese device ever shows the Japanese network's ads.
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

class AdGameTest : public ::testing::Test {
  protected:
    // Runs `script` in a fresh game with the given language and settings override (JSON text,
    // empty for none). Returns what the driver printed; `ok` says whether every line held.
    std::string Run(const std::string& script, const std::string& language,
                    const std::string& settings, bool& ok) {
        LogCapture capture;  // the app resets the log when it goes, so capture per run
        const ScriptRun run = RunGame(data, script, "ads.star", language, settings, [&] {
            watchMovieAfter = game::AdController::watchMovie;
            log.clear();
            for (const LogLine& line : capture.lines()) log += line.text + "\n";
        });
        ok = run.ok;
        return run.out;
    }

    bool Logged(std::string_view fragment) const { return log.find(fragment) != std::string::npos; }

    TempDir data;
    std::string log;  // the last run's log
    bool watchMovieAfter = true;
};

TEST_F(AdGameTest, NoFillEndsTheOfferInTheNoVideoPopupWithNothingGranted) {
    bool ok = false;
    const std::string out = Run(R"(set TutorialFinish 1
wait 1
click ButtonStart
wait 1
click HintButton
wait 1
expect scene HintScene
set showHintCount 2
click ButtonHintSecond
frames 3
click ButtonShow
frames 3
expect active Popup_ShowMovie(Clone) 0
expect active SampleVideo 0
expect active Popup_NoMovie(Clone) 1
expect text Popup_NoMovie(Clone)/Text Please see again later
wait 6
expect int showHintCount 2
click Popup_NoMovie(Clone)/ButtonClose
frames 2
expect active Popup_NoMovie(Clone) 0
)",
                                "English", R"({ "ads": { "fill": false } })", ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_FALSE(watchMovieAfter);
    EXPECT_TRUE(Logged("Tester 失敗509, description : No ads to show"));
    EXPECT_FALSE(Logged("Tester 報酬を受ける"));
}

// The title asks for the Japanese network's banner at once and for its full-screen ad at the
// end of the logo animation, on Japanese devices only; elsewhere the network is set up all
// the same and never seen.
TEST_F(AdGameTest, OnlyJapaneseDevicesSeeTheJapaneseNetwork) {
    struct Case {
        const char* language;
        int seen;
    };
    for (const Case c : {Case{"English", 0}, Case{"Korean", 0}, Case{"Japanese", 1}}) {
        SCOPED_TRACE(c.language);
        std::filesystem::remove_all(data.path() / "data");
        const std::string seen = std::to_string(c.seen);
        bool ok = false;
        const std::string out =
            Run("wait 4\n"
                "expect active SampleCompanyBanner " +
                    seen +
                    "\n"
                    "expect active SampleCompanyFullScreen " +
                    seen + "\n",
                c.language, "", ok);
        EXPECT_TRUE(ok) << out;
        EXPECT_TRUE(Logged("spot starisle-sample-spot-banner registered"));
        EXPECT_TRUE(Logged("spot starisle-sample-spot-fullscreen registered"));
    }
}

}  // namespace
}  // namespace star::test
