/*
 * Derives one display-to-reference scale from the output size and canvas match, then divides the
 * display size by it.
 */
#include "engine/visible_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace star {

float FrameScale(float outputW, float outputH, float match) {
    const float byWidth = outputW / kFrameWidth, byHeight = outputH / kFrameHeight;
    float scale;
    if (match < 0 || byWidth <= 0 || byHeight <= 0) {
        scale = std::min(byWidth, byHeight);
    } else {
        const float m = std::min(match, 1.f);
        // Ratios 2 and 1 at match 0.5 give 2^0.5, about 1.41.
        scale = std::exp2((1 - m) * std::log2(byWidth) + m * std::log2(byHeight));
    }
    // An empty display yields 0 here; 1 keeps VisibleFrame from dividing by zero.
    return scale > 0 ? scale : 1;
}

Vec2 VisibleFrame(const Engine& engine) {
    const float w = static_cast<float>(engine.display().width);
    const float h = static_cast<float>(engine.display().height);
    const float scale = FrameScale(w, h, engine.canvasMatch());
    return {w / scale, h / scale};
}

}  // namespace star
