// detail_sign_board_controller.h — the signboard on the coast, up close.
//
// Index
//   DetailSignBoardController  close-up "SignBoard": the cipher paper goes on the sign's
//                              arrow and marks a place to dig below it; the old shovel digs
//                              there (the "Shovel" close-up follows) and the hole holds the
//                              acorn
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailSignBoardController : public DetailScript {
  public:
    void UseItemPaper() { UseItem(7, "UseItemPaper", ""); }
    void UseItemShovel();
    void GetItemAcorn() { TakeItem(10, "GetItemAcorn"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("Arrow", [this] { UseItemPaper(); }),
                Use("HoleCollider", [this] { UseItemShovel(); }),
                Take("Shine", [this] { GetItemAcorn(); })};
    }
    DisplayRules Rules() override {
        return {When("UseItemPaper").Show("Paper").Show("HoleCollider"),
                When("UseItemShovel").Hide("HoleCollider").Show("Hole"),
                When("GetItemAcorn").Hide("Shine")};
    }
};

}  // namespace star::game
