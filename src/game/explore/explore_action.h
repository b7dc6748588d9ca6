// explore_action.h — what the explorer does in a state, in words and as bytes.
//
// Index
//   Action       a tap (with an item selected or none, repeated), a combination, an answer
//   Describe     the action in words ("tap Key with item 4")
//   WriteAction  the action as bytes; ReadAction back (throws on bytes that do not read)
#pragma once

#include <string>

#include "game/explore/packed_state.h"

namespace star::game::explore {

struct Action {
    enum class Kind { Tap, Combine, Solve, Wrong };
    Kind kind = Kind::Tap;
    std::string node{};  // Tap: the node's path
    int item = 0;        // Tap: the item selected (0: none); Combine: the popup's item
    int other = 0;       // Combine: the item selected in the popup
    int times = 1;       // Tap: taps in a row (an unstored count that shows only at its end)
    int frames = 0;      // Tap: frames from the last tap on (0: until everything is still)
};

std::string Describe(const Action& a);
void WriteAction(ByteWriter& w, const Action& a);
Action ReadAction(ByteReader& r);

}  // namespace star::game::explore
