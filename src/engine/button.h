// button.h — a plain button: calls its listeners on click while interactable.
//
// Index
//   HeldTint   darkens a node while it is held and gives it its colour back
//   Button     click listeners (code or template-bound "Component.Method"), interactable flag,
//              a default pressed tint (darkened while held)
//   PressTint  the same pressed tint for a node that takes its clicks some other way (the
//              game's hotspot buttons)
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace star {

// The pressed look every button shares: the node's colour × `factor` (alpha kept) while held.
class HeldTint {
  public:
    static constexpr float factor = 0.7f;
    void Press(Node& node);
    void Release(Node& node);

  private:
    std::optional<Color> unpressed_;  // the node's colour before the press, while held
};

// Plain button for arrows, hint, bag slots and menu buttons. Gives its node a hit area of its
// drawn size when it has none. While held (interactable) its node's colour is darkened to
// `pressedTint` of itself, as every UI kit's default button does; a node that has a press
// effect of its own (another component taking the press) keeps only that.
class Button : public Component {
  public:
    static constexpr float pressedTint = HeldTint::factor;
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
    HeldTint tint_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    std::vector<std::string> bindings_;
    int nextId_ = 1;
};

// Darkens its node while held, nothing more: the look of a Button for a node whose click is
// handled elsewhere. Takes the press and the release only, so click handlers stay as they are.
class PressTint : public Component {
  public:
    uint32_t PointerKinds() const override { return PointerKind::Press | PointerKind::Release; }
    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override { tint_.Release(node()); }

  private:
    HeldTint tint_;
};

}  // namespace star
