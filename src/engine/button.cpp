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
    const NodeRef self = nodeRef();
    for (const auto& binding : bindings) {
        if (Node* n = self.get()) engine().registry().Invoke(binding, *n);
    }
    for (const auto& [id, fn] : listeners) {
        if (!self) return;
        fn();
    }
}

void Button::OnPointer(const PointerEvent& event) {
    if (event.kind == PointerKind::Click && interactable) Invoke();
}

}  // namespace star
