// room8_controller.h — the cave: dark until the firefly lantern lights it, then the monument,
// the prison with the child frog and the frog statue; a lantern on the floor by the way in.
//
// Index
//   Room8Controller  room 8: the down arrow back to room 6, the way on to room 9, close-ups of
//                    the monument, the prison and the frog statue, the lantern on the floor,
//                    the darkness the firefly lantern drives off, and the visit flag rooms 1
//                    and 6 look at
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/room_script.h"

namespace star::game {

class Room8Controller : public RoomScript {
  public:
    Room8Controller() : RoomScript(8) {}

    // --- take and use steps ---
    void GetItemCage() { TakeItem(18, "GetItemCage"); }
    // The firefly lantern lights the cave for good; it stays in the bag, still selected.
    void UseItemLantern_Dark();

  protected:
    void BeforeHotspots() override {
        if (!UserData::GetFlag("FirstVisitRoom8")) UserData::SetFlag("FirstVisitRoom8", true);
    }
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;
};

}  // namespace star::game
