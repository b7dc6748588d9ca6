// Leaving the hint screen in the whole game: the back button is a screen change, and a second
// tap while its fade runs must not start a second one.
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

TEST(HintLeavingTest, ADoubleTapOnBackReturnsOnceToTheRoomThePlayerLeft) {
    for (const int gap : {3, 10}) {
        SCOPED_TRACE("frames between the taps: " + std::to_string(gap));
        TempDir data;
        LogCapture log;
        const ScriptRun run = RunGame(data,
                                      R"(
set TutorialFinish 1
wait 1
click ButtonStart
wait 1
click LeftButton
wait 1
expect room 1
click HintButton
wait 1
expect scene HintScene
)" + std::string("click ButtonBack\nframes ") +
                                          std::to_string(gap) +
                                          R"(
click ButtonBack
wait 2
expect scene GameScene
expect room 1
)",
                                      "double_back.star", "English", "");
        EXPECT_TRUE(run.ok) << run.out;
        EXPECT_EQ(log.Count("screen loaded: GameScene"), 2) << "once from the title, once back";
    }
}

}  // namespace
}  // namespace star::test
