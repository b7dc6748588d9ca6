// detail_monument_controller.h — the stone monument in the cave, up close.
//
// Index
//   DetailMonumentController  close-up "Monument": ivy hides the monument's face until the
//                             sharp stone cuts it; then the firefly lantern held to it lights
//                             three coloured crystals (the clock's clue) until the close-up
//                             closes
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailMonumentController : public DetailScript {
  public:
    // The stone is used up only at the last of its three cuts (the fence, the ruins' ivy, here).
    void UseItemStone_Monument();
    // Lights the crystals; stores nothing, so they are dark again at the next opening.
    void UseItemLantern_Mural();

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("Ivy", [this] { UseItemStone_Monument(); }),
                Use("PanelCollider", [this] { UseItemLantern_Mural(); })};
    }
    DisplayRules Rules() override { return {When("UseItemStone_Monument").Hide("Ivy")}; }
};

}  // namespace star::game
