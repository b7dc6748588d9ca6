// chameleon_animation_controller.h — a chameleon that wiggles now and then.
//
// Index
//   ChameleonAnimationController  rocks its node ±5° in eight 0.2 s turns after a random pause
//                                 of 2–5 s, forever; each chameleon keeps its own pause
#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace star::game {

class ChameleonAnimationController : public Component {
  public:
    static constexpr float kMinWait = 2.0f;
    static constexpr float kMaxWait = 5.0f;
    static constexpr float kAngle = 5.0f;     // degrees either way
    static constexpr float kTurnTime = 0.2f;  // seconds per turn

    NodeRef TF;          // the node that wiggles: our own
    float waitTime = 0;  // pause before each wiggle, drawn at start
    Sequence wiggle;     // lives as long as our node

    void Start() override;
};

}  // namespace star::game
