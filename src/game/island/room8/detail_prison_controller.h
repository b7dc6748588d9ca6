// detail_prison_controller.h — the cave's prison, up close.
//
// Index
//   DetailPrisonController  close-up "Prison": the child frog behind a locked fence (the lock
//                           is "PrisonQuest"); the firefly lantern held to the dark back wall
//                           shows the mural there, for good; once the lock is open the child
//                           sparkles and can be taken out
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailPrisonController : public DetailScript {
  public:
    void GetItemFrogChild() { TakeItem(22, "GetItemFrogChild"); }
    // Lights the back wall, for good: the mural stays readable at every later visit.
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
        // Behind the locked door the child is not to be taken yet: it sparkles once open.
        return {
            When("PrisonQuestClear").Hide("Fense").Show("ChildShine"),
            When("GetItemFrogChild").Hide("Child"),
            When("UseItemLantern_Prison").Show("LightBack").Colour("LightBack", Color::White())};
    }
};

}  // namespace star::game
