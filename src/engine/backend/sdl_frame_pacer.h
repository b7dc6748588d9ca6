// sdl_frame_pacer.h — how the window's loop avoids spinning a core when nothing happens.
//
// Index
//   FrameSignature  a hash of everything that decides what the tree looks like
//   FramePacer      decides per frame whether to draw and how long the loop may sleep
//
// The loop runs at the display's rate while anything moves. A frame that changes nothing
// drawn is not drawn again. After kQuietFrames frames with no input, no running tween and no
// change to the picture, the loop waits for the next event, but at most kIdleWaitMs, so that
// WaitSeconds tasks and blinking sparkles still run on time within that granularity. Work done
// every frame by Update or NextFrame tasks that changes the picture keeps the loop awake.
#pragma once

#include <cstddef>
#include <cstdint>

namespace star {

class Engine;

// Where every drawn node lands on the output (world transform at `pixelsPerUnit` output pixels
// per reference pixel, to half a pixel), its colour, sprite, size, text and activity, in
// drawing order. Equal signatures draw the same picture.
uint64_t FrameSignature(const Engine& engine, float pixelsPerUnit = 1);

class FramePacer {
  public:
    static constexpr int kQuietFrames = 10;
    static constexpr int kIdleWaitMs = 100;

    // Facts about the frame just run. Returns whether it must be drawn.
    bool EndFrame(uint64_t signature, bool inputArrived, size_t runningTweens);
    // Forces the next frame to be drawn (resize, expose, screenshot, lost textures).
    void Invalidate() { dirty_ = true; }
    // True when the loop may wait for events (at most kIdleWaitMs) before the next frame.
    bool idle() const { return quiet_ >= kQuietFrames; }

  private:
    uint64_t last_ = 0;
    bool dirty_ = true;
    int quiet_ = 0;
};

}  // namespace star
