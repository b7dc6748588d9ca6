// detail_stump_controller.h — the tree stump of the clearing, up close.
//
// Index
//   DetailStumpController  close-up "Stump": the box on the stump leads to its lock
//                          ("StumpBoxQuest") and, once opened, holds the cipher paper; the
//                          ladybug on its side opens the close-up "Ladybug"
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailStumpController : public DetailScript {
  public:
    void GetItemPaper() { TakeItem(7, "GetItemPaper"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {CloseUp("BoxClose", "StumpBoxQuest"), CloseUp("Ladybug", "Ladybug"),
                Take("Paper", [this] { GetItemPaper(); })};
    }
    DisplayRules Rules() override {
        return {When("StumpBoxQuestClear").Hide("BoxClose").Show("BoxOpen"),
                When("GetItemPaper").Hide("Paper")};
    }
};

}  // namespace star::game
