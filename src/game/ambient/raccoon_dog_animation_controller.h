// raccoon_dog_animation_controller.h — the two puffs of steam above the raccoon dog.
//
// Index
//   RaccoonDogAnimationController  after a random pause of 2–4 s, "Steam1" and "Steam2" swell
//                                  and shrink twice in four 0.2 s steps, forever
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace star::game {

class RaccoonDogAnimationController : public Component {
  public:
    static constexpr float kMinWait = 2.0f;
    static constexpr float kMaxWait = 4.0f;
    static constexpr float kStepTime = 0.2f;

    // Where the puffs are at the end of a step, and how big.
    struct Pose {
        Vec3 steam1;
        Vec3 steam2;
        Vec3 scale;
    };
    static constexpr Pose kBig{{-200, -325, -12}, {-95, -325, -12}, {130, 130, 1}};
    static constexpr Pose kSmall{{-194, -330, -12}, {-100, -330, -12}, {120, 120, 1}};

    NodeRef steam1TF;    // "Steam1", anywhere on the screen
    NodeRef steam2TF;    // "Steam2", anywhere on the screen
    float waitTime = 0;  // pause before each puff, drawn at start
    Sequence puff;       // lives as long as our node and both puffs

    void Start() override;
};

}  // namespace star::game
