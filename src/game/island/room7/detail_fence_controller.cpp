#include "game/island/room7/detail_fence_controller.h"

#include "game/foundation/user_data.h"

namespace star::game {

void DetailFenceController::UseItemMysid_RedBall() {
    if (wants_.TellIfEmptyHanded(Go("RedBall"), Go("NetFukidashi"))) return;
    // The net is still wanted for the firefly until that is caught.
    const bool lastUse = UserData::GetFlag("GetItemFirefly");
    if (!UseItem(14, "UseItemMysid_RedBall", "", {.consume = lastUse, .refresh = false})) return;
    GetItemRedBall2();
}

void DetailFenceController::UseItemStone_Fence() {
    if (wants_.TellIfEmptyHanded(Go("Board1"), Go("StoneFukidashi"))) return;
    // The ivy in the ruins and the monument's ivy want the stone too.
    const bool lastUse =
        UserData::GetFlag("UseItemStone_Ivy") && UserData::GetFlag("UseItemStone_Monument");
    UseItem(20, "UseItemStone_Fence", "cutting", {.consume = lastUse});
}

}  // namespace star::game
