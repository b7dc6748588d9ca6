// detail_box_controller.h — the box on the coast, up close.
//
// Index
//   DetailBoxController  close-up "Box": the closed box leads to its lock ("BoxQuest"); once
//                        the lock is solved the box stands open with the banana inside
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailBoxController : public DetailScript {
  public:
    void GetItemBanana() { TakeItem(5, "GetItemBanana"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {CloseUp("BoxClose", "BoxQuest"), Take("Banana", [this] { GetItemBanana(); })};
    }
    DisplayRules Rules() override {
        return {When("BeachBoxQuestClear").Hide("BoxClose").Show("BoxOpen"),
                When("GetItemBanana").Hide("Banana")};
    }
};

}  // namespace star::game
