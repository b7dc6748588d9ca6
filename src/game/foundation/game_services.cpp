#include "game/foundation/game_services.h"

namespace star::game {

// The ad placement service and the video-event handler are not part of the game yet: their
// nodes exist so the rest of the game can find them.
void AttachAdController(Node&) {}
void AttachVideoScript(Node&) {}

}  // namespace star::game
