/*
 * Changes to the screen named in `scene` when opened, unless a fade is on, when the tap is
 * dropped.
 */
#include "game/foundation/scene_link.h"

#include "engine/log.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/layout_controller.h"

namespace star::game {

void SceneLink::Open() {
    if (BlackOutController::isBlackOuting) {
        LogWarn("ブラックアウト中のタップ防止");
        return;
    }
    LayoutController::ChangeScene(scene);
}

}  // namespace star::game
