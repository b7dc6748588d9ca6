// answers.h — the answers of room 5's locks, each written here once.
//
// Index
//   kStatueQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The ladybug stele: each dial's bar, 1 "|" 2 "/" 3 "—" 4 "\"; clue: the ladybug's spots, close-up
// "Ladybug" in room 3.
inline constexpr std::array kStatueQuestAnswer{2, 4, 1, 3, 3};

}  // namespace star::game
