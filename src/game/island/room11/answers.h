// answers.h — the answers of room 11's locks, each written here once.
//
// Index
//   kRightWallQuestAnswer
//   kTreasureBoxQuestAnswer
//
// The puzzle scripts check entries against these, and the room generators in tools/art
// read this file (kit.answer) to draw each clue; the clue tests read the pictures back
// and compare. Declare each as `inline constexpr std::array k<Flag>Answer{…};`,
// where <Flag> is the puzzle's solved flag without "Clear".
#pragma once

#include <array>

namespace star::game {

// The right wall: its squares row by row from the top left, 1 pressed; clue: the lit blue crystal,
// item 28, a seven-segment 5.
inline constexpr std::array kRightWallQuestAnswer{1, 1, 1,  //
                                                  1, 0, 0,  //
                                                  1, 1, 1,  //
                                                  0, 0, 1,  //
                                                  1, 1, 1};

// The treasure box: the animal of each panel along the arrows; clue: the lithograph on the pillar,
// close-up "Pillar" in room 10.
inline constexpr std::array kTreasureBoxQuestAnswer{5, 6, 3, 4};

}  // namespace star::game
