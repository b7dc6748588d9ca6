// answers.h — the answers of room 4's locks, each written here once.
//
// Index
//   kClockQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The clocks: the digit of each clock, upper left to lower right; clue: the crystals, close-up
// "Monument" in room 8, and item 28.
inline constexpr std::array kClockQuestAnswer{8, 6, 5, 2};

}  // namespace star::game
