// register.h — what the game layer gives the app: its component types, its class-level state
// and its answers to the driver.
#pragma once

#include "engine/app.h"

namespace star::game {

// Every script type the templates may name.
void RegisterGameTypes(ComponentRegistry& registry);
// Returns every class-level value of the game to that of a freshly started process.
void ResetProcessState();
// The hooks main() hands to the App.
GameHooks MakeGameHooks();

}  // namespace star::game
