// detail_monument_controller.h — the stone monument in the cave, up close.
//
// Index
//   DetailMonumentController  close-up "Monument": ivy hides the monument's face until the
//                             sharp stone cuts it; then the firefly lantern held to it lights
//                             three coloured crystals (the clock's clue), which stay lit;
//                             the empty diamond place shows the lit blue crystal's digit
//                             when that crystal is held to it
#pragma once

#include <vector>

#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailMonumentController : public DetailScript {
  public:
    // The stone is used up only at the last of its three cuts (the fence, the ruins' ivy, here).
    void UseItemStone_Monument();
    // Lights the crystals, for good: a clue once seen stays readable at every later visit.
    void UseItemLantern_Mural();
    // The lit blue crystal held to the empty diamond place shows its digit there, for good
    // (it stays in the bag). Without it the place says so with a bubble of the crystal.
    void UseItemCrystal_Monument();

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("Ivy",
                    [this] {
                        if (!wants_.TellIfEmptyHanded(Go("Ivy"), Go("StoneFukidashi")))
                            UseItemStone_Monument();
                    }),
                Use("PanelCollider", [this] { UseItemLantern_Mural(); }),
                Use("DiaCollider", [this] { UseItemCrystal_Monument(); })};
    }
    DisplayRules Rules() override {
        return {When("UseItemStone_Monument").Hide("Ivy"),
                When("UseItemLantern_Monument")
                    .Colour("PanelGreen2", Color::White())
                    .Colour("PanelRed2", Color::White())
                    .Colour("PanelYellow2", Color::White()),
                When("UseItemCrystal_Monument").Colour("PanelBlue2", Color::White())};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
