// visible_frame.h — how the 720 × 1280 reference frame meets the display.
//
// Index
//   kFrameWidth, kFrameHeight  the reference frame every design is drawn in
//   FrameScale                 display pixels per reference unit for a canvas match
//   VisibleFrame               the part of the reference plane the display shows (centred on
//                              the frame's origin, y up): wider or taller than the frame on
//                              phones of another shape
#pragma once

#include "engine/math.h"

namespace star {

class Engine;

inline constexpr float kFrameWidth = 720, kFrameHeight = 1280;

// 0 fits the width, 1 the height, between blends them (in log space, as screen scalers do),
// a negative match fits the whole frame (letterboxed).
float FrameScale(float outputW, float outputH, float match);

// Width and height, in reference units, of what the engine's display shows.
Vec2 VisibleFrame(const Engine& engine);

}  // namespace star
