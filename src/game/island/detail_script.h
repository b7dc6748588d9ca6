// detail_script.h — the base of the close-up scripts.
//
// Index
//   DetailScript  activation C1–C6: isDetail true, node map, game screen, no arrows, the close
//                 button "ButtonBatsu", the other hotspots, the starting state, display rules
//
// A close-up without rules or hotspots of its own is just its class:
//
//   class DetailCrabController : public DetailScript {};
//
// One whose close button returns to a parent close-up names it:
//
//   class DetailShovelController : public DetailScript {
//     public:
//       DetailShovelController() : DetailScript("SignBoard") {}
//     protected:
//       void AfterDisplayRules() override { GetItemShovelParts(); }
//       void GetItemShovelParts() {
//           TakeItem(9, "GetItemShovelParts", {.popup = false, .refresh = false});
//       }
//   };
#pragma once

#include <string>

#include "game/island/scene_script.h"

namespace star::game {

class DetailScript : public SceneScript {
  public:
    // `reopenOnClose`: the close-up "ButtonBatsu" opens after closing this one (none: empty).
    explicit DetailScript(std::string reopenOnClose = {})
        : reopenOnClose_(std::move(reopenOnClose)) {}

    Task OnActiveLayout() override;

  protected:
    // The close button's row; a close-up that does more on closing returns its own.
    virtual Hotspot CloseButton() { return Close("ButtonBatsu", reopenOnClose_); }
    std::vector<Hotspot> WiredHotspots() override {
        std::vector<Hotspot> rows = Hotspots();
        rows.insert(rows.begin(), CloseButton());
        return rows;
    }
    // Puzzles show their inputs here (SetImage or Reset), before the display rules.
    virtual void ShowStartingState() {}

  private:
    std::string reopenOnClose_;
};

}  // namespace star::game
