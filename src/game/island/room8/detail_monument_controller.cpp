#include "game/island/room8/detail_monument_controller.h"

#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

void DetailMonumentController::UseItemStone_Monument() {
    const bool lastCut =
        UserData::GetFlag("UseItemStone_Fence") && UserData::GetFlag("UseItemStone_Ivy");
    UseItem(20, "UseItemStone_Monument", "cutting", {.consume = lastCut});
}

void DetailMonumentController::UseItemLantern_Mural() {
    if (!UserData::GetFlag("UseItemStone_Monument") || !Holding(19)) return;
    Sound::PlaySE("doorbell", 1);
    for (const char* crystal : {"PanelGreen2", "PanelRed2", "PanelYellow2"})
        Tweens().Fade(Go(crystal), 1, 1.0f);
}

}  // namespace star::game
