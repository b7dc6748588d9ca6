// The hint screen's stage decision: every rule, the order in which they are tried, and the
// fall-through to the last stage.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "game/hints/hint_manager.h"
#include "game/hints/hint_stage.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

using game::HintStage;
using Flags = std::set<std::string>;

// The goal that ends each stage, in play order: reaching goal n moves the player from stage n
// to stage n + 1. Goal 8 is both red balls.
const std::vector<std::vector<std::string>> kGoals = {
    {"UseItemNecklace"},     {"UseItemBanana"},
    {"StumpBoxQuestClear"},  {"StatueQuestClear"},
    {"UseItemAcorn"},        {"MushRoomDoorQuestClear"},
    {"GetItemMysid"},        {"UseItemRedBall1", "UseItemRedBall2"},
    {"UseItemIceAxe"},       {"ItemSynthesis19Get"},
    {"PrisonQuestClear"},    {"StatueFrogQuestClear"},
    {"BarrelQuestClear"},    {"UseItemJellyfish"},
    {"ClockQuestClear"},     {"DoorOpenAnimationEnd"},
    {"BigFlowerQuestClear"}, {"GetItemStarBall1"},
    {"GetItemStarBall2"},    {"UseItemStonePlate2"},
    {"GetItemStarBall3"},
};

Flags FirstGoals(size_t count) {
    Flags flags;
    for (size_t i = 0; i < count; ++i) flags.insert(kGoals[i].begin(), kGoals[i].end());
    return flags;
}

int Decide(const Flags& flags) {
    return HintStage::Decide([&](std::string_view f) { return flags.contains(std::string(f)); });
}

TEST(HintStageTest, EachGoalReachedInPlayOrderMovesToTheNextStage) {
    for (size_t reached = 0; reached <= kGoals.size(); ++reached)
        EXPECT_EQ(Decide(FirstGoals(reached)), static_cast<int>(reached) + 1)
            << reached << " goals reached";
}

TEST(HintStageTest, TheFirstUnreachedGoalDecidesWhateverComesLater) {
    // Every flag set but one: the stage of the missing flag's goal, though later goals are met.
    const Flags all = FirstGoals(kGoals.size());
    for (size_t goal = 0; goal < kGoals.size(); ++goal)
        for (const std::string& missing : kGoals[goal]) {
            Flags flags = all;
            flags.erase(missing);
            EXPECT_EQ(Decide(flags), static_cast<int>(goal) + 1) << "all but " << missing;
        }
}

TEST(HintStageTest, NamedCases) {
    struct Case {
        const char* what;
        Flags flags;
        int stage;
    };
    const Flags toMysid = FirstGoals(7);
    auto with = [](Flags f, std::initializer_list<const char*> more) {
        for (const char* m : more) f.insert(m);
        return f;
    };
    const std::vector<Case> cases = {
        {"a new game", {}, 1},
        {"the necklace given", {"UseItemNecklace"}, 2},
        {"one red ball of two", with(toMysid, {"UseItemRedBall1"}), 8},
        {"only the second red ball", with(toMysid, {"UseItemRedBall2"}), 8},
        {"both red balls, no ice axe", with(toMysid, {"UseItemRedBall1", "UseItemRedBall2"}), 9},
        {"a late flag alone", {"GetItemStarBall3"}, 1},
        {"late flags without the banana",
         {"UseItemNecklace", "UseItemRedBall1", "UseItemRedBall2", "UseItemIceAxe"},
         2},
        {"every goal reached", FirstGoals(kGoals.size()), 22},
        {"the game cleared", with(FirstGoals(kGoals.size()), {"GameClear"}), 22},
        {"cleared, flags of other rooms too",
         with(FirstGoals(kGoals.size()), {"GameClear", "IsHint", "TutorialFinish"}), 22},
    };
    for (const Case& c : cases) EXPECT_EQ(Decide(c.flags), c.stage) << c.what;
}

// Through the progress store: only a flag stored as 1 counts as set.
class HintStageStoreTest : public GameTest {};

TEST_F(HintStageStoreTest, ReadsTheProgressFlags) {
    EXPECT_EQ(game::HintManager::showHintNumber(), 1);
    for (const std::string& f : FirstGoals(3)) engine.prefs().SetInt(f, 1);
    EXPECT_EQ(game::HintManager::showHintNumber(), 4);
    engine.prefs().SetInt("StatueQuestClear", 2);  // a damaged value is not a set flag
    EXPECT_EQ(game::HintManager::showHintNumber(), 4);
    engine.prefs().SetInt("StatueQuestClear", 1);
    EXPECT_EQ(game::HintManager::showHintNumber(), 5);
}

}  // namespace
}  // namespace star::test
