// detail_right_wall_quest_controller.h — the right wall of the ruins, up close.
//
// Index
//   DetailRightWallQuestController  close-up "RightWallQuest": a diamond-shaped hole takes the
//                                   blue crystal; then fifteen squares, three wide and five
//                                   high, are coloured at a tap into the crystal's digit (a
//                                   seven-segment 5). Solved, any square or OK leads to the
//                                   opened hole behind the wall
#pragma once

#include <vector>

#include "game/island/puzzle_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailRightWallQuestController : public PuzzleScript {
  public:
    static constexpr int kSquares = 15;

    DetailRightWallQuestController();

    void UseItemCrystal() { UseItem(28, "UseItemCrystal", "doorbell"); }
    // Square n flips; once solved any square leads to the wall hole.
    void OnClickPanel(int panelNumber) override;
    // "ButtonOK" once solved: the hole, right half.
    void LeaveAction() override;

  protected:
    // "Panel" n shows while square n is not coloured.
    void ShowValue(int square, int coloured) override;
    std::vector<Hotspot> ItemHotspots() override {
        return {Use("DiaHoleCollider", [this] {
            if (!wants_.TellIfEmptyHanded(Go("DiaHoleCollider"))) UseItemCrystal();
        })};
    }
    DisplayRules Rules() override {
        return {When("UseItemCrystal")
                    .Show("Dia")
                    .Hide("DiaHoleCollider")
                    .Show("Panels")
                    .Show("ButtonOK")};
    }

  private:
    WantsFirst wants_;
};

}  // namespace star::game
