// clock.h — the frame clock: frame number and scaled time, read by the tasks and tweens.
//
// Index
//   FrameClock  the running frame, scaled time and delta, time scale; advanced by the Engine
//
// Subsystems that only need the time include this, not engine.h.
#pragma once

#include <cstdint>

namespace star {

class FrameClock {
  public:
    uint64_t frame() const { return frame_; }   // the running frame; 0 before the first
    double time() const { return time_; }       // scaled seconds at the start of this frame
    float deltaTime() const { return delta_; }  // scaled seconds of this frame
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    bool InFrame() const { return inFrame_; }

  private:
    friend class Engine;
    // Starts a frame in which `realDelta` seconds of unscaled time passed.
    void BeginFrame(double realDelta) {
        inFrame_ = true;
        ++frame_;
        delta_ = static_cast<float>(realDelta * timeScale_);
        time_ += realDelta * timeScale_;
    }
    void EndFrame() { inFrame_ = false; }

    uint64_t frame_ = 0;
    double time_ = 0;
    float delta_ = 0;
    float timeScale_ = 1;
    bool inFrame_ = false;
};

}  // namespace star
