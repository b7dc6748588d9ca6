// room2_controller.h — the coast where every game starts: the shell, the box, the stranded
// ship, the signboard and, late in the game, the giant mussel.
//
// Index
//   Room2Controller  room 2: the left arrow back to room 1; close-ups of the signboard, the
//                    ship's hull, the box and the mussel; the shell and the mussel's pearl
#pragma once

#include <vector>

#include "game/island/room_script.h"

namespace star::game {

class Room2Controller : public RoomScript {
  public:
    Room2Controller() : RoomScript(2) {}

    // --- take steps ---
    void GetItemShell() { TakeItem(1, "GetItemShell"); }
    void GetItemStarBall2() { TakeItem(36, "GetItemStarBall2"); }

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;
};

}  // namespace star::game
