/*
 * Builds one endless fade sequence at start. A full cycle takes twice waitTime plus flashTime: 1 s
 * and 0.5 s give 3 s.
 */
#include "game/ambient/flashing_animation_controller.h"

#include "engine/engine.h"

namespace star::game {

void FlashingAnimationController::Start() {
    flashSR = nodeRef();
    TweenService& tweens = engine().tweens();
    blink = tweens.NewSequence(flashSR)
                .Append(tweens.Fade(flashSR, 0, flashTime).SetDelay(waitTime))
                .Append(tweens.Fade(flashSR, 1, flashTime).SetDelay(waitTime))
                .SetLoops(-1);
}

}  // namespace star::game
