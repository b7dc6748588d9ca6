// hotspot.h — one row of a hotspot table: a node, what tapping it does, and how it is wired.
//
// Index
//   HotspotKind  passage, close-up, close button, take-or-use, puzzle input, other
//   Hotspot      the row; SceneScript builds rows (Passage, CloseUp, Take, …) and wires them
//
// Rows are written with the builders of SceneScript and these modifiers:
//   Passage("Arrow").Guarded()            leads where the island map says; ignored while
//                                         UserData.isAnimation is true
//   Input("Panel1", …).Chain()            taps may follow each other (no one-second block);
//                                         the rapid-tap guard still drops a tap less than
//                                         four frames after the last
//   Take("IceAxe", …).When("TotemPoleQuestClear")   does nothing until the flag is set
//
// Every row is wired through ClickEvent (input/click_event.h), so every hotspot has its click
// guards: no tap for 0.3 s after it is shown, none while the screen fades, and after an
// accepted tap the one-second block (unless chained) and the rapid-tap guard.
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
    // Chain clicks, for puzzle keys and dials: the hotspot skips the one-second block after a
    // tap ("連続タップ防止"), so a player can tap it again and again. The rapid-tap guard
    // (ClickEventBase::antiHighSpeedClick) still acts: a tap on the same hotspot 1 to 3 frames
    // after an accepted one (antiHighSpeedClickFrames) is dropped with the warning
    // "高速タップ防止", so a tap that arrives twice counts once; the fourth frame takes taps
    // again, which at 60 frames a second is at most 15 taps a second.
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
