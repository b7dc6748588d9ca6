// detail_tree_door_controller.h — the little door at the foot of the tree, up close.
//
// Index
//   DetailTreeDoorController  close-up "TreeDoor": the shovel's handle fits it as a door
//                             handle; a second tap, whatever is selected, opens it on the
//                             insect extract inside; tapped shut and empty-handed before
//                             the handle is fitted, it rattles in its frame
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailTreeDoorController : public DetailScript {
  public:
    bool UseItemShovelHandle() { return UseItem(9, "UseItemShovelHandle", "mono_in"); }
    // No sound: the door swings open on the handle.
    void TreeDoorOpen() {
        UserData::SetFlag("TreeDoorOpen", true);
        ChangeImagesByFlag();
    }
    void GetItemHoney() { TakeItem(12, "GetItemHoney"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {TakeOrUse("DoorClose",
                          [this] {
                              // Shut and empty-handed, it rattles: its empty socket shows why.
                              if (UserData::GetFlag("UseItemShovelHandle"))
                                  TreeDoorOpen();
                              else if (!wants_.TellIfEmptyHanded(Go("DoorClose")))
                                  UseItemShovelHandle();
                          }),
                Take("Honey", [this] { GetItemHoney(); })};
    }
    DisplayRules Rules() override {
        return {When("UseItemShovelHandle").Show("DoorHandle"),
                When("TreeDoorOpen").Hide("DoorClose").Show("DoorOpen"),
                When("GetItemHoney").Hide("Honey", "HoneyGlow")};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
