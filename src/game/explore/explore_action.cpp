/*
 * Turns an Action into a phrase for people and into bytes and back. The bytes carry no field
 * names, so WriteAction and ReadAction must keep the same fields in the same order.
 */
#include "game/explore/explore_action.h"

#include <stdexcept>

namespace star::game::explore {

std::string Describe(const Action& a) {
    switch (a.kind) {
        case Action::Kind::Tap: {
            // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path stays;
            // "Room/Key" gives "Key".
            std::string name = a.node.substr(a.node.rfind('/') + 1);
            return "tap " + name + (a.item ? " with item " + std::to_string(a.item) : "") +
                   (a.times > 1 ? " " + std::to_string(a.times) + " times" : "") +
                   (a.frames > 0 ? ", " + std::to_string(a.frames) + " frames on" : "");
        }
        case Action::Kind::Combine:
            return "combine item " + std::to_string(a.item) + " with item " +
                   std::to_string(a.other);
        case Action::Kind::Solve:
            return "enter the right answer";
        case Action::Kind::Wrong:
            return "enter a wrong answer";
    }
    return "";
}

void WriteAction(ByteWriter& w, const Action& a) {
    w.U(static_cast<uint64_t>(a.kind));
    w.Str(a.node);
    w.I(a.item);
    w.I(a.other);
    w.U(static_cast<uint64_t>(a.times));
    w.U(static_cast<uint64_t>(a.frames));
}

Action ReadAction(ByteReader& r) {
    Action a;
    const uint64_t kind = r.U();
    // Checked before the cast; Wrong must stay the last enumerator, or kinds added after it are
    // refused.
    if (kind > static_cast<uint64_t>(Action::Kind::Wrong))
        throw std::runtime_error("unknown action");
    a.kind = static_cast<Action::Kind>(kind);
    a.node = r.Str();
    a.item = static_cast<int>(r.I());
    a.other = static_cast<int>(r.I());
    a.times = static_cast<int>(r.U());
    a.frames = static_cast<int>(r.U());
    // The explorer's tap loop would play nothing for a count of 0.
    if (a.times < 1) throw std::runtime_error("an action of no taps");
    return a;
}

}  // namespace star::game::explore
