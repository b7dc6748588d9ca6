/*
 * Adapts the shared puzzle script to a grid of on/off squares whose exit leads to the wall hole.
 */
#include "game/island/room11/detail_right_wall_quest_controller.h"

#include <string>

#include "game/foundation/user_data.h"
#include "game/island/room11/answers.h"

namespace star::game {

// Squares count from 1, so answer holds 16 entries and entry 0 is unused.
DetailRightWallQuestController::DetailRightWallQuestController()
    : PuzzleScript(
          {.solvedFlag = "RightWallQuestClear",
           .answer = std::vector<int>(kSquares + 1, 0),
           .correctAnswer = Solution(kRightWallQuestAnswer),
           .low = 0,
           .high = 1,
           .stored = Stored(&UserData::GetRightWallQuestAnswer, &UserData::SetRightWallQuestAnswer),
           .inputPrefix = "PanelCollider",
           .chainInputs = false,
           .leaveTo = "WallHole"}) {}

void DetailRightWallQuestController::OnClickPanel(int panelNumber) {
    if (Solved()) return LeaveAction();
    PuzzleScript::OnClickPanel(panelNumber);
}

void DetailRightWallQuestController::LeaveAction() {
    // Set before leaving, because the WallHole close-up picks its half from it.
    UserData::direction = "Right";
    PuzzleScript::LeaveAction();
}

// The panel covers the colour, so 1 hides it: solved, Panel1 is hidden and Panel5 still shows.
void DetailRightWallQuestController::ShowValue(int square, int coloured) {
    if (Node* panel = Go("Panel" + std::to_string(square))) panel->SetActive(coloured == 0);
}

}  // namespace star::game
