// detail_prison_quest_controller.h — the four-digit lock on the prison's fence.
//
// Index
//   DetailPrisonQuestController  close-up "PrisonQuest": four wheels of digits 0 to 9, kept in
//                                the store; the number painted on the pond's fence opens it,
//                                and "ButtonOK" then leads back to the prison
#pragma once

#include "game/foundation/user_data.h"
#include "game/island/puzzle_script.h"
#include "game/island/room8/answers.h"

namespace star::game {

class DetailPrisonQuestController : public PuzzleScript {
  public:
    DetailPrisonQuestController()
        : PuzzleScript(
              {.solvedFlag = "PrisonQuestClear",
               .answer = {0, 0, 0, 0, 0},
               .correctAnswer = Solution(kPrisonQuestAnswer),
               .low = 0,
               .high = 9,
               .stored = Stored(&UserData::GetPrisonQuestAnswer, &UserData::SetPrisonQuestAnswer),
               .display = SpritePerValue("Room_Texture5/DetailPrisonQuest_Panel"),
               .leaveTo = "Prison"}) {}
};

}  // namespace star::game
