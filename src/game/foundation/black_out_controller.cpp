/*
 * Drives the one cover node, remembered at Awake, through static calls. ToBlack and FromBlack
 * start coroutines on that node's component which change its opacity a frame at a time, while the
 * flag and both task handles belong to the whole class. A fade to black ends with the cover still
 * opaque and isBlackOuting still true, so a FromBlack or ForceDisable has to follow before the
 * screen shows again.
 */
#include "game/foundation/black_out_controller.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace star::game {

void BlackOutController::Awake() {
    go_ = nodeRef();
    node().SetActive(false);
}

BlackOutController* BlackOutController::Controller() {
    Node* n = go_.get();
    return n ? n->Get<BlackOutController>() : nullptr;
}

void BlackOutController::ShowCover(float alpha) {
    // The layer must exist here; each caller has got past Controller() first.
    Node* n = go_.get();
    n->SetColor(Color::Black(alpha));
    n->SetActive(true);
}

void BlackOutController::ToBlack(std::function<void()> finishAction) {
    BlackOutController* c = Controller();
    if (!c) {
        // No fade layer (it is made at boot): do the work without the fade.
        LogWarn("fade layer missing (Prefabs/BlackOut was not created); changing without a fade");
        if (finishAction) finishAction();
        return;
    }
    ShowCover(0);
    toBlackTask_ = c->StartTask(c->FadeToBlack(std::move(finishAction)));
}

Task BlackOutController::FadeToBlack(std::function<void()> finishAction) {
    isBlackOuting = true;
    for (int i = 1; i <= fadeFrameCount; ++i) {
        node().SetAlpha(static_cast<float>(i) / fadeFrameCount);
        co_await NextFrame();
    }
    if (finishAction) finishAction();
}

void BlackOutController::FromBlack() {
    BlackOutController* c = Controller();
    if (!c) {
        isBlackOuting = false;
        return;
    }
    ShowCover(1);
    fromBlackTask_ = c->StartTask(c->FadeFromBlack());
}

Task BlackOutController::FadeFromBlack() {
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    for (int i = 1; i <= fadeFrameCount; ++i) {
        node().SetAlpha(1.f - static_cast<float>(i) / fadeFrameCount);
        co_await NextFrame();
    }
    isBlackOuting = false;
    node().SetActive(false);
}

void BlackOutController::DirectBlack() {
    if (!Controller()) return;
    ShowCover(1);
    isBlackOuting = true;
}

void BlackOutController::ForceDisable() {
    Engine* engine = Engine::Current();
    if (engine) {
        // Stopped before the node is hidden, so that no fade goes on writing opacity; a fade to
        // black stopped early also never reaches its finishing action.
        engine->tasks().Stop(toBlackTask_);
        engine->tasks().Stop(fromBlackTask_);
    }
    toBlackTask_ = {};
    fromBlackTask_ = {};
    isBlackOuting = false;
    if (Node* n = go_.get()) n->SetActive(false);
}

void BlackOutController::Reset() {
    // Only forgets the node and the handles: unlike ForceDisable it stops no task and hides
    // nothing.
    isBlackOuting = false;
    go_ = {};
    toBlackTask_ = {};
    fromBlackTask_ = {};
}

}  // namespace star::game
