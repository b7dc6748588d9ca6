/*
 * Turns a curve id and a normalised time into eased progress, using one compile-time table of ids,
 * names and plain function pointers. Evaluate settles both ends itself, so it calls a curve
 * function only with t strictly between 0 and 1, and the formulas may be slightly off at the ends.
 * Name lookup reads the same table.
 */
#include "engine/ease.h"

#include <array>
#include <cmath>

namespace star {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // the usual 10 % overshoot
constexpr float kBackInOut = kBack * 1.525f;  // same overshoot split over two halves

float Pow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// Polynomial families share one shape each, parameterised by the power.
template <int N>
float InPow(float t) {
    return Pow(t, N);
}
template <int N>
float OutPow(float t) {
    return 1 - Pow(1 - t, N);
}
template <int N>
float InOutPow(float t) {
    // The halves meet at 0.5. With N = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? Pow(2.f, N - 1) * Pow(t, N) : 1 - Pow(-2 * t + 2, N) / 2;
}

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
float InExpo(float t) {
    // At t = 0 this formula gives 2^-10, about 0.001, so the exact 0 has to come from Evaluate.
    return std::exp2(10 * t - 10);
}
float OutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}
float InOutExpo(float t) {
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}
float InBack(float t) {
    // Negative while t < kBack / (kBack + 1), about 0.63: the curve pulls back below its start
    // first.
    return (kBack + 1) * t * t * t - kBack * t * t;
}
// InBack mirrored, 1 - InBack(1 - t), so it rises past 1 and then settles.
float OutBack(float t) {
    const float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    const float c = kBackInOut;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

struct Curve {
    Ease ease;
    std::string_view name;
    float (*fn)(float);
};

// Indexed by the enum; the static_assert below keeps the two in step.
constexpr std::array kCurves{
    Curve{Ease::Linear, "Linear", Linear},
    Curve{Ease::InQuad, "InQuad", InPow<2>},
    Curve{Ease::OutQuad, "OutQuad", OutPow<2>},
    Curve{Ease::InOutQuad, "InOutQuad", InOutPow<2>},
    Curve{Ease::InCubic, "InCubic", InPow<3>},
    Curve{Ease::OutCubic, "OutCubic", OutPow<3>},
    Curve{Ease::InOutCubic, "InOutCubic", InOutPow<3>},
    Curve{Ease::InQuart, "InQuart", InPow<4>},
    Curve{Ease::OutQuart, "OutQuart", OutPow<4>},
    Curve{Ease::InOutQuart, "InOutQuart", InOutPow<4>},
    Curve{Ease::InQuint, "InQuint", InPow<5>},
    Curve{Ease::OutQuint, "OutQuint", OutPow<5>},
    Curve{Ease::InOutQuint, "InOutQuint", InOutPow<5>},
    Curve{Ease::InSine, "InSine", InSine},
    Curve{Ease::OutSine, "OutSine", OutSine},
    Curve{Ease::InOutSine, "InOutSine", InOutSine},
    Curve{Ease::InExpo, "InExpo", InExpo},
    Curve{Ease::OutExpo, "OutExpo", OutExpo},
    Curve{Ease::InOutExpo, "InOutExpo", InOutExpo},
    Curve{Ease::InBack, "InBack", InBack},
    Curve{Ease::OutBack, "OutBack", OutBack},
    Curve{Ease::InOutBack, "InOutBack", InOutBack},
};

constexpr bool TableInEnumOrder() {
    for (size_t i = 0; i < kCurves.size(); ++i)
        if (static_cast<size_t>(kCurves[i].ease) != i) return false;
    // The loop alone would accept a table that stops early. A new last enumerator has to be named
    // here too.
    return kCurves.back().ease == Ease::InOutBack;
}
static_assert(TableInEnumOrder(), "kCurves must list every Ease in enum order");

// A negative id becomes a huge size_t, so the one bound check covers both sides.
const Curve* Find(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kCurves.size() ? &kCurves[i] : nullptr;
}

}  // namespace

// NaN fails t > 0 and so yields 0; an id outside the table yields t unchanged.
float Evaluate(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween lands on its target.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const Curve* c = Find(ease);
    return c ? c->fn(t) : t;
}

std::string_view EaseName(Ease ease) {
    const Curve* c = Find(ease);
    return c ? c->name : "Unknown";
}

}  // namespace star
