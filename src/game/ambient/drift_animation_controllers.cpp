#include "game/ambient/drift_animation_controllers.h"

#include "engine/engine.h"

namespace star::game {

namespace {

// The frame's time in frames of 1/60 s: exactly 1 at the fixed step of a headless run.
float Frames(const Node& node) {
    return static_cast<float>(static_cast<double>(node.engine().deltaTime()) * 60.0);
}

// Moves `node` by `step` per 1/60 s on local x, or puts it back at `rightEdge` once it has
// passed `leftEdge`.
void Drift(Node& node, float step, float leftEdge, float rightEdge) {
    Vec3 p = node.position();
    if (p.x < leftEdge)
        p.x = rightEdge;
    else
        p.x += step * Frames(node);
    node.SetPosition(p);
}

}  // namespace

void CloudAnimationController::Update() {
    Drift(node(), kStep, kLeftEdge, kRightEdge);
}

void HazeAnimationController::Update() {
    Drift(node(), moveSpeed, kLeftEdge, kRightEdge);
}

}  // namespace star::game
