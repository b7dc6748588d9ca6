#include "engine/component.h"

#include "engine/engine.h"

namespace star {

TaskHandle Component::StartTask(Task task) {
    if (!node_ || !node_->activeInHierarchy()) {
        // Matches the rule that an inactive owner has no running tasks.
        return {};
    }
    return engine().tasks().Start(std::move(task), this);
}

void Component::StopTask(TaskHandle& handle) {
    if (node_) engine().tasks().Stop(handle);
    handle = {};
}

void Component::StopAllTasks() {
    if (node_) engine().tasks().StopOwnedBy(this);
}

void Component::DeliverEnable(Component& c) {
    if (c.destroyed_ || c.enabled_ || !c.node_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awakeFrame_ = c.engine().frame();
        c.Awake();
        // Awake may hide its own node (the fade layer does).
        if (!c.node_->activeInHierarchy() || c.enabled_) return;
    }
    c.enabled_ = true;
    c.OnEnable();
}

void Component::DeliverDisable(Component& c) {
    if (!c.enabled_) return;
    c.enabled_ = false;
    c.StopAllTasks();
    c.OnDisable();
    c.StopAllTasks();  // tasks the hook itself started
}

void Component::DeliverDestroy(Component& c) {
    if (c.destroyed_) return;
    DeliverDisable(c);
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
    c.StopAllTasks();
}

}  // namespace star
