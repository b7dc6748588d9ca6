// detail_door_controller.h — the great door of the ruins, up close.
//
// Index
//   DetailDoorController  close-up "Door": two empty slots in the door, one shaped for the
//                         gear and one for the mainspring; the door opens once both are in
//                         (the room shows it the next time it is built)
#pragma once

#include <vector>

#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailDoorController : public DetailScript {
  public:
    void UseItemGear() {
        if (UseItem(29, "UseItemGear", "")) ItemUseDoorSE();
    }
    void UseItemSpring() {
        if (UseItem(31, "UseItemSpring", "")) ItemUseDoorSE();
    }
    // "mono_in" for the first of the two, "stone" for the one that completes the door.
    void ItemUseDoorSE();

  protected:
    std::vector<Hotspot> Hotspots() override {
        // Each slot is shaped for what it takes; empty-handed, it says so with a rattle.
        return {Use("GearCollider",
                    [this] {
                        if (!wants_.TellIfEmptyHanded(Go("GearCollider"))) UseItemGear();
                    }),
                Use("SpringCollider", [this] {
                    if (!wants_.TellIfEmptyHanded(Go("SpringCollider"))) UseItemSpring();
                })};
    }
    DisplayRules Rules() override {
        return {When("UseItemGear").Show("Gear").Hide("GearCollider"),
                When("UseItemSpring").Show("Spring").Hide("SpringCollider")};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
