// detail_stump_box_quest_controller.h — the lock of the box on the stump.
//
// Index
//   DetailStumpBoxQuestController  close-up "StumpBoxQuest": four rows marked red, blue,
//                                  yellow, green, each with a left button (1) and a right
//                                  button (2). One pick per row, greyed and fixed until the
//                                  next reset; nothing is kept once the close-up closes. The
//                                  chameleons by the bear face the ways to pick
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "game/island/puzzle_script.h"
#include "game/island/room3/answers.h"

namespace star::game {

class DetailStumpBoxQuestController : public PuzzleScript {
  public:
    static constexpr int kColours = 4;
    static constexpr int kButtons = 2;
    static constexpr Color kChosen{0.7f, 0.7f, 0.7f, 1};

    DetailStumpBoxQuestController()
        : PuzzleScript({.solvedFlag = "StumpBoxQuestClear",
                        .answer = {0, 0, 0, 0, 0},
                        .correctAnswer = Solution(kStumpBoxQuestAnswer),
                        .low = 1,
                        .high = kButtons,
                        .leaveTo = "Stump",
                        .closeTo = "Stump",
                        .start = StartState::Reset}) {}

    static std::string ButtonName(int colour, int button) {
        return "Button" + std::to_string(colour) + "_" + std::to_string(button);
    }

    // Button b of colour c: nothing once solved or when the colour has its pick already.
    void OnClickButton(int buttonColor, int buttonNumber);
    // Compares and judges in one; a colour left without a pick is a wrong answer.
    void AnswerCheck() override;

  protected:
    // Colour c's pick v: that button greyed, the other white (v = 0: both white).
    void ShowValue(int colour, int button) override;
    std::vector<Hotspot> InputHotspots() override;
};

}  // namespace star::game
