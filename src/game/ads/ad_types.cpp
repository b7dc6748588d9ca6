/*
 * Makes both ad scripts known to the component registry and forwards the state reset to
 * AdController.
 */
#include "game/ads/ad_types.h"

#include "game/ads/ad_controller.h"
#include "game/ads/video_script.h"
#include "game/register_type.h"

namespace star::game {

void RegisterAdTypes(ComponentRegistry& r) {
    STAR_REGISTER(r, AdController);
    STAR_REGISTER(r, VideoScript);
}

void ResetAdState() {
    AdController::Reset();
}

}  // namespace star::game
