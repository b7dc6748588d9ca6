// room10_controller.h — the ruins: the great double door, the mouse by it, the ivy with the
// barrel in it and the pillar with a hole for a stone tablet.
//
// Index
//   Room10Controller  room 10: no arrows; the path marker back to room 6 and, once the door is
//                     open, the doorway into room 11; close-ups of the door, the ivy and the
//                     pillar; the mouse takes the cheese and hands over the mainspring. The door
//                     slides open at the first showing after both its slots are filled
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room10Controller : public RoomScript {
  public:
    Room10Controller() : RoomScript(10) {}

    // --- take and use steps ---
    void UseItemCheese() { UseItem(30, "UseItemCheese", "animal"); }
    void GetItemSpring() { TakeItem(31, "GetItemSpring"); }

    // The two leaves slide apart (0.8 s after a 0.8 s wait); the doorway takes taps at once.
    // Nothing is blocked while they move.
    void DoorOpenAnimation();

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;
    // The first showing after the second item went into the door opens it, once.
    void AfterDisplayRules() override;

  private:
    WantsFirst wants_;
};

}  // namespace star::game
