#include "game/register.h"

#include "engine/registry.h"

namespace star::game {

void RegisterGameTypes(ComponentRegistry&) {}

void ResetProcessState() {}

GameHooks MakeGameHooks() {
    GameHooks hooks;
    hooks.registerTypes = RegisterGameTypes;
    hooks.resetProcessState = ResetProcessState;
    return hooks;
}

}  // namespace star::game
