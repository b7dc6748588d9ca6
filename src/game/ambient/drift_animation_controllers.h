// drift_animation_controllers.h — clouds and haze that drift sideways and come round again.
//
// Index
//   CloudAnimationController  drifts left 0.1 per 1/60 s; past x −400 it reappears at x 400
//   HazeAnimationController   drifts `moveSpeed` per 1/60 s; past x −650 it reappears at x 650
//
// Both move by time, a frame of 1/60 s taking one step: the same speed at any frame rate (the
// window's loop slows to 30 Hz and less when nobody touches the screen), and exactly one step
// a frame at the fixed step of a headless run. The wrap takes a whole frame of its own (no
// drift in the frame that jumps).
#pragma once

#include "engine/component.h"

namespace star::game {

class CloudAnimationController : public Component {
  public:
    static constexpr float kLeftEdge = -400.0f;
    static constexpr float kRightEdge = 400.0f;
    static constexpr float kStep = -0.1f;  // local x per 1/60 s

    void Update() override;
};

class HazeAnimationController : public Component {
  public:
    static constexpr float kLeftEdge = -650.0f;
    static constexpr float kRightEdge = 650.0f;

    float moveSpeed = 0;  // local x per 1/60 s, from the template; only leftward drift wraps

    void Update() override;
};

}  // namespace star::game
