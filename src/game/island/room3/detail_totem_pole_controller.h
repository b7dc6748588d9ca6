// detail_totem_pole_controller.h — the totem pole's four carved panels.
//
// Index
//   DetailTotemPoleController  close-up "TotemPole": four panels, top to bottom, each turning
//                              through six animal faces (1 bear, 2 monkey, 3 turtle, 4 frog,
//                              5 bird, 6 cat), kept in the store. The bird statue's panel by
//                              the mole gives the order; solved, the bird on top lets go of
//                              its pickaxe the next time the room is seen
#pragma once

#include "game/foundation/user_data.h"
#include "game/island/puzzle_script.h"
#include "game/island/room3/answers.h"

namespace star::game {

class DetailTotemPoleController : public PuzzleScript {
  public:
    static constexpr int kFaces = 6;

    DetailTotemPoleController()
        : PuzzleScript({.solvedFlag = "TotemPoleQuestClear",
                        .answer = {0, 1, 1, 1, 1},
                        .correctAnswer = Solution(kTotemPoleQuestAnswer),
                        .low = 1,
                        .high = kFaces,
                        .stored = Stored(&UserData::GetTotemPoleQuestAnswer,
                                         &UserData::SetTotemPoleQuestAnswer),
                        .display = SpritePerValue("Room_Texture2/DetailTotemPole_Panel")}) {}

  protected:
    DisplayRules Rules() override { return {When("TotemPoleQuestClear").Hide("ButtonOK")}; }
};

}  // namespace star::game
