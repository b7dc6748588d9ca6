/*
 * Finds both steam nodes by name, then builds one endless sequence that moves and scales them
 * together. If either node is missing, it warns and builds nothing.
 */
#include "game/ambient/raccoon_dog_animation_controller.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/ambient/ambient_random.h"

namespace star::game {

void RaccoonDogAnimationController::Start() {
    NodeTree& tree = engine().tree();
    steam1TF = tree.Find("Steam1");
    steam2TF = tree.Find("Steam2");
    waitTime = AmbientRandom::Between(kMinWait, kMaxWait);
    if (!steam1TF || !steam2TF) {
        // Half a puff on a shifted beat would look broken; better none at all.
        LogWarn("RaccoonDogAnimationController on " + node().Path() +
                ": the screen has no \"Steam1\" or no \"Steam2\" node; the steam stays still");
        return;
    }

    TweenService& tweens = engine().tweens();
    puff = tweens.NewSequence(nodeRef());
    const Pose steps[] = {kBig, kSmall, kBig, kSmall};
    bool first = true;
    for (const Pose& pose : steps) {
        // Steam1's move leads each step and the other three tweens join it, keeping both puffs in
        // time. Only the first lead carries the pause, so with waitTime 3 a loop lasts 3 + 4 × 0.2
        // = 3.8 s.
        Tween lead = tweens.Move(steam1TF, pose.steam1, kStepTime);
        if (first) lead.SetDelay(waitTime);
        first = false;
        puff.Append(lead)
            .Join(tweens.Move(steam2TF, pose.steam2, kStepTime))
            .Join(tweens.Scale(steam1TF, pose.scale, kStepTime))
            .Join(tweens.Scale(steam2TF, pose.scale, kStepTime));
    }
    puff.SetLoops(-1);
}

}  // namespace star::game
