// answers.h — the answers of room 8's locks, each written here once.
//
// Index
//   kStatueFrogQuestAnswer
//   kPrisonQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The frog statue: the key for each eye, red, blue, yellow, green; clue: the frog's song, close-up
// "Frog" in room 7.
inline constexpr std::array kStatueFrogQuestAnswer{6, 2, 3, 1};

// The prison lock: its four wheels; clue: the digits behind the fence's board, close-up "Fence" in
// room 7.
inline constexpr std::array kPrisonQuestAnswer{8, 3, 1, 5};

}  // namespace star::game
