// click_trigger.h — an unguarded click handler added to a node at run time.
//
// Index
//   ClickTrigger  calls its handler on every click of its node (no click guards), like a
//                 platform event trigger with one pointer-click entry
#pragma once

#include <functional>

#include "engine/component.h"

namespace star::game {

class ClickTrigger : public Component {
  public:
    std::function<void()> onClick;

    // The node's trigger, added (with a hit area of the node's drawn size) when it has none.
    static ClickTrigger& On(Node& node);

    uint32_t PointerKinds() const override { return Bit(PointerKind::Click); }
    void OnPointer(const PointerEvent& event) override;
};

}  // namespace star::game
