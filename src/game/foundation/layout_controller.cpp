/*
 * Starts a layout's activation routine a frame after its node is enabled, and gives layout scripts
 * node lookup and screen changes. OnEnable clears activated_ and starts Activate, which sets it
 * again once OnActiveLayout has been started; ReadyForTaps reads that flag for layouts enabled
 * while a screen loads.
 */
#include "game/foundation/layout_controller.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "game/foundation/black_out_controller.h"

namespace star::game {

Task LayoutController::OnActiveLayout() {
    co_await NextFrame();
}

void LayoutController::OnEnable() {
    withScreen_ = engine().screens().loading();
    activated_ = false;
    StartTask(Activate());
    OnEnableLayout();
}

Task LayoutController::Activate() {
    // One frame later every node of this layout and of its siblings exists and is set up.
    co_await NextFrame();
    StartTask(OnActiveLayout());
    activated_ = true;
    co_await NextFrame();
}

Node* LayoutController::Find(std::string_view target) const {
    Node* found = node().Find(target);
    if (!found) LogWarn("layout " + node().Path() + " has no node \"" + std::string(target) + "\"");
    return found;
}

void LayoutController::Show(std::string_view target) {
    if (Node* n = Find(target)) n->SetActive(true);
}

void LayoutController::Hide(std::string_view target) {
    if (Node* n = Find(target)) n->SetActive(false);
}

void LayoutController::ChangeScene(std::string sceneName) {
    Engine::Current()->DrawAhead("Scenes/" + sceneName);  // rasterised while the fade runs
    // The name is captured by value because the action runs after this call has returned. Load
    // comes before FromBlack, so the screens change under the opaque cover.
    BlackOutController::ToBlack([sceneName] {
        Engine::Current()->screens().Load(sceneName);
        BlackOutController::FromBlack();
    });
}

}  // namespace star::game
