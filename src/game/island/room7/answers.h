// answers.h — the answers of room 7's locks, each written here once.
//
// Index
//   kBigFlowerQuestAnswer
//   kMushRoomDoorQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The giant flower: petals of each centre, red, blue, yellow, green; clue: the flowers' petals,
// close-up "Flower" in room 4.
inline constexpr std::array kBigFlowerQuestAnswer{4, 8, 6, 5};

// The mushroom door: each panel's colour, 1 white 2 blue 3 yellow 4 purple 5 green 6 red; clue: the
// mushrooms by the house, close-up "MushRoomDoor".
inline constexpr std::array kMushRoomDoorQuestAnswer{4, 6, 3};

}  // namespace star::game
