// hint_stage.h — which of the 22 stages the player is in, from the progress flags.
//
// Index
//   HintStage  the stage decision: rules tried in play order, the first that holds wins;
//              a state that meets none of them (everything done) is stage 22
#pragma once

#include <functional>
#include <string_view>

namespace star::game {

class HintStage {
  public:
    // Answers whether a progress flag is set.
    using FlagReader = std::function<bool(std::string_view flag)>;

    // The stage, 1 to 22, for the flags `isSet` reports.
    static int Decide(const FlagReader& isSet);
    // The same over the progress store.
    static int FromProgress();
};

}  // namespace star::game
