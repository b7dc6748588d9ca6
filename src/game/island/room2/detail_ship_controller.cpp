#include "game/island/room2/detail_ship_controller.h"

namespace star::game {

void DetailShipController::UseItemLantern_ShipHole() {
    // The lantern is needed again later (the mural, the crystals): it stays, still selected.
    if (!UseItem(19, "UseItemLantern_ShipHole", "", {.consume = false, .refresh = false})) return;
    // A second tap during the fade starts it again from where it is; it ends the same way.
    Tweens()
        .NewSequence(nodeRef())
        .OnStart([this] { ShowNode("Hole"); })
        .Append(Tweens().Fade(Go("Hole"), 1, 1.0f))
        .Join(Tweens().Fade(Go("Cheese"), 1, 1.0f))
        .OnComplete([this] { ChangeImagesByFlag(); });
}

}  // namespace star::game
