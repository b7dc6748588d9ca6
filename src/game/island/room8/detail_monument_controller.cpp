/*
 * Runs the monument's three item steps, tied together by flags. Cutting the ivy sets the flag that
 * the lantern and crystal steps both check first; these then set their own flag and fade their
 * panels in, and the display rules show the same panels at full colour from those flags.
 */
#include "game/island/room8/detail_monument_controller.h"

#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

void DetailMonumentController::UseItemStone_Monument() {
    // This cut's own flag needs no test: with the other two set, it is the third. With only the
    // fence cut, the stone stays.
    const bool lastCut =
        UserData::GetFlag("UseItemStone_Fence") && UserData::GetFlag("UseItemStone_Ivy");
    UseItem(20, "UseItemStone_Monument", "cutting", {.consume = lastCut});
}

void DetailMonumentController::UseItemLantern_Mural() {
    if (!UserData::GetFlag("UseItemStone_Monument") || !Holding(19)) return;
    Sound::PlaySE("doorbell", 1);
    UserData::SetFlag("UseItemLantern_Monument", true);
    for (const char* crystal : {"PanelGreen2", "PanelRed2", "PanelYellow2"})
        Tweens().Fade(Go(crystal), 1, 1.0f);
}

void DetailMonumentController::UseItemCrystal_Monument() {
    if (!UserData::GetFlag("UseItemStone_Monument")) return;
    switch (UserData::selectedItem) {
        case 28:
            Sound::PlaySE("doorbell", 1);
            UserData::SetFlag("UseItemCrystal_Monument", true);
            Tweens().Fade(Go("PanelBlue2"), 1, 1.0f);
            return;
        case 19:  // the lantern over the diamond lights the face as anywhere on it
            UseItemLantern_Mural();
            return;
        case 0:
        case 27:  // the crystal unlit shows nothing yet
            wants_.Tell(nullptr, Go("CrystalFukidashi"));
            return;
        default:
            return;
    }
}

}  // namespace star::game
