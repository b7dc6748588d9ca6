// sdl_frame_pacer.h — how the window's loop avoids spinning a core when nothing happens.
//
// Index
//   FrameSignature  a hash of everything that decides what the tree looks like
//   FramePacer      decides per frame whether to draw and how long the loop may sleep
//
// The loop runs at the display's rate while the picture changes. A frame that changes nothing
// drawn is not drawn again, and after it the loop waits for the next event until the next
// change is due: ambient motion moves by time, so a drift that shows a new half pixel every
// 0.15 s is looked at about then, not at every refresh. The next change is expected as long
// after the last one as that came after the one before; when it does not come, each wait is as
// long as the quiet so far. Waits are at most kIdleWaitMs, so that WaitSeconds tasks and
// tweens that start after a delay still run on time within that granularity.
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
    static constexpr int kIdleWaitMs = 100;

    // Facts about the frame just run, which ended `now` seconds into any steady clock.
    // Returns whether it must be drawn.
    bool EndFrame(uint64_t signature, bool inputArrived, double now);
    // Forces the next frame to be drawn (resize, expose, screenshot, lost textures).
    void Invalidate() { dirty_ = true; }
    // Milliseconds the loop may wait for an event before the next frame, at `now` seconds:
    // 0 after a frame that changed the picture or had input, or when the next one must draw.
    int WaitMs(double now) const;

  private:
    uint64_t last_ = 0;
    bool dirty_ = true;
    bool quiet_ = false;  // the last frame changed nothing and had no input
    double changed_ = 0;  // when the picture last changed
    double gap_ = 0;      // between the last two changes
};

}  // namespace star
