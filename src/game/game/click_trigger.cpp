#include "game/game/click_trigger.h"

namespace star::game {

ClickTrigger& ClickTrigger::On(Node& node) {
    if (ClickTrigger* t = node.Get<ClickTrigger>()) return *t;
    if (!node.hitArea()) node.SetHitAreaFromSize();
    return node.Add<ClickTrigger>();
}

void ClickTrigger::OnPointer(const PointerEvent& event) {
    if (event.kind != PointerKind::Click || !onClick) return;
    // The handler may remove this node; run a copy.
    auto handler = onClick;
    handler();
}

}  // namespace star::game
