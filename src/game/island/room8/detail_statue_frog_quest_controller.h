// detail_statue_frog_quest_controller.h — the frog statue in the cave and its note keys.
//
// Index
//   DetailStatueFrogQuestController  close-up "StatueFrogQuest": seven keys carved with notes
//                                    (Panel0 .. Panel6); the half-note key takes the wooden
//                                    board and becomes the quarter-note key Panel1. Four notes
//                                    in the order the frog at the pond sings them, each in the
//                                    colour the statue's eye shows at that moment, open its
//                                    mouth on the wound medicine. The notes entered are kept
//                                    only while the close-up is open
#pragma once

#include <string>
#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/puzzle_script.h"

namespace star::game {

class DetailStatueFrogQuestController : public PuzzleScript {
  public:
    static constexpr int kNotes = 4;
    static constexpr int kKeys = 7;  // Panel0 .. Panel6

    DetailStatueFrogQuestController();

    int tapCount = 0;   // notes entered, 0..4
    int EyeNumber = 1;  // the eye's picture, 1..4 (red, blue, yellow, green)

    // Key n (0..6): a board onto the half-note key when one is selected; else one note.
    void OnClickPanel(int n) override;
    // No notes, the red eye.
    void Reset() override;
    // Either wooden board: the two look and read alike, so the one the player holds serves
    // (the other then bridges the pond).
    void UseItemBoard2() {
        UseItem(UserData::selectedItem == 21 ? 21 : 23, "UseItemBoard2", "mono_in");
    }
    void GetItemMedicine() { TakeItem(24, "GetItemMedicine"); }

  protected:
    std::vector<Hotspot> ItemHotspots() override {
        return {Take("Medicine", [this] { GetItemMedicine(); })};
    }
    std::vector<Hotspot> InputHotspots() override;
    DisplayRules Rules() override;

  private:
    void SetSprite(const std::string& node, const std::string& sprite) const;
};

}  // namespace star::game
