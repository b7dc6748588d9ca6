// detail_wall_hole_controller.h — a hole in a wall of the ruins, up close.
//
// Index
//   DetailWallHoleController  close-up "WallHole": its left half (the hidden door, then the
//                             dirty lithograph behind it) or its right half (the pepper), as
//                             UserData.direction says
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"

namespace star::game {

class DetailWallHoleController : public DetailScript {
  public:
    void OnClickWallHoleDoor() {
        UserData::SetFlag("OnClickWallHoleDoor", true);
        ChangeImagesByFlag();
    }
    void GetItemStonePlate() { TakeItem(32, "GetItemStonePlate"); }
    void GetItemPepper() { TakeItem(33, "GetItemPepper"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Other("Door", [this] { OnClickWallHoleDoor(); }),
                Take("StonePlate", [this] { GetItemStonePlate(); }),
                Take("Pepper", [this] { GetItemPepper(); })};
    }
    // The door, the lithograph and the pepper lie inside their halves ("Left", "Right").
    DisplayRules Rules() override {
        return {When(Side("Left")).Show("Left"),
                When("OnClickWallHoleDoor").Hide("Door").Show("StonePlate"),
                When("GetItemStonePlate").Hide("StonePlate"), When(Side("Right")).Show("Right"),
                When("GetItemPepper").Hide("Pepper")};
    }

  private:
    static Condition Side(const char* side) {
        return Condition([side] { return UserData::direction == side; });
    }
};

}  // namespace star::game
