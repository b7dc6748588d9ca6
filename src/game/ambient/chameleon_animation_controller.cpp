#include "game/ambient/chameleon_animation_controller.h"

#include "engine/engine.h"
#include "game/ambient/ambient_random.h"

namespace star::game {

void ChameleonAnimationController::Start() {
    TF = nodeRef();
    waitTime = AmbientRandom::Between(kMinWait, kMaxWait);

    TweenService& tweens = engine().tweens();
    // Right, back, left, back — twice. The pause is part of every loop, so the chameleon
    // rests between wiggles rather than only before the first.
    const float angles[] = {kAngle, 0, -kAngle, 0, kAngle, 0, -kAngle, 0};
    wiggle = tweens.NewSequence(TF);
    bool first = true;
    for (float z : angles) {
        Tween turn = tweens.Rotate(TF, {0, 0, z}, kTurnTime);
        if (first) turn.SetDelay(waitTime);
        first = false;
        wiggle.Append(turn);
    }
    wiggle.SetLoops(-1);
}

}  // namespace star::game
