#include "engine/backend/audio_output_stage.h"

#include <algorithm>
#include <cmath>

namespace star::sdl {
namespace {

// Below the knee the signal passes; above it the excess is squeezed into what is left below
// full scale, approaching it without reaching it.
float Limit(float x) {
    const float a = std::abs(x);
    if (a <= OutputStage::kKnee) return x;
    const float room = 1 - OutputStage::kKnee;
    const float bent = OutputStage::kKnee + room * std::tanh((a - OutputStage::kKnee) / room);
    return std::copysign(bent, x);
}

}  // namespace

void OutputStage::Process(int16_t* samples, size_t frames, int channels) {
    const float target = std::clamp(target_.load(), 0.f, 1.f);
    const float step = 1.f / std::max(1.f, rampSeconds * static_cast<float>(rate_));
    for (size_t f = 0; f < frames; ++f) {
        if (gain_ < target)
            gain_ = std::min(target, gain_ + step);
        else if (gain_ > target)
            gain_ = std::max(target, gain_ - step);
        const float k = gain_ * kMakeup / 32768.f;
        for (int c = 0; c < channels; ++c) {
            int16_t& s = samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            const float y = Limit(static_cast<float>(s) * k);
            s = static_cast<int16_t>(std::lround(std::clamp(y, -1.f, 1.f) * 32767.f));
        }
    }
}

}  // namespace star::sdl
