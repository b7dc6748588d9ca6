// answers.h — the answers of room 3's locks, each written here once.
//
// Index
//   kStumpBoxQuestAnswer
//   kTotemPoleQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The stump box: the button of each row, 1 left, 2 right; clue: the chameleons' faces, room 5.
inline constexpr std::array kStumpBoxQuestAnswer{1, 1, 2, 2};

// The totem pole: faces top to bottom, 1 bear 2 monkey 3 turtle 4 frog 5 bird 6 cat; clue: the
// animal panel, close-up "BirdStatuePanel" in room 6.
inline constexpr std::array kTotemPoleQuestAnswer{6, 5, 2, 4};

}  // namespace star::game
