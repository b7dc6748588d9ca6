// detail_barrel_quest_controller.h — the lock on the barrel's face.
//
// Index
//   DetailBarrelQuestController  close-up "BarrelQuest": six panels in two rows of three, each
//                                a chevron "<" that a tap turns a quarter clockwise. The crab
//                                on the beach wears the answer on its face: eyes ">" "<", a
//                                "v" nose, a "^ ^ ^" mouth. Solved, OK goes back to the ivy
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/puzzle_script.h"
#include "game/island/room10/answers.h"

namespace star::game {

class DetailBarrelQuestController : public PuzzleScript {
  public:
    // Orientation v (1..4) as the panel's turn about the viewing axis; entry 0 is never shown.
    inline static const std::vector<float> panelRotate = {0, 0, -90, -180, -270};

    DetailBarrelQuestController()
        : PuzzleScript(
              {.solvedFlag = "BarrelQuestClear",
               .answer = {0, 1, 1, 1, 1, 1, 1},
               .correctAnswer = Solution(kBarrelQuestAnswer),
               .low = 1,
               .high = 4,
               .stored = Stored(&UserData::GetBarrelQuestAnswer, &UserData::SetBarrelQuestAnswer),
               .display = RotationPerValue(panelRotate),
               .leaveTo = "Ivy"}) {}
};

}  // namespace star::game
