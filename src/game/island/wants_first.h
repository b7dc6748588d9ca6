// wants_first.h — a thing that needs something first says so when tapped without it.
//
// Index
//   WantsFirst::Tell              the thing shakes, "hazure" plays and its bubble (the picture
//                                 of what it needs) shows for a moment; a muted player still
//                                 sees the shake and the bubble
//   WantsFirst::TellIfEmptyHanded  the same when no item is selected (true: the tap is spent;
//                                 a wrong item is the bag's own sign)
//
// A sparkle means "take me now"; a thing that is not ready never ignores a tap in silence:
//
//   Use("Mouse", [this] {
//       if (!WantsFirst::TellIfEmptyHanded(Go("Mouse"), Go("MouseFukidashi"), shake_))
//           UseItemCheese();
//   })
#pragma once

#include "engine/node.h"
#include "engine/tween.h"

namespace star::game {

struct WantsFirst {
    static constexpr float bubbleSeconds = 1.6f;

    // Shakes `thing` (unless `running`, its last shake, still plays), plays "hazure" and shows
    // `bubble` for bubbleSeconds; either may be null. Returns the shake, to keep in `running`.
    static Tween Tell(Node* thing, Node* bubble, const Tween& running);
    // Tell, keeping the shake in `running`, when nothing is selected; true when it told.
    static bool TellIfEmptyHanded(Node* thing, Node* bubble, Tween& running);
};

}  // namespace star::game
