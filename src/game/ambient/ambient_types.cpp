#include "game/ambient/ambient_types.h"

#include "engine/registry.h"
#include "game/ambient/ambient_random.h"
#include "game/ambient/chameleon_animation_controller.h"
#include "game/ambient/drift_animation_controllers.h"
#include "game/ambient/flashing_animation_controller.h"
#include "game/ambient/raccoon_dog_animation_controller.h"

namespace star::game {

void RegisterAmbientTypes(ComponentRegistry& r) {
    // The chameleon's and the raccoon dog's pauses are drawn when they start, so a template
    // has nothing to set on them.
    r.Register<ChameleonAnimationController>("ChameleonAnimationController");
    r.Register<CloudAnimationController>("CloudAnimationController");
    r.Register<HazeAnimationController>("HazeAnimationController")
        .Field("moveSpeed", &HazeAnimationController::moveSpeed);
    r.Register<FlashingAnimationController>("FlashingAnimationController")
        .Field("waitTime", &FlashingAnimationController::waitTime)
        .Field("flashTime", &FlashingAnimationController::flashTime);
    r.Register<RaccoonDogAnimationController>("RaccoonDogAnimationController");
}

void ResetAmbientState() {
    AmbientRandom::Reset();
}

}  // namespace star::game
