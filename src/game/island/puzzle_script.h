// puzzle_script.h — the machinery of the island's combination puzzles.
//
// Index
//   StoredAnswers  the UserData getter/setter pair a restoring puzzle keeps its inputs in
//   ValueDisplay   how a value shows on its input: a sprite per value, an angle per value, or
//                  the puzzle's own ShowValue
//   StartState     what an opening shows first: the stored values, a reset, the template
//   PuzzleSetup    everything a puzzle's row of the puzzle table says
//   PuzzleScript   inputs, the cycle rule, stored answers, AnswerCheck/AnswerJudge, Reset,
//                  the solved flag, "ButtonOK" and its leave action
//
// Activation (after the close-up steps C1–C4): "ButtonBatsu", the item or prize hotspots
// (ItemHotspots), the inputs in ascending order (InputHotspots, chain clicks allowed), then
// "ButtonOK"; the starting state; the display rules last, so a solved puzzle opens solved.
//
// A puzzle's answer lives once, in its room's answers.h (`k<Flag>Answer`, <Flag> its solved
// flag without "Clear"), where the art generators read it to draw the clue.
//
// A standard puzzle is its setup plus its display rules and prize:
//
//   class DetailClockQuestController : public PuzzleScript {
//     public:
//       DetailClockQuestController()
//           : PuzzleScript({.solvedFlag = "ClockQuestClear",
//                           .answer = {0, 0, 0, 0, 0},
//                           .correctAnswer = Solution(kClockQuestAnswer),
//                           .low = 0, .high = 9,
//                           .stored = Stored(&UserData::GetClockQuestAnswer,
//                                            &UserData::SetClockQuestAnswer),
//                           .display = SpritePerValue("Room_Texture3/DetailClockQuest_Panel"),
//                           .openOnSolve = true}) {}
//       void GetItemGear() { TakeItem(29, "GetItemGear"); }
//     protected:
//       std::vector<Hotspot> ItemHotspots() override {
//           return {Take("Gear", [this] { GetItemGear(); })};
//       }
//       DisplayRules Rules() override {
//           return {When("ClockQuestClear").Hide("Clock1").Show("ClockOpen").Hide("ButtonOK"),
//                   When("GetItemGear").Hide("Gear")};
//       }
//   };
//
// Variants override what differs: ShowValue (petals, markers, toggled panels), OnClickPanel
// or their own input rows (sequences, grids), AnswerCheck doing both steps, Reset, SetImage,
// LeaveAction.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "game/island/detail_script.h"

namespace star::game {

struct StoredAnswers {
    std::function<int(int)> get{};        // input number (1..N) → stored value, 0 if never stored
    std::function<void(int, int)> set{};  // input number, value
    explicit operator bool() const { return get && set; }
};

struct ValueDisplay {
    enum class Kind { Custom, Sprite, Rotation };
    Kind kind = Kind::Custom;
    std::string spritePrefix{};    // Sprite: "Set/Prefix"; <prefix><value> on <inputPrefix><n>
    std::vector<float> degrees{};  // Rotation: node <inputPrefix><n> turned to degrees[value]
};

enum class StartState { SetImage, Reset, Template };

struct PuzzleSetup {
    std::string solvedFlag{};           // "<Puzzle>QuestClear"
    std::vector<int> answer{};          // values after construction and reset; entry 0 stays 0
    std::vector<int> correctAnswer{};   // the solution, same length, entry 0 is 0: Solution()
    int low = 0, high = 0;              // range of one input; the cycle rule wraps high → low
    StoredAnswers stored{};             // none: the entry lives only while the close-up is open
    std::string inputPrefix = "Panel";  // inputs <prefix>1 .. <prefix>N
    bool chainInputs = true;            // inputs accept quick repeated taps
    ValueDisplay display{};
    std::string leaveTo{};  // "ButtonOK" once solved: close, then open this close-up
    std::string closeTo{};  // "ButtonBatsu": close, then open this close-up
    // The close-up draws its own opened state (the clock, the frog statue): a right answer
    // stays here. Otherwise the opened state is drawn where the lock leads (`leaveTo`, or the
    // room), so a right answer goes there at once rather than leaving the entry on screen.
    bool openOnSolve = false;
    StartState start = StartState::SetImage;
};

class PuzzleScript : public DetailScript {
  public:
    explicit PuzzleScript(PuzzleSetup setup);

    std::vector<int> answer;
    std::vector<int> correctAnswer;
    bool isEpual = true;  // no difference found since construction or the last reset

    // Stored values into `answer`, shown. A stored value outside the range (never stored, or
    // a damaged save) reads as the input's initial value and is stored as such.
    virtual void SetImage();
    // One tap on input n: nothing once solved; "tap", the cycle rule, store, show.
    virtual void OnClickPanel(int panelNumber);
    // Nothing once solved; compares entries 0..N, then AnswerJudge.
    virtual void AnswerCheck();
    // Right: solved flag, "answer", a glow and the redraw; then, unless openOnSolve, the leave
    // action, so the player sees what opened. Wrong: "hazure", Reset and a shake.
    virtual void AnswerJudge();
    // Every input back to its initial value, stored and shown; isEpual true.
    virtual void Reset();
    // "ButtonOK": AnswerCheck, or once solved the leave action.
    void OnClickOK();
    // Close, then open `leaveTo` if any.
    virtual void LeaveAction();

    bool Solved() const;
    int inputCount() const { return static_cast<int>(answer.size()) - 1; }
    const PuzzleSetup& setup() const { return setup_; }

  protected:
    // --- setup helpers ---
    static StoredAnswers Stored(int (*get)(int), void (*set)(int, int));
    static StoredAnswers Stored(bool (*get)(int), void (*set)(int, bool));
    // Inputs kept under "<keyPrefix><n>", for a lock without accessors of its own in
    // UserData: Stored("ChestQuestNumber"), its row "ChestQuestNumber#" in the room's
    // stored_keys.txt.
    static StoredAnswers Stored(std::string keyPrefix);
    static ValueDisplay SpritePerValue(std::string setAndPrefix);
    // An answer of answers.h as `correctAnswer` wants it: the unused entry 0 in front.
    static std::vector<int> Solution(std::span<const int> answer);
    static ValueDisplay RotationPerValue(std::vector<float> degrees);

    // --- extension points ---
    // Draws `value` on input n as the setup's display says (Custom: nothing).
    virtual void ShowValue(int input, int value);
    // The item slot or prize rows, wired after "ButtonBatsu" and before the inputs.
    virtual std::vector<Hotspot> ItemHotspots() { return {}; }
    // <inputPrefix>1 .. N, each calling OnClickPanel(n).
    virtual std::vector<Hotspot> InputHotspots();

    // --- machinery for variants ---
    // Sets isEpual false at the first entry that differs; returns isEpual.
    bool Compare();
    // The cycle rule: the top of the range wraps to the bottom, anything else grows by 1.
    int Next(int value) const { return value >= setup_.high ? setup_.low : value + 1; }
    bool InRange(int value) const { return value >= setup_.low && value <= setup_.high; }
    // The stored value of input n, validated as SetImage says.
    int ReadStored(int input);
    // Stores the value of input n (restoring puzzles; nothing otherwise).
    void Store(int input, int value);

    std::vector<Hotspot> Hotspots() override;
    void ShowStartingState() override;

  private:
    PuzzleSetup setup_;
    Tween shake_;  // the wrong answer's shake while it plays
};

}  // namespace star::game
