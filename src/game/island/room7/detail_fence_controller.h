// detail_fence_controller.h — the pond's fence, up close.
//
// Index
//   DetailFenceController  close-up "Fence": one board nailed across the fence, which the
//                          sharp stone cuts loose (behind it the digits 8 3 1 5 of the prison
//                          lock are painted), the loose board to take as a bridge, and a red
//                          ball in the water below that only the butterfly net reaches
#pragma once

#include <vector>

#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailFenceController : public DetailScript {
  public:
    // The net fishes the red ball out; it is used up only once the firefly is caught. Out of
    // reach in the water without it: the ball bobs and a bubble shows the net.
    void UseItemMysid_RedBall();
    void GetItemRedBall2() { TakeItem(16, "GetItemRedBall2"); }
    // The stone cuts the board loose; used up only at the last of its three cuts. Without it
    // the screwed board rattles and a bubble shows the stone.
    void UseItemStone_Fence();
    void GetItemBoard1() { TakeItem(21, "GetItemBoard1"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("RedBall", [this] { UseItemMysid_RedBall(); }),
                Use("Board1", [this] { UseItemStone_Fence(); }),
                Take("Board2", [this] { GetItemBoard1(); })};
    }
    DisplayRules Rules() override {
        return {When("GetItemRedBall2").Hide("RedBall"),
                When("UseItemStone_Fence").Hide("Board1").Show("Board2"),
                When("GetItemBoard1").Hide("Board2")};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
