// hotspot.h — one row of a hotspot table: a node, what tapping it does, and how it is wired.
//
// Index
//   HotspotKind  passage, close-up, close button, take-or-use, puzzle input, other
//   Hotspot      the row; SceneScript builds rows (Passage, CloseUp, Take, …) and wires them
//
// Rows are written with the builders of SceneScript and these modifiers:
//   Passage("Arrow", 4).Guarded()         ignored while UserData.isAnimation is true
//   Input("Panel1", …).Chain()            accepts quick repeated taps (no one-second block)
//   Take("IceAxe", …).When("TotemPoleQuestClear")   does nothing until the flag is set
#pragma once

#include <functional>
#include <string>

namespace star::game {

enum class HotspotKind { Passage, CloseUp, Close, TakeOrUse, Input, Other };

struct Hotspot {
    std::string node{};
    HotspotKind kind = HotspotKind::Other;
    std::function<void()> action{};  // take-or-use, input, other
    int room = 0;                    // passage: the room it leads to
    std::string detail{};            // close-up: the close-up it opens; close: the one after
    bool guarded = false;
    bool chainClick = false;
    std::string requiredFlag{};  // empty: always acts

    Hotspot Guarded() const {
        Hotspot h = *this;
        h.guarded = true;
        return h;
    }
    Hotspot Chain(bool enable = true) const {
        Hotspot h = *this;
        h.chainClick = enable;
        return h;
    }
    Hotspot When(std::string flag) const {
        Hotspot h = *this;
        h.requiredFlag = std::move(flag);
        return h;
    }
};

}  // namespace star::game
