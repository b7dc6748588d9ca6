// input.h — pointer input: raw pointer events, hit testing, dispatch to components.
//
// Index
//   PointerAction  down, up or move of the (single) pointer
//   InputSystem    queues raw events; at frame step 1 hit-tests and dispatches them
//
// Hit testing walks the drawn, active nodes in reverse drawing order and takes the first whose
// hit area contains the point and whose raycastTarget is on. The event goes to the nearest node
// from there upward with a handler of that kind; a hit area without handlers blocks.
// While any active component is not ReadyForTaps, a tap (press and release) is refused whole
// with a warning: it is not queued, and its release later makes no click.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"

namespace star {

// A raw pointer event in reference coordinates.
struct PointerAction {
    enum class Type { Down, Up, Move } type;
    Vec2 position;
};

class InputSystem {
  public:
    explicit InputSystem(const NodeTree& tree) : tree_(tree) {}

    void Queue(PointerAction action) { queue_.push_back(action); }
    void QueueClick(Vec2 p) {
        Queue({PointerAction::Type::Down, p});
        Queue({PointerAction::Type::Up, p});
    }
    // Frame step 1.
    void DispatchQueued();
    // Dispatches one event at once (the queue is the normal way in).
    void Dispatch(PointerAction action);

    // Topmost hit node at a point, or nullptr.
    Node* HitTest(Vec2 p) const;
    // The nearest node from `from` upward with an active component answering `kind`.
    static Component* FindHandler(Node* from, PointerKind kind);
    // Centre of a node's hit area (or drawn rect) in reference coordinates.
    static std::optional<Vec2> ScreenCenter(const Node& node);
    void Reset();

    // The first active component not ready for taps, or nullptr.
    Component* NotReadyForTaps() const;

  private:
    void Send(Component* handler, PointerKind kind, Vec2 p, Node* hit);
    // True (after a warning) when taps are refused now.
    bool RefuseTap() const;

    const NodeTree& tree_;
    std::vector<PointerAction> queue_;
    NodeRef pressed_;
    NodeRef hover_;
    bool down_ = false;
};

}  // namespace star
