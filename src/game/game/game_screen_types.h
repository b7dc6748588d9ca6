// game_screen_types.h — what the game screen's scripts give the registry, the process reset
// and the driver.
//
// Index
//   RegisterGameScreenTypes  GameManager, ItemSetting and the two item popups, with the
//                            methods their templates bind
//   ResetGameScreenState     their class-level state
//   AddGameScreenHooks       the driver's room, bag, give and select answers
#pragma once

#include "engine/app.h"

namespace star::game {

void RegisterGameScreenTypes(ComponentRegistry& registry);
void ResetGameScreenState();
void AddGameScreenHooks(GameHooks& hooks);

}  // namespace star::game
