// detail_treasure_box_quest_controller.h — the treasure box of the ruins, up close.
//
// Index
//   DetailTreasureBoxQuestController  close-up "TreasureBoxQuest": four picture panels joined
//                                     by arrows that give their reading order; each shows one
//                                     of nine animals. The lithograph on the pillar tells which
//                                     animal stands over each letter of OPEN
#pragma once

#include "game/foundation/user_data.h"
#include "game/island/puzzle_script.h"
#include "game/island/room11/answers.h"

namespace star::game {

class DetailTreasureBoxQuestController : public PuzzleScript {
  public:
    DetailTreasureBoxQuestController()
        : PuzzleScript({.solvedFlag = "TreasureBoxQuestClear",
                        .answer = {0, 1, 1, 1, 1},
                        .correctAnswer = Solution(kTreasureBoxQuestAnswer),
                        .low = 1,
                        .high = 9,
                        .stored = Stored(&UserData::GetTreasureBoxQuestAnswer,
                                         &UserData::SetTreasureBoxQuestAnswer),
                        .display = SpritePerValue("Room_Texture6/DetailTreasureBoxQuest_Panel")}) {}
};

}  // namespace star::game
