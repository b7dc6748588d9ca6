// answers.h — the answers of room 10's locks, each written here once.
//
// Index
//   kBarrelQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The barrel: each chevron's step, top row then bottom row; clue: the crab's face, close-up "Crab"
// in room 1.
inline constexpr std::array kBarrelQuestAnswer{3, 1, 4, 2, 2, 2};

}  // namespace star::game
