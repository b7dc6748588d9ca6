/*
 * Takes queued pointer actions, finds the topmost node under each and sends events to components.
 * Dispatch updates hover first, then handles the press or release, testing the point again
 * whenever handlers may have changed the tree. The node pressed, the node hovered and the down
 * flag carry over between actions, so a release is judged against its earlier press. Components
 * that are not ready for taps block presses and releases but not hover.
 */
#include "engine/input.h"

#include "engine/log.h"
#include "engine/node_tree.h"

namespace star {
namespace {

// Children are tried before the node itself, last child first, since later ones are drawn on top.
// The transform is accumulated on the way down, so the point is compared in each node's local
// space.
Node* HitRecursive(Node* n, const Affine& parent, Vec2 p) {
    if (!n->activeInHierarchy()) return nullptr;
    const Affine m = parent * n->LocalTransform();
    const auto& kids = n->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Node* hit = HitRecursive(*it, m, p)) return hit;
    if (n->raycastTarget() && n->hitArea()) {
        Vec2 local;
        if (m.InverseApply(p, local) && n->hitArea()->Contains(local)) return n;
    }
    return nullptr;
}

}  // namespace

Node* InputSystem::HitTest(Vec2 p) const {
    const auto roots = tree_.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Node* hit = HitRecursive(*it, Affine{}, p)) return hit;
    return nullptr;
}

// Among several matching components on one node, the first in component order wins. An inactive
// ancestor ends the search with nullptr.
Component* InputSystem::FindHandler(Node* from, PointerKind kind) {
    for (Node* n = from; n; n = n->parent()) {
        if (!n->activeInHierarchy()) return nullptr;
        for (const auto& c : n->components())
            if ((c->PointerKinds() & Bit(kind)) && c->isActiveAndEnabled()) return c.get();
    }
    return nullptr;
}

std::optional<Vec2> InputSystem::ScreenCenter(const Node& node) {
    // With neither a hit area nor a drawn rect, the result is the node's origin.
    std::optional<Rect> r = node.hitArea() ? node.hitArea() : node.LocalRect();
    const Vec2 local = r ? r->center : Vec2{0, 0};
    return node.WorldTransform().Apply(local);
}

namespace {

Component* NotReadyBelow(Node& node) {
    if (!node.activeInHierarchy()) return nullptr;
    // A disabled component cannot hold taps back, and nothing below an inactive node is asked.
    for (const auto& c : node.components())
        if (c->isActiveAndEnabled() && !c->ReadyForTaps()) return c.get();
    for (Node* child : node.children())
        if (Component* c = NotReadyBelow(*child)) return c;
    return nullptr;
}

}  // namespace

Component* InputSystem::NotReadyForTaps() const {
    for (Node* root : tree_.Roots())
        if (Component* c = NotReadyBelow(*root)) return c;
    return nullptr;
}

bool InputSystem::RefuseTap() const {
    const Component* waiting = NotReadyForTaps();
    if (!waiting) return false;
    LogWarn("tap refused: " + waiting->node().Path() + " is not ready yet (still activating)");
    return true;
}

void InputSystem::Send(Component* handler, PointerKind kind, Vec2 p, Node* hit) {
    if (!handler) return;
    handler->OnPointer(PointerEvent{kind, p, NodeRef(hit)});
}

void InputSystem::DispatchQueued() {
    // Handlers may queue more (the driver does not); take the frame's events first.
    std::vector<PointerAction> events;
    // Whatever handlers queue lands in the emptied queue_ and waits for the next call.
    events.swap(queue_);
    for (const auto& e : events) Dispatch(e);
}

void InputSystem::Dispatch(PointerAction action) {
    Node* hit = HitTest(action.position);
    // Hover: enter and exit follow the node under the pointer.
    Node* oldHover = hover_.get();
    // Moving between two children of one handling parent sends that parent an Exit and then an
    // Enter, because nodes are compared, not handlers.
    if (hit != oldHover) {
        Component* exitTo = oldHover ? FindHandler(oldHover, PointerKind::Exit) : nullptr;
        Component* enterTo = hit ? FindHandler(hit, PointerKind::Enter) : nullptr;
        // Both handlers are already chosen and the hover state stored before either handler runs.
        hover_ = NodeRef(hit);
        Send(exitTo, PointerKind::Exit, action.position, oldHover);
        Send(enterTo, PointerKind::Enter, action.position, hit);
        hit = HitTest(action.position);  // handlers may have changed the tree
    }
    switch (action.type) {
        case PointerAction::Type::Move:
            break;
        case PointerAction::Type::Down:
            down_ = true;
            // Cleared before the refusal check, so a refused press leaves no node for the later
            // release to click.
            pressed_ = {};
            if (RefuseTap()) break;
            pressed_ = NodeRef(hit);
            if (hit)
                Send(FindHandler(hit, PointerKind::Press), PointerKind::Press, action.position,
                     hit);
            break;
        case PointerAction::Type::Up: {
            // A release without a press, such as one arriving after Reset, is ignored.
            if (!down_) break;
            down_ = false;
            Node* pressed = pressed_.get();
            pressed_ = {};
            // Readiness is checked again here: if a component became unready since the press,
            // neither Release nor Click is sent.
            if (!pressed || RefuseTap()) break;
            // Looked up before Release is sent, since that handler may change the tree.
            Component* clickAtPress = FindHandler(pressed, PointerKind::Click);
            Send(FindHandler(pressed, PointerKind::Release), PointerKind::Release, action.position,
                 pressed);
            // A click is a press and a release on the same node (the same click handler).
            Node* releasedOn = HitTest(action.position);
            // Comparing handlers lets a press on a button's icon and a release on its label count
            // as a click. The handler must also still be active after Release.
            if (clickAtPress && releasedOn &&
                FindHandler(releasedOn, PointerKind::Click) == clickAtPress &&
                clickAtPress->isActiveAndEnabled()) {
                Send(clickAtPress, PointerKind::Click, action.position, releasedOn);
            }
            break;
        }
    }
}

// Drops the state silently: no Exit or Release is sent to the nodes involved.
void InputSystem::Reset() {
    queue_.clear();
    pressed_ = {};
    hover_ = {};
    down_ = false;
}

}  // namespace star
