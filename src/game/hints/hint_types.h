// hint_types.h — the hint screen's script types, for the game's registry.
//
// Index
//   RegisterHintTypes  HintManager (with its button methods) and HintSetting
#pragma once

namespace star {
class ComponentRegistry;
}

namespace star::game {

void RegisterHintTypes(ComponentRegistry& registry);

}  // namespace star::game
