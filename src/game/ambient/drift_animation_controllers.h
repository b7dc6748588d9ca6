// drift_animation_controllers.h — clouds and haze that drift sideways and come round again.
//
// Index
//   CloudAnimationController  drifts left 0.1 a frame; past x −400 it reappears at x 400
//   HazeAnimationController   drifts `moveSpeed` a frame; past x −650 it reappears at x 650
//
// Both step once a frame, so they drift faster on a faster display; the wrap takes a whole
// frame of its own (no drift in the frame that jumps).
#pragma once

#include "engine/component.h"

namespace star::game {

class CloudAnimationController : public Component {
  public:
    static constexpr float kLeftEdge = -400.0f;
    static constexpr float kRightEdge = 400.0f;
    static constexpr float kStep = -0.1f;  // local x per frame

    void Update() override;
};

class HazeAnimationController : public Component {
  public:
    static constexpr float kLeftEdge = -650.0f;
    static constexpr float kRightEdge = 650.0f;

    float moveSpeed = 0;  // local x per frame, from the template; only leftward drift wraps

    void Update() override;
};

}  // namespace star::game
