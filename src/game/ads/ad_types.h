// ad_types.h — the advertising scripts, for the game's registry.
//
// Index
//   RegisterAdTypes  AdController and VideoScript
//   ResetAdState     their class-level state, as in a fresh process
#pragma once

namespace star {
class ComponentRegistry;
}

namespace star::game {

void RegisterAdTypes(ComponentRegistry& registry);
void ResetAdState();

}  // namespace star::game
