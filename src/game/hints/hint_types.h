// hint_types.h — the hint screen's script types, for the game's registry.
//
// Index
//   RegisterHintTypes  HintManager (with its button methods), HintSetting and the two popups
//                      that offer a video for a hint
//   ResetHintState     the popups' class-level state, as in a fresh process
#pragma once

namespace star {
class ComponentRegistry;
}

namespace star::game {

void RegisterHintTypes(ComponentRegistry& registry);
void ResetHintState();

}  // namespace star::game
