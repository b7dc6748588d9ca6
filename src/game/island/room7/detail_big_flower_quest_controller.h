// detail_big_flower_quest_controller.h — the petal lock of the giant flower.
//
// Index
//   DetailBigFlowerQuestController  close-up "BigFlowerQuest": four flowers (centres red,
//                                   blue, yellow, green) of eight pale petals; a tap on a
//                                   centre colours one more petal, a tap on a full flower
//                                   empties it. The counts are kept in the store; 4, 8, 6, 5
//                                   (the flowers beside the monkey) opens the giant flower
#pragma once

#include "game/island/puzzle_script.h"

namespace star::game {

class DetailBigFlowerQuestController : public PuzzleScript {
  public:
    static constexpr int kFlowers = 4;
    static constexpr int kPetals = 8;

    DetailBigFlowerQuestController();

    // Colours petals 1..v of each flower; the petals above v stay as the template has them.
    void SetImage() override;
    // Centre n: one more petal, or the full flower emptied.
    void OnClickPanel(int panelNumber) override;
    // Flower 1..4: emptied and stored so. 0: every flower, on a fresh answer.
    void Reset(int flowerNumber);
    void Reset() override { Reset(0); }

  private:
    // Petal k of flower n takes the flower's colour, or the pale base.
    void PaintPetal(int flower, int petal, bool coloured);
};

}  // namespace star::game
