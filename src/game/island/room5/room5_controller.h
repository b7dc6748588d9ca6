// room5_controller.h — the bear's clearing in the ring of rooms 3, 4 and 5: the bear that
// wants an acorn, the ladybug stele, the chameleons and, late in the game, the sheep.
//
// Index
//   Room5Controller  room 5: the bear blocks the path to room 7 until it has the acorn, then
//                    fades away and the path marker "Arrow" shows; close-ups of the stele
//                    ("Statue") and of the sheep's back ("Sheep"); the chameleons (the stump
//                    box's clue) leave once the stump box is solved; the sheep comes once the
//                    frog child is free, and once its squirrel is out the board can be taken
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room5Controller : public RoomScript {
  public:
    Room5Controller() : RoomScript(5) {}

    // --- take and use steps ---
    // The acorn to the bear: it leaves (BearDelete).
    void UseItemAcorn();
    void GetItemBoard2() { TakeItem(23, "GetItemBoard2"); }

    // --- the bear leaving ---
    // The happy bear shows, waits 1 s and fades out over 1 s; then the path marker fades in.
    // Room hotspots and arrows wait for it.
    void BearDelete();

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;

  private:
    WantsFirst wants_;
};

}  // namespace star::game
