#include "game/hints/hint_stage.h"

#include <array>

#include "game/foundation/user_data.h"

namespace star::game {
namespace {

// Stage n holds while its goal is not yet reached and the previous stage's goal is. Goals in
// play order; stage 9 opens only once both red balls are in the bird's eyes.
struct Goal {
    std::string_view flag;
    std::string_view alsoFlag;  // a goal of two flags needs both
};
constexpr std::array<Goal, 21> kGoals{{
    {"UseItemNecklace", {}},                 // reached ends stage 1
    {"UseItemBanana", {}},                   // 2
    {"StumpBoxQuestClear", {}},              // 3
    {"StatueQuestClear", {}},                // 4
    {"UseItemAcorn", {}},                    // 5
    {"MushRoomDoorQuestClear", {}},          // 6
    {"GetItemMysid", {}},                    // 7
    {"UseItemRedBall1", "UseItemRedBall2"},  // 8
    {"UseItemIceAxe", {}},                   // 9
    {"ItemSynthesis19Get", {}},              // 10
    {"PrisonQuestClear", {}},                // 11
    {"StatueFrogQuestClear", {}},            // 12
    {"BarrelQuestClear", {}},                // 13
    {"UseItemJellyfish", {}},                // 14
    {"ClockQuestClear", {}},                 // 15
    {"DoorOpenAnimationEnd", {}},            // 16
    {"BigFlowerQuestClear", {}},             // 17
    {"GetItemStarBall1", {}},                // 18
    {"GetItemStarBall2", {}},                // 19
    {"UseItemStonePlate2", {}},              // 20
    {"GetItemStarBall3", {}},                // 21
}};

bool Reached(const Goal& goal, const HintStage::FlagReader& isSet) {
    return isSet(goal.flag) && (goal.alsoFlag.empty() || isSet(goal.alsoFlag));
}

}  // namespace

int HintStage::Decide(const FlagReader& isSet) {
    // Stage 1 needs nothing; stage n (2..21) needs goal n-1 reached and goal n not.
    if (!Reached(kGoals[0], isSet)) return 1;
    for (size_t n = 2; n <= kGoals.size(); ++n)
        if (Reached(kGoals[n - 2], isSet) && !Reached(kGoals[n - 1], isSet))
            return static_cast<int>(n);
    return 22;
}

int HintStage::FromProgress() {
    return Decide([](std::string_view flag) { return UserData::GetFlag(flag); });
}

}  // namespace star::game
