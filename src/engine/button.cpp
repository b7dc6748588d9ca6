/*
 * Turns pointer events into a button's click calls and its pressed colour. OnPointer sends a click
 * to Invoke, which runs the template bindings and then the code listeners, and hands press and
 * release to a HeldTint that keeps the node's own colour while it is held. PointerKinds decides
 * which of these events a Button asks for.
 */
#include "engine/button.h"

#include "engine/engine.h"
#include "engine/registry.h"

namespace star {

int Button::AddListener(std::function<void()> listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::Awake() {
    if (!node().hitArea()) node().SetHitAreaFromSize();
}

void Button::Invoke() {
    // A listener may add or remove listeners; the click runs the set it started with.
    const auto listeners = listeners_;
    const auto bindings = bindings_;
    // One of these calls may destroy the node, and this button with it, so the loops run on local
    // copies and test `self` before each call.
    const NodeRef self = nodeRef();
    for (const auto& binding : bindings) {
        if (Node* n = self.get()) engine().registry().Invoke(binding, *n);
    }
    for (const auto& [id, fn] : listeners) {
        if (!self) return;
        fn();
    }
}

uint32_t Button::PointerKinds() const {
    // The press goes to the node's own press effect when it has one.
    for (const auto& c : node().components())
        if (c.get() != this && (c->PointerKinds() & Bit(PointerKind::Press)))
            return Bit(PointerKind::Click);
    return PointerKind::Click | PointerKind::Press | Bit(PointerKind::Release);
}

void Button::OnPointer(const PointerEvent& event) {
    switch (event.kind) {
        case PointerKind::Press:
            if (interactable) tint_.Press(node());
            return;
        case PointerKind::Release:
            // Not tied to `interactable`: a button switched off while held still gets its colour
            // back.
            tint_.Release(node());
            return;
        case PointerKind::Click:
            if (interactable) Invoke();
            return;
        default:
            return;
    }
}

void Button::OnDisable() {
    tint_.Release(node());
}

void HeldTint::Press(Node& node) {
    // A second press while held must not save the darkened colour as the original: 1.0 would
    // become 0.7, then 0.49.
    if (unpressed_) return;
    unpressed_ = node.color();
    node.SetColor(
        {unpressed_->r * factor, unpressed_->g * factor, unpressed_->b * factor, unpressed_->a});
}

void HeldTint::Release(Node& node) {
    if (unpressed_) node.SetColor(*unpressed_);
    unpressed_.reset();
}

void PressTint::OnPointer(const PointerEvent& event) {
    if (event.kind == PointerKind::Press)
        tint_.Press(node());
    else if (event.kind == PointerKind::Release)
        tint_.Release(node());
}

}  // namespace star
