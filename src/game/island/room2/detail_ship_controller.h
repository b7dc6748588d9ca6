// detail_ship_controller.h — the stranded ship's damaged hull, up close.
//
// Index
//   DetailShipController  close-up "Ship": the hull's crack is too dark to see into until the
//                         firefly lantern is held to it; then the hole and the cheese in it
//                         fade in. The lantern is not used up: it stays in the bag, selected.
//                         Tapped empty-handed, the dark crack asks for the lantern
#pragma once

#include <vector>

#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailShipController : public DetailScript {
  public:
    void UseItemLantern_ShipHole();
    void GetItemCheese() { TakeItem(30, "GetItemCheese"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("HoleCollider",
                    [this] {
                        if (!wants_.TellIfEmptyHanded(Go("HoleCollider"), Go("LanternFukidashi")))
                            UseItemLantern_ShipHole();
                    }),
                Take("Cheese", [this] { GetItemCheese(); })};
    }
    DisplayRules Rules() override {
        return {When("UseItemLantern_ShipHole")
                    .Hide("HoleCollider")
                    .Show("Hole")
                    .Colour("Hole", Color::White())
                    .Colour("Cheese", Color::White()),
                When("GetItemCheese").Hide("Cheese")};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
