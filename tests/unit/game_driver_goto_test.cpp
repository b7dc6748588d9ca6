// The driver's `goto N` in the whole game: the errors a script writer meets, each naming the fix.
#include <gtest/gtest.h>

#include <string>

#include "game/island/island_map.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

TEST(GameDriverGotoTest, RefusesWhatItCannotDoAndSaysWhy) {
    struct Case {
        std::string before;    // lines that set the scene
        std::string line;      // the goto
        std::string expected;  // what the failure says
    };
    const std::string none = std::to_string(game::IslandMap::NoSuchRoom());
    const Case cases[] = {
        {"", "goto 3", "goto needs the game screen (start or continue a game first)"},
        {"click ButtonStart\nwait 1\n", "goto " + none,
         "room " + none + " is not on the island (island_map.cpp)"},
        {"click ButtonStart\nwait 1\nclick Box\nwait 1\n", "goto 3",
         "goto needs a room on screen: close the close-up first (click ButtonBatsu)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TempDir data;
        const ScriptRun run =
            RunGame(data, "set TutorialFinish 1\nwait 1\n" + c.before + c.line + "\n", "goto.star",
                    "English", "");
        EXPECT_FALSE(run.ok);
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    }
}

TEST(GameDriverGotoTest, WalksIntoTheRoomAsAPassageDoes) {
    TempDir data;
    const ScriptRun run = RunGame(data, R"(
set TutorialFinish 1
wait 1
click ButtonStart
wait 1
goto 9
wait 1
expect room 9
expect active StandStar 1
)",
                                  "goto.star", "English", "");
    EXPECT_TRUE(run.ok) << run.out;
}

}  // namespace
}  // namespace star::test
