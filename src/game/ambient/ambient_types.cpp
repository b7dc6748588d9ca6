#include "game/ambient/ambient_types.h"

#include "game/ambient/ambient_random.h"
#include "game/ambient/chameleon_animation_controller.h"
#include "game/ambient/drift_animation_controllers.h"
#include "game/ambient/flashing_animation_controller.h"
#include "game/ambient/raccoon_dog_animation_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterAmbientTypes(ComponentRegistry& r) {
    // The chameleon's and the raccoon dog's pauses are drawn when they start, so a template
    // has nothing to set on them.
    STAR_REGISTER(r, ChameleonAnimationController);
    STAR_REGISTER(r, CloudAnimationController);
    STAR_REGISTER(r, HazeAnimationController)
        .Field("moveSpeed", &HazeAnimationController::moveSpeed);
    STAR_REGISTER(r, FlashingAnimationController)
        .Field("waitTime", &FlashingAnimationController::waitTime)
        .Field("flashTime", &FlashingAnimationController::flashTime);
    STAR_REGISTER(r, RaccoonDogAnimationController);
}

void ResetAmbientState() {
    AmbientRandom::Reset();
}

}  // namespace star::game
