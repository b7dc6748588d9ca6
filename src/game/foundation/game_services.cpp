/*
 * Adds the ad or video component to a given node, so callers need only a declared Node.
 */
#include "game/foundation/game_services.h"

#include "engine/node.h"
#include "game/ads/ad_controller.h"
#include "game/ads/video_script.h"

namespace star::game {

void AttachAdController(Node& node) {
    node.Add<AdController>();
}
void AttachVideoScript(Node& node) {
    node.Add<VideoScript>();
}

}  // namespace star::game
