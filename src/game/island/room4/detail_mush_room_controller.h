// detail_mush_room_controller.h — the mushroom by the crossroads, up close.
//
// Index
//   DetailMushRoomController  close-up "MushRoom": a small mushroom until the blue crystal is
//                             taken in room 1; then it has grown, and the four clocks on its
//                             stem open the clock puzzle ("Clock"); solved, the hatch under
//                             them shows open
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailMushRoomController : public DetailScript {
  protected:
    std::vector<Hotspot> Hotspots() override { return {CloseUp("MushRoom2", "Clock")}; }
    DisplayRules Rules() override {
        return {When("GetItemCrystal").Hide("MushRoom1").Show("MushRoom2"),
                // Solved, the clocks' hatch stays open; the gear is there until taken.
                When("ClockQuestClear").Show("Hatch"), When("GetItemGear").Hide("HatchGear")};
    }
};

}  // namespace star::game
