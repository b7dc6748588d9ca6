/*
 * Runs five dials on which a value from 1 to 4 and an orientation step from 1 to 8 advance
 * together and have to agree. The pairs live in answer and dialTapCount, and StoreDial copies a
 * pair to UserData after each change. SetImage reads them back and sets the angles at once, while
 * OnClickPanel and Reset turn the dials there with tweens held in turn_.
 */
#include "game/island/room5/detail_statue_controller.h"

#include <string>

#include "engine/log.h"
#include "game/foundation/user_data.h"
#include "game/island/room5/answers.h"
#include "game/sound/sound.h"

namespace star::game {

namespace {

// Values 4, 2, 3, 2, 4 at steps 4, 2, 3, 2, 4: bars "\", "/", "—", "/", "\".
constexpr std::array<int, 6> kStartAnswer = {0, 4, 2, 3, 2, 4};
constexpr std::array<int, 6> kStartTapCount = {0, 4, 2, 3, 2, 4};

std::vector<int> Values(const std::array<int, 6>& a) {
    return {a.begin(), a.end()};
}

}  // namespace

DetailStatueController::DetailStatueController()
    : PuzzleScript(
          {.solvedFlag = "StatueQuestClear",
           .answer = Values(kStartAnswer),
           .correctAnswer = Solution(kStatueQuestAnswer),
           .low = 1,
           .high = 4,
           .stored = Stored(&UserData::GetStatueQuestAnswer, &UserData::SetStatueQuestAnswer),
           .inputPrefix = "Dial",
           .openOnSolve = true}),
      dialTapCount(Values(kStartTapCount)) {}

void DetailStatueController::StoreDial(int dial) {
    UserData::SetStatueQuestAnswer(dial, answer[dial]);
    UserData::SetStatueQuestTapCount(dial, dialTapCount[dial]);
}

void DetailStatueController::SetImage() {
    // Dial values run from 1 to 4, so a stored 0 for dial 1 means no start has been stored yet.
    if (UserData::GetStatueQuestAnswer(1) == 0) {
        for (int n = 1; n <= kDials; ++n) {
            answer[n] = kStartAnswer[n];
            dialTapCount[n] = kStartTapCount[n];
            StoreDial(n);
        }
    }
    for (int n = 1; n <= kDials; ++n) {
        const int value = UserData::GetStatueQuestAnswer(n);
        const int count = UserData::GetStatueQuestTapCount(n);
        // The range test also keeps count a valid index into dialRotate. Step 7 goes with value 3,
        // since (7 - 1) % 4 + 1 = 3; any other value there resets this dial alone.
        if (count >= 1 && count <= 8 && value == ValueOf(count)) {
            answer[n] = value;
            dialTapCount[n] = count;
        } else {
            // A damaged save: a dial whose bar would read otherwise than its value starts over.
            LogWarn("statue dial " + std::to_string(n) + ": stored value " + std::to_string(value) +
                    " at step " + std::to_string(count) + " do not agree; the dial starts over");
            answer[n] = kStartAnswer[n];
            dialTapCount[n] = kStartTapCount[n];
            StoreDial(n);
        }
        if (Node* dial = Go("Dial" + std::to_string(n)))
            dial->SetRotation({0, 0, dialRotate[dialTapCount[n]]});
    }
}

void DetailStatueController::StopTurn(int dial) {
    turn_[dial].Kill();
    turn_[dial] = {};
}

void DetailStatueController::OnClickPanel(int _dialNumber) {
    const int n = _dialNumber;
    if (n < 1 || n > kDials || Solved()) return;
    Sound::PlaySE("tap", 1);
    // The two wrap separately yet stay paired: value 4 at step 4 becomes 1 at step 5, and value 4
    // at step 8 becomes 1 at step 1.
    answer[n] = answer[n] > 3 ? 1 : answer[n] + 1;
    dialTapCount[n] = dialTapCount[n] > 7 ? 1 : dialTapCount[n] + 1;
    StoreDial(n);
    Node* dial = Go("Dial" + std::to_string(n));
    // The new pair is already stored, so a missing node costs only the turn.
    if (!dial) return;
    // Quick taps add up: each one turns a further 45 degrees clockwise from where the last
    // turn was heading, so the dial never takes the short way back.
    const float from = turn_[n].IsActive() ? turnTarget_[n] : dial->rotation().z;
    // Comes after from is worked out, because clearing the handle loses whether a turn was
    // running. Two quick taps from 0 aim at -45, then -90, even if the dial has only reached -20.
    StopTurn(n);
    turnTarget_[n] = from - 45;
    NodeRef ref = dial->ref();
    turn_[n] = Tweens()
                   .Float(
                       ref, [ref] { return ref ? ref->rotation().z : 0.0f; },
                       [ref](float z) {
                           if (ref) ref->SetRotation({0, 0, z});
                       },
                       turnTarget_[n], kTurnSeconds)
                   .OnComplete([this, n, ref] {
                       // From step 8 at -315 the turn ends at -360, and this sets the table's 0
                       // for step 1, which looks the same.
                       if (ref) ref->SetRotation({0, 0, dialRotate[dialTapCount[n]]});
                   });
}

void DetailStatueController::Reset() {
    answer = Values(kStartAnswer);
    dialTapCount = Values(kStartTapCount);
    for (int n = 1; n <= kDials; ++n) {
        StoreDial(n);
        StopTurn(n);
        if (Node* dial = Go("Dial" + std::to_string(n)))
            turn_[n] = Tweens().Rotate(dial, {0, 0, dialRotate[dialTapCount[n]]}, kTurnSeconds);
    }
    isEpual = true;
}

}  // namespace star::game
