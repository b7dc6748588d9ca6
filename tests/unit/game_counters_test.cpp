// The stored counters behind the interstitial and review rules, at the ends of their range: a
// count at the top stays there (the rule that resets it still fires), a tampered negative one
// counts from 0.
#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

struct CounterCase {
    const char* name;
    const char* script;
};

// Each script ends on the game screen (or the title) with the counter checked after the step
// that counts it.
const CounterCase kCounters[] = {
    {"PlayCountAtTheTop", R"(
set PlayCount 2147483647
restart
wait 1
expect scene TitleScene
expect int PlayCount 2147483647
)"},
    {"PlayCountNegative", R"(
set PlayCount -5
restart
wait 1
expect int PlayCount 1
)"},
    {"ShowHintCountAtTheTop", R"(
set TutorialFinish 1
wait 1
click ButtonStart
wait 1
set showHintCount 2147483647
click HintButton
wait 1
expect scene HintScene
expect int showHintCount 2147483647
click ButtonBack
wait 1
expect int showHintCount 0
)"},
    {"ShowHintCountNegative", R"(
set TutorialFinish 1
wait 1
click ButtonStart
wait 1
set showHintCount -7
click HintButton
wait 1
expect int showHintCount 1
)"},
    {"PausedCountAtTheTop", R"(
set TutorialFinish 1
wait 1
click ButtonStart
wait 1
set PausedCount 2147483647
background
foreground
frames 1
expect int PausedCount 0
)"},
    {"PausedCountNegative", R"(
set TutorialFinish 1
wait 1
click ButtonStart
wait 1
set PausedCount -3
background
foreground
frames 1
expect int PausedCount 1
)"},
};

class CounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterTest, CountsSaturateAndNegativesReadAsZero) {
    TempDir data;
    const ScriptRun run = RunGame(data, GetParam().script, GetParam().name, "English", "");
    EXPECT_TRUE(run.ok) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Counters, CounterTest, ::testing::ValuesIn(kCounters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace star::test
