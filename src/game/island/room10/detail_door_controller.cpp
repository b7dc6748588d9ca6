/*
 * Chooses the placing sound from both slots' flags, so gear and mainspring can go in either order.
 */
#include "game/island/room10/detail_door_controller.h"

#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

void DetailDoorController::ItemUseDoorSE() {
    const bool complete = UserData::GetFlag("UseItemGear") && UserData::GetFlag("UseItemSpring");
    Sound::PlaySE(complete ? "stone" : "mono_in", 1);
}

}  // namespace star::game
