// flashing_animation_controller.h — the sparkle that marks something worth taking.
//
// Index
//   FlashingAnimationController  fades its own sprite out and in again, each after a pause of
//                                `waitTime` and over `flashTime`, forever
#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace star::game {

class FlashingAnimationController : public Component {
  public:
    float waitTime = 0;   // seconds of pause before each fade, from the template
    float flashTime = 0;  // seconds of each fade, from the template
    NodeRef flashSR;      // the node whose sprite blinks: our own
    Sequence blink;       // lives as long as our node

    void Start() override;
};

}  // namespace star::game
