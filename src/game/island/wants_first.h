// wants_first.h — a thing that needs something first says so when tapped without it.
//
// Index
//   WantsFirst                    kept by a script, one per script: it owns the last shake,
//                                 so a second tap during a shake does not pile up another
//   WantsFirst::Tell              the thing shakes, "hazure" (or the room's own sound) plays
//                                 and its bubble (the picture of what it needs) shows for a
//                                 moment; a muted player still sees the shake and the bubble
//   WantsFirst::TellIfEmptyHanded  the same when no item is selected (true: the tap is spent;
//                                 a wrong item is the bag's own sign)
//   WantsFirst::Stir              the shake alone, for a thing whose room wants no sound there
//
// A sparkle means "take me now"; a thing that is not ready never ignores a tap in silence:
//
//   Use("Mouse", [this] {
//       if (!wants_.TellIfEmptyHanded(Go("Mouse"), Go("MouseFukidashi"))) UseItemCheese();
//   })
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/tween.h"

namespace star::game {

class WantsFirst {
  public:
    static constexpr float bubbleSeconds = 1.6f;

    // Shakes `thing` (unless its last shake still plays), plays `sound` and shows `bubble`
    // for bubbleSeconds; either node may be null.
    void Tell(Node* thing, Node* bubble = nullptr, std::string_view sound = "hazure");
    // Tell, when nothing is selected; true when it told.
    bool TellIfEmptyHanded(Node* thing, Node* bubble = nullptr, std::string_view sound = "hazure");
    // Shakes `thing` (may be null), without a sound or a bubble.
    void Stir(Node* thing);

  private:
    Tween shake_;
};

}  // namespace star::game
