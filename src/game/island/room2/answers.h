// answers.h — the answers of room 2's locks, each written here once.
//
// Index
//   kBeachBoxQuestAnswer
//   kMusselQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The beach box: the column of each row, rows red, blue, yellow, green; clue: the flowers' heights,
// close-up "Flower" in room 4.
inline constexpr std::array kBeachBoxQuestAnswer{3, 4, 1, 2};

// The mussel: the arrows in order, 1 left, 2 right; clue: the mural's mussel, close-up "Mural" in
// room 8.
inline constexpr std::array kMusselQuestAnswer{1, 2, 1, 1};

}  // namespace star::game
