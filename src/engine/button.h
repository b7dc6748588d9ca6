// button.h — a plain button: calls its listeners on click while interactable.
//
// Index
//   Button  click listeners (code or template-bound "Component.Method"), interactable flag,
//           a default pressed tint (darkened while held)
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace star {

// Plain button for arrows, hint, bag slots and menu buttons. Gives its node a hit area of its
// drawn size when it has none. While held (interactable) its node's colour is darkened to
// `pressedTint` of itself, as every UI kit's default button does; a node that has a press
// effect of its own (another component taking the press) keeps only that.
class Button : public Component {
  public:
    static constexpr float pressedTint = 0.7f;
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
    void OnDisable() override;
    uint32_t PointerKinds() const override;
    void OnPointer(const PointerEvent& event) override;

  private:
    void Unpress();

    std::optional<Color> unpressed_;  // the node's colour before the press, while held
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    std::vector<std::string> bindings_;
    int nextId_ = 1;
};

}  // namespace star
