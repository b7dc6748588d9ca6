// button.h — a plain button: calls its listeners on click while interactable.
//
// Index
//   Button  click listeners (code or template-bound "Component.Method"), interactable flag
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace star {

// Plain button for arrows, hint, bag slots and menu buttons. Gives its node a hit area of its
// drawn size when it has none.
class Button : public Component {
  public:
    bool interactable = true;

    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners();
    // A template binding such as "GameManager.OnClickLeftButton".
    void AddBinding(std::string binding) { bindings_.push_back(std::move(binding)); }
    const std::vector<std::string>& bindings() const { return bindings_; }
    // Runs every listener as a click would (interactable or not).
    void Invoke();

    void Awake() override;
    uint32_t PointerKinds() const override { return Bit(PointerKind::Click); }
    void OnPointer(const PointerEvent& event) override;

  private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    std::vector<std::string> bindings_;
    int nextId_ = 1;
};

}  // namespace star
