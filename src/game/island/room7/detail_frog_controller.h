// detail_frog_controller.h — the frog by the pond, up close.
//
// Index
//   DetailFrogController  close-up "Frog": the frog wants its lost child (its speech bubble
//                         shows it); given back, the two sing, and their coloured notes are
//                         the tune the frog statue in the cave is opened with
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"

namespace star::game {

class DetailFrogController : public DetailScript {
  public:
    void UseItemChild();
    // The song: the two note pictures take turns once a second while the close-up is open.
    void MusicalNoteAnimation();

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("Frog", [this] { UseItemChild(); })};
    }
    DisplayRules Rules() override {
        return {When("UseItemChild").Show("Child").Hide("FrogFukidashi")};
    }
    void AfterDisplayRules() override {
        if (UserData::GetFlag("UseItemChild")) MusicalNoteAnimation();
    }
};

}  // namespace star::game
