#include "game/ambient/drift_animation_controllers.h"

namespace star::game {

namespace {

// Moves `node` by `step` on local x, or puts it back at `rightEdge` once it has passed
// `leftEdge`.
void Drift(Node& node, float step, float leftEdge, float rightEdge) {
    Vec3 p = node.position();
    if (p.x < leftEdge)
        p.x = rightEdge;
    else
        p.x += step;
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
