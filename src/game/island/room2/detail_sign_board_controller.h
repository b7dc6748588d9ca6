// detail_sign_board_controller.h — the signboard on the coast, up close.
//
// Index
//   DetailSignBoardController  close-up "SignBoard": the cipher paper goes on the sign's
//                              arrow and marks a place to dig below it; the old shovel digs
//                              there (the "Shovel" close-up follows) and the hole holds the
//                              acorn; tapped empty-handed, the bare arrow asks for the paper
//                              and the marked place for the shovel
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailSignBoardController : public DetailScript {
  public:
    void UseItemPaper() { UseItem(7, "UseItemPaper", ""); }
    void UseItemShovel();
    void GetItemAcorn() { TakeItem(10, "GetItemAcorn"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("Arrow",
                    [this] {
                        // Once the paper is on, the sign has all it wants.
                        if (UserData::GetFlag("UseItemPaper")) return;
                        if (!wants_.TellIfEmptyHanded(Go("Arrow"), Go("PaperFukidashi")))
                            UseItemPaper();
                    }),
                Use("HoleCollider",
                    [this] {
                        if (!wants_.TellIfEmptyHanded(Go("HoleCollider"), Go("ShovelFukidashi")))
                            UseItemShovel();
                    }),
                Take("Shine", [this] { GetItemAcorn(); })};
    }
    DisplayRules Rules() override {
        return {When("UseItemPaper").Show("Paper").Show("HoleCollider"),
                When("UseItemShovel").Hide("HoleCollider").Show("Hole"),
                When("GetItemAcorn").Hide("Shine")};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
