// room9_controller.h — the back of the cave: the sharp stone, the stranded jellyfish and the
// stand where the three star balls call down the star.
//
// Index
//   Room9Controller  room 9: the down arrow back to room 8; the stand's close-up; the sharp
//                    stone; the jellyfish carried off in the barrel; the star that rises once
//                    the three balls are on the stand, and its fragment
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room9Controller : public RoomScript {
  public:
    Room9Controller() : RoomScript(9) {}

    // --- take and use steps ---
    void GetItemStone() { TakeItem(20, "GetItemStone"); }
    // The barrel leaves the bag first, so the jellyfish always has a slot.
    void UseItemBarrel() {
        if (UseItem(25, "UseItemBarrel", {}, {.refresh = false})) GetItemJellyfish();
    }
    void GetItemJellyfish() { TakeItem(26, "GetItemJellyfish"); }
    void GetItemStar() { TakeItem(38, "GetItemStar"); }

    // The star fades in, rises and grows over the stand. "ShowStar" is set as it starts, so
    // a room built later shows the end state even when the rise was cut off.
    void ShowStar();

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;
    void AfterDisplayRules() override;

  private:
    WantsFirst wants_;
};

}  // namespace star::game
