// detail_shovel_controller.h — the old shovel, broken in the dig at the signboard.
//
// Index
//   DetailShovelController  close-up "Shovel": opened only by digging with the shovel; hands
//                           over the broken-off handle as it opens (no item popup: the
//                           picture shows the broken shovel); closing returns to the signboard
#pragma once

#include "game/island/detail_script.h"

namespace star::game {

class DetailShovelController : public DetailScript {
  public:
    DetailShovelController() : DetailScript("SignBoard") {}

    // Runs at every opening and does not look at "GetItemShovelParts" first: the close-up
    // opens only right after the dig, which used the shovel up, so the bag has room.
    void GetItemShovelParts() {
        TakeItem(9, "GetItemShovelParts", {.popup = false, .refresh = false});
    }

  protected:
    void AfterDisplayRules() override { GetItemShovelParts(); }
};

}  // namespace star::game
