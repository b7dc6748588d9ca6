// ease.h — easing curves: pure functions of normalised time, in one table.
//
// Index
//   Ease         the curves the tween service offers (default: OutQuad)
//   Evaluate     curve value at t (t clamped to 0..1; exact 0 and 1 at the ends)
//   EaseName     the curve's name, for messages and test output
#pragma once

#include <string_view>

namespace star {

// An easing curve. Back curves overshoot (values leave 0..1 between the ends).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The ease of every tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress at normalised time t. Returns exactly 0 for t <= 0 and exactly 1 for t >= 1.
float Evaluate(Ease ease, float t);

// "OutQuad" and so on.
std::string_view EaseName(Ease ease);

}  // namespace star
