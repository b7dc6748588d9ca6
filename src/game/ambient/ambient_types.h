// ambient_types.h — the decorative loops' script types, for the game's registry.
//
// Index
//   RegisterAmbientTypes  chameleon, cloud, haze (moveSpeed), flashing (waitTime, flashTime)
//                         and raccoon-dog steam
//   ResetAmbientState     a fresh generator for their random pauses
#pragma once

namespace star {
class ComponentRegistry;
}

namespace star::game {

void RegisterAmbientTypes(ComponentRegistry& registry);
void ResetAmbientState();

}  // namespace star::game
