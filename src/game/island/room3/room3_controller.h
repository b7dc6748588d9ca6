// room3_controller.h — the clearing: the totem pole with the bird that holds a pickaxe, the tree
// where the beetles sit, the stump with its box, and the two raccoon dogs who want beetles.
//
// Index
//   Room3Controller  room 3: close-ups of the totem pole, the stump and the beetle's tree; the
//                    raccoon dogs take a beetle each (either first) and leave the butterfly
//                    net; once the totem pole is solved its pickaxe falls and can be taken
//                    (before that it only jiggles in the bird's beak)
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room3Controller : public RoomScript {
  public:
    static constexpr int kBeetles = 2;

    Room3Controller() : RoomScript(3) {}

    // Beetles given to the raccoon dogs, 0..2: the copy of "BeetleUseCount".
    int beetleUseCount = 0;

    // --- take and use steps ---
    void UseItemBeetle1() { GiveBeetle(6, "UseItemBeetle1"); }
    void UseItemBeetle2() { GiveBeetle(13, "UseItemBeetle2"); }
    void GetItemMysid() { TakeItem(14, "GetItemMysid"); }
    // Taken only once the totem pole is solved (the hotspot checks).
    void GetItemIceAx() { TakeItem(17, "GetItemIceAx"); }

    // The bird lets go of the pickaxe: it drops to the foot of the pole. Input stays open.
    void IceAxAnimation();

  protected:
    void BeforeHotspots() override;
    void AfterDisplayRules() override;
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;

  private:
    void GiveBeetle(int item, const char* flag);

    WantsFirst wants_;
};

}  // namespace star::game
