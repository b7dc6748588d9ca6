/*
 * Closes the prison view with its own tap sound and lights the back wall, setting the flag that
 * lets the display rules show the wall again later.
 */
#include "game/island/room8/detail_prison_controller.h"

#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

Hotspot DetailPrisonController::CloseButton() {
    return Other("ButtonBatsu", [this] {
        gameManager->HideDetail();
        Sound::PlaySE("tap", 1);
    });
}

void DetailPrisonController::UseItemLantern_Prison() {
    if (!Holding(19)) return;
    UserData::SetFlag("UseItemLantern_Prison", true);
    ShowNode("LightBack");
    Tweens().Fade(Go("LightBack"), 1, 1.0f);
}

}  // namespace star::game
