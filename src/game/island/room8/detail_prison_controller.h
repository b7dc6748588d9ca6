// detail_prison_controller.h — the cave's prison, up close.
//
// Index
//   DetailPrisonController  close-up "Prison": the child frog behind a locked fence (the lock
//                           is "PrisonQuest"); the firefly lantern held to the dark back wall
//                           shows the mural there until the close-up closes; once the lock is
//                           open the child can be taken out
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailPrisonController : public DetailScript {
  public:
    void GetItemFrogChild() { TakeItem(22, "GetItemFrogChild"); }
    // Lights the back wall; stores nothing, so it is dark again at the next opening.
    void UseItemLantern_Prison();

  protected:
    // Closing plays "tap" once the close has begun.
    Hotspot CloseButton() override;
    std::vector<Hotspot> Hotspots() override {
        return {CloseUp("Fense", "PrisonQuest"), CloseUp("LightBack", "Mural"),
                Take("Child", [this] { GetItemFrogChild(); }),
                Use("Base", [this] { UseItemLantern_Prison(); })};
    }
    DisplayRules Rules() override {
        return {When("PrisonQuestClear").Hide("Fense"), When("GetItemFrogChild").Hide("Child")};
    }
};

}  // namespace star::game
