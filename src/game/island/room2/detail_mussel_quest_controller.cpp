#include "game/island/room2/detail_mussel_quest_controller.h"

#include "game/island/room2/answers.h"
#include "game/sound/sound.h"

namespace star::game {

DetailMusselQuestController::DetailMusselQuestController()
    : PuzzleScript({.solvedFlag = "MusselQuestClear",
                    .answer = {0, 0, 0, 0, 0},
                    .correctAnswer = Solution(kMusselQuestAnswer),
                    .low = 1,
                    .high = 2,
                    .start = StartState::Template}) {}

void DetailMusselQuestController::OnClickArrow(int arrowNumber) {
    if (Solved() || pushCount >= kPresses) return;
    ++pushCount;
    Sound::PlaySE("tap", 1);
    answer[pushCount] = arrowNumber;
    // Left tips counter-clockwise, right clockwise.
    rotateZ = arrowNumber == 1 ? 30.0f : -30.0f;
    MusselAnimation(rotateZ);
}

void DetailMusselQuestController::MusselAnimation(float _direction) {
    // Input stays open: a press during the tilt starts a second one.
    Tweens()
        .NewSequence(nodeRef())
        .Append(Tweens().Rotate(musselTF, {0, 0, _direction}, 0.2f))
        .Append(Tweens().Rotate(musselTF, {0, 0, 0}, 0.2f));
}

void DetailMusselQuestController::AnswerCheck() {
    // Presses never made count as 0, which the solution does not contain.
    isEpual = true;
    PuzzleScript::AnswerCheck();
}

void DetailMusselQuestController::Reset() {
    PuzzleScript::Reset();
    pushCount = 0;
}

}  // namespace star::game
