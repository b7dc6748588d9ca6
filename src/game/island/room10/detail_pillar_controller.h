// detail_pillar_controller.h — the pillar at the left of the ruins' door, up close.
//
// Index
//   DetailPillarController  close-up "Pillar": a hole for a stone tablet. The clean lithograph
//                           goes in and shows as four picture plates (a moon holding an animal
//                           over a letter each) that the player rearranges, two at a time:
//                           tap one to lift it, then the one to swap it with. The order is
//                           kept in the store and checked by nothing: read in order, the plates
//                           are the treasure box's clue in room 11
#pragma once

#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailPillarController : public DetailScript {
  public:
    static constexpr int kPlates = 4;
    static constexpr float kLift = 20;  // a lifted plate stands this much higher

    // Entry n (1..4): the picture on plate position n; entry 0 is not a plate.
    std::array<int, kPlates + 1> answer = {0, 1, 2, 3, 4};
    // The resting place of each plate position; 1 and 2 the top row, 3 and 4 the bottom.
    inline static const std::array<Vec3, kPlates + 1> panelPosition = {
        Vec3{0, 0, 0}, Vec3{-111, 132, -4}, Vec3{117, 132, -4}, Vec3{-111, -96, -4},
        Vec3{117, -96, -4}};
    bool selectPlate = false;  // a plate is lifted and waits for its partner
    int selectPlateNumber = 0, selectPlateAnswer = 0;
    int changePlateNumber = 0, changePlateAnswer = 0;
    NodeRef selectPlateTF;

    // The lithograph into the hole: the plates show and can be moved. No sound.
    void UseItemStonePlate2() { UseItem(34, "UseItemStonePlate2", ""); }
    // On the very first opening, stores pictures 1..4 for positions 1..4.
    void FirstSave();
    // The stored pictures onto the plates; no plate lifted.
    void SetImage();
    // Lifts plate n (only with the lithograph in).
    void OnClickSelectPlate(int _panelNumber);
    // Plate n is the lifted one's partner (only with the lithograph in): the two swap.
    void OnClickChangePlate(int _panelNumber);
    // Swaps the two pictures, stores both, drops the lifted plate back into its place.
    void ChangePlateImage();

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override {
        return {When("UseItemStonePlate2").Hide("Hole", "HoleCollider").Show("StonePlate")};
    }
    void ShowStartingState() override { SetImage(); }

  private:
    void ShowPicture(int position) const;
    WantsFirst wants_;
};

}  // namespace star::game
