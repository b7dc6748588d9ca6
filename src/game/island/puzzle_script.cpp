/*
 * Runs a lock whose inputs each step through a range of values. A tap changes one entry of
 * `answer`, stores it and redraws it; "ButtonOK" compares the whole vector with `correctAnswer`
 * and then either sets the solved flag or resets the inputs. The verdict travels from Compare to
 * AnswerJudge in `isEpual`, which Compare can only clear and Reset raises again. Entry 0 is
 * unused, so input n sits at index n.
 */
#include "game/island/puzzle_script.h"

#include "engine/log.h"
#include "game/foundation/feedback.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {
namespace {
// The close-up's picture area (the room frame's inside).
constexpr Vec2 kCloseUpSize{720, 1000};
}  // namespace

// `setup_` is declared after the two vectors and so is initialised last; declared earlier, its
// move would empty `setup` before they are copied.
PuzzleScript::PuzzleScript(PuzzleSetup setup)
    : DetailScript(setup.closeTo),
      answer(setup.answer),
      correctAnswer(setup.correctAnswer),
      setup_(std::move(setup)) {
    if (answer.size() != correctAnswer.size())
        LogError("puzzle " + setup_.solvedFlag + ": answer and correctAnswer differ in length");
}

// ------------------------------------------------------------------ setup helpers

StoredAnswers PuzzleScript::Stored(int (*get)(int), void (*set)(int, int)) {
    return {get, set};
}

// Adapts on/off inputs to the integer interface: true reads as 1, and any nonzero value is written
// as true.
StoredAnswers PuzzleScript::Stored(bool (*get)(int), void (*set)(int, bool)) {
    return {[get](int n) { return get(n) ? 1 : 0; }, [set](int n, int v) { set(n, v != 0); }};
}

// The prefix is captured by copy because both functions outlive this call.
StoredAnswers PuzzleScript::Stored(std::string keyPrefix) {
    return {[keyPrefix](int n) { return UserData::GetInt(UserData::Key(keyPrefix, n)); },
            [keyPrefix](int n, int v) { UserData::SetInt(UserData::Key(keyPrefix, n), v); }};
}

ValueDisplay PuzzleScript::SpritePerValue(std::string setAndPrefix) {
    return {.kind = ValueDisplay::Kind::Sprite, .spritePrefix = std::move(setAndPrefix)};
}

// An answer of 3, 1 becomes 0, 3, 1, so its indices match the input numbers.
std::vector<int> PuzzleScript::Solution(std::span<const int> answer) {
    std::vector<int> entries{0};
    entries.insert(entries.end(), answer.begin(), answer.end());
    return entries;
}

ValueDisplay PuzzleScript::RotationPerValue(std::vector<float> degrees) {
    return {.kind = ValueDisplay::Kind::Rotation, .degrees = std::move(degrees)};
}

// ------------------------------------------------------------------ state

bool PuzzleScript::Solved() const {
    return UserData::GetFlag(setup_.solvedFlag);
}

// Needs a getter and setter, which SetImage checks first. With a range of 1 to 4, an unstored 0
// falls outside and gives the initial value; with 0 to 9 it is accepted as 0, whatever the initial
// value is.
int PuzzleScript::ReadStored(int input) {
    const int stored = setup_.stored.get(input);
    if (InRange(stored)) return stored;
    // Never stored (0 below a range that starts at 1), or a damaged save: the initial value.
    const int initial = setup_.answer[input];
    setup_.stored.set(input, initial);
    return initial;
}

void PuzzleScript::Store(int input, int value) {
    if (setup_.stored) setup_.stored.set(input, value);
}

// ------------------------------------------------------------------ activation

std::vector<Hotspot> PuzzleScript::InputHotspots() {
    std::vector<Hotspot> inputs;
    for (int n = 1; n <= inputCount(); ++n)
        inputs.push_back(Input(setup_.inputPrefix + std::to_string(n), [this, n] {
                             // Virtual call, so a variant's own OnClickPanel is reached through
                             // these same rows.
                             OnClickPanel(n);
                         }).Chain(setup_.chainInputs));
    return inputs;
}

std::vector<Hotspot> PuzzleScript::Hotspots() {
    std::vector<Hotspot> rows = ItemHotspots();
    for (Hotspot& input : InputHotspots()) rows.push_back(std::move(input));
    rows.push_back(Other("ButtonOK", [this] { OnClickOK(); }));
    return rows;
}

// Template leaves `answer` as constructed and draws nothing.
void PuzzleScript::ShowStartingState() {
    switch (setup_.start) {
        case StartState::SetImage:
            SetImage();
            break;
        case StartState::Reset:
            Reset();
            break;
        case StartState::Template:
            break;
    }
}

// ------------------------------------------------------------------ inputs

void PuzzleScript::ShowValue(int input, int value) {
    const ValueDisplay& d = setup_.display;
    if (d.kind == ValueDisplay::Kind::Custom) return;
    Node* target = Go(setup_.inputPrefix + std::to_string(input));
    if (!target) return;
    if (d.kind == ValueDisplay::Kind::Sprite) {
        GameManager::SetPicture(*target, d.spritePrefix + std::to_string(value));
    } else if (value >= 0 && value < static_cast<int>(d.degrees.size())) {
        // The index is the value itself, not its offset from `low`; a range starting at 1 needs a
        // filler at degrees[0]. Values beyond the list keep the current angle.
        target->SetRotation({0, 0, d.degrees[value]});
    }
}

void PuzzleScript::SetImage() {
    // Without storage nothing is drawn, so the template's pictures must already match the initial
    // values.
    if (!setup_.stored) return;
    for (int n = 1; n <= inputCount(); ++n) {
        answer[n] = ReadStored(n);
        ShowValue(n, answer[n]);
    }
}

// With a range of 0 to 9, a tap on 8 shows 9 and the next shows 0. The lower bound also protects
// the unused entry 0.
void PuzzleScript::OnClickPanel(int panelNumber) {
    if (panelNumber < 1 || panelNumber > inputCount() || Solved()) return;
    Sound::PlaySE("tap", 1);
    answer[panelNumber] = Next(answer[panelNumber]);
    Store(panelNumber, answer[panelNumber]);
    ShowValue(panelNumber, answer[panelNumber]);
}

// Overwrites the stored values too, so a rejected entry does not come back when the close-up is
// reopened.
void PuzzleScript::Reset() {
    answer = setup_.answer;
    for (int n = 1; n <= inputCount(); ++n) {
        Store(n, answer[n]);
        ShowValue(n, answer[n]);
    }
    isEpual = true;
}

// ------------------------------------------------------------------ check and leave

bool PuzzleScript::Compare() {
    // Stops at the first difference. Equality never sets `isEpual` to true, so an earlier false
    // stands until Reset.
    for (size_t i = 0; i < answer.size(); ++i) {
        if (i >= correctAnswer.size() || answer[i] != correctAnswer[i]) {
            isEpual = false;
            break;
        }
    }
    return isEpual;
}

void PuzzleScript::AnswerCheck() {
    if (Solved()) return;
    Compare();
    AnswerJudge();
}

void PuzzleScript::AnswerJudge() {
    if (isEpual) {
        // Set before ChangeImagesByFlag, so that display rules depending on this flag see the lock
        // as solved.
        UserData::SetFlag(setup_.solvedFlag, true);
        Sound::PlaySE("answer", 1);
        ChangeImagesByFlag();
        Feedback::Glow(node(), kCloseUpSize);
        // A lock that does not draw its own opened state hands over to the one that does.
        if (!setup_.openOnSolve) LeaveAction();
    } else {
        Sound::PlaySE("hazure", 1);
        Reset();
        shake_ = Feedback::Shake(node(), shake_);
    }
}

// With openOnSolve, the press that solves the lock stays here and the next one leaves.
void PuzzleScript::OnClickOK() {
    if (Solved())
        LeaveAction();
    else
        AnswerCheck();
}

void PuzzleScript::LeaveAction() {
    if (!gameManager) return;
    gameManager->HideDetail();
    // Reads `setup_` after HideDetail, so this object must outlive that call.
    if (!setup_.leaveTo.empty()) gameManager->ShowDetail(setup_.leaveTo);
}

}  // namespace star::game
