// room12_controller.h — the dark cave inside the cat islet.
//
// Index
//   Room12Controller  room 12: the cat in the dark takes the fragment of star, and the cave
//                     lights up (from then on the ship waits at the beach)
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room12Controller : public RoomScript {
  public:
    Room12Controller() : RoomScript(12) {}

    void UseItemStar() { UseItem(38, "UseItemStar", "animal"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        // In the dark the cat wishes for the star (its bubble); empty-handed, it stirs.
        return {Use("CatDark", [this] {
            if (!wants_.TellIfEmptyHanded(Go("CatDark"))) UseItemStar();
        })};
    }
    DisplayRules Rules() override {
        return {When("UseItemStar").Hide("DarkObject").Show("LightObject")};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
