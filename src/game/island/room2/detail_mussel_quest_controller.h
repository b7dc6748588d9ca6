// detail_mussel_quest_controller.h — the giant mussel's lock.
//
// Index
//   DetailMusselQuestController  close-up "MusselQuest": two arrows, "Arrow1" pointing left
//                                and "Arrow2" right; four presses in the order the mural in
//                                the cave shows open the mussel. Each press tips the mussel
//                                its way and back. Presses are kept only while the close-up
//                                is open
#pragma once

#include <vector>

#include "game/island/puzzle_script.h"

namespace star::game {

class DetailMusselQuestController : public PuzzleScript {
  public:
    static constexpr int kPresses = 4;

    DetailMusselQuestController();

    NodeRef musselTF;   // the node "Mussel"
    int pushCount = 0;  // presses so far, 0..4
    float rotateZ = 0;  // the last tilt, degrees

    // Arrow 1 (left) or 2 (right): nothing once solved or after four presses.
    void OnClickArrow(int arrowNumber);
    // Tips the mussel to `_direction` degrees and back, 0.2 s each way.
    void MusselAnimation(float _direction);
    // Compares and judges in one: right opens the mussel, wrong forgets the presses.
    void AnswerCheck() override;
    void Reset() override;

  protected:
    void BeforeHotspots() override { musselTF = Go("Mussel"); }
    std::vector<Hotspot> InputHotspots() override {
        return {Input("Arrow1", [this] { OnClickArrow(1); }).Chain(),
                Input("Arrow2", [this] { OnClickArrow(2); }).Chain()};
    }
};

}  // namespace star::game
