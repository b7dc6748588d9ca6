// detail_box_quest_controller.h — the lock on the box on the coast.
//
// Index
//   DetailBoxQuestController  close-up "BoxQuest": a grid of four rows and four columns under
//                             a cover with a stone-shaped hollow. The beautiful stone opens
//                             the cover; then each row takes one marker, in the column the
//                             player picks, kept in the store. Rows are marked red, blue,
//                             yellow, green; columns by bars of falling height, and the
//                             flowers beside the monkey tell which height goes with which
//                             colour. Tapped empty-handed, the cover asks for the stone
#pragma once

#include <vector>

#include "game/island/puzzle_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailBoxQuestController : public PuzzleScript {
  public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 4;

    DetailBoxQuestController();

    // The stone into the cover's hollow: the cover goes, every row shows column 1.
    void UseItemBeautifulStone();
    // Nothing until the stone is in; then the stored columns, as PuzzleScript restores them.
    void SetImage() override;
    // Cell Panel{c}_{p}: row c now points at column p.
    void OnClickPanel(int _colorNumber, int _panelNumber);
    // Hides the markers of the four cells of row c.
    void HidePanel(int _colorNumber);

  protected:
    // Row c's value v: the marker of cell Panel{c}_{v} alone.
    void ShowValue(int row, int column) override;
    std::vector<Hotspot> ItemHotspots() override;
    std::vector<Hotspot> InputHotspots() override;
    DisplayRules Rules() override {
        return {When("UseItemBeautifulStone").Hide("BaseCollider").Show("ButtonOK")};
    }

  private:
    // The marker of cell Panel{c}_{p}: the cell's second child.
    Node* Marker(int row, int column) const;

    WantsFirst wants_;
};

}  // namespace star::game
