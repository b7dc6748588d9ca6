// component.h — behaviour attached to nodes.
//
// Index
//   PointerKind   the pointer events a component can answer
//   PointerEvent  what a handler receives
//   Component     base class of every script: lifecycle hooks, pointer handling, tasks
//
// Hook order (one component):
//   Awake     once, the first time its node is active in hierarchy (at once when created active)
//   OnEnable  after Awake, and each time its node becomes active in hierarchy again
//   Start     once, before its first Update
//   Update    once a frame while active, from the frame after it was awoken on
//   OnDisable each time its node stops being active in hierarchy (also before removal)
//   OnDestroy once, when its node is freed at the end of the frame (only if it was awoken)
#pragma once

#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/task.h"

namespace star {

// Pointer events, usable as bit flags.
enum class PointerKind : uint32_t { Press = 1, Release = 2, Click = 4, Enter = 8, Exit = 16 };
constexpr uint32_t operator|(PointerKind a, PointerKind b) {
    return static_cast<uint32_t>(a) | static_cast<uint32_t>(b);
}
constexpr uint32_t Bit(PointerKind k) {
    return static_cast<uint32_t>(k);
}

// Event data handed to a pointer handler.
struct PointerEvent {
    PointerKind kind;
    Vec2 position;  // reference coordinates
    NodeRef hit;    // the node under the pointer that the event started from
};

// Base class of every script.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    NodeRef nodeRef() const { return NodeRef(node_); }
    Engine& engine() const { return node_->engine(); }
    // Registered type name ("GameManager"), empty for types not in the registry.
    const std::string& typeName() const { return typeName_; }
    bool isActiveAndEnabled() const { return node_ && node_->activeInHierarchy() && awoken_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer kinds this component answers (bit set of PointerKind); 0: none.
    virtual uint32_t PointerKinds() const { return 0; }
    // False while this active component is not ready for taps (a layout still activating):
    // until then no tap reaches any handler.
    virtual bool ReadyForTaps() const { return true; }
    virtual void OnPointer(const PointerEvent&) {}

    // Frame tasks owned by this component; they stop when its node is deactivated or removed.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle& handle);
    void StopAllTasks();

    // Lifecycle delivery (the engine calls these; scripts never do).
    static void DeliverEnable(Component& c);   // Awake the first time, then OnEnable
    static void DeliverDisable(Component& c);  // OnDisable, and its tasks stop
    static void DeliverDestroy(Component& c);  // OnDestroy once, if it was awoken

  private:
    friend class Node;
    friend class NodeTree;
    friend class ComponentRegistry;
    friend class Engine;

    Node* node_ = nullptr;
    std::string typeName_;
    bool awoken_ = false;
    bool enabled_ = false;  // OnEnable delivered without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    uint64_t awakeFrame_ = 0;
};

}  // namespace star
