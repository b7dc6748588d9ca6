// room6_controller.h — the cliff above the forest: the rock before the cave, the mole, the
// injured bird, the tree with its little door and the bird statue.
//
// Index
//   Room6Controller  room 6: down to room 4; the cave into room 8 once the mole has broken the
//                    rock with the pickaxe; the healed bird's way to the ruins (room 10); the
//                    close-ups of the bird statue and the tree door
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room6Controller : public RoomScript {
  public:
    Room6Controller() : RoomScript(6) {}

    // --- use steps ---
    // The pickaxe goes to the mole, who then breaks the rock (MoleAnimation).
    void UseItemIceAxe();
    bool UseItemMedicine() { return UseItem(24, "UseItemMedicine", "animal"); }

    // --- the mole ---
    // The mole walks up to the rock, strikes it three times, and the rock crumbles; the mole
    // goes into the cave and the way in is open (6.3 s, everything waits for it).
    void MoleAnimation();

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;

  private:
    WantsFirst wants_;
};

}  // namespace star::game
