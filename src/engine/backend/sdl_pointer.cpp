/*
 * Maps SDL mouse and touch events to pointer actions in a 720 × 1280 frame with its origin at the
 * centre and y pointing up. Translate filters an event by device and by owner_, and Make converts
 * its position through WindowToReference. owner_ carries the press from one event to the next: it
 * is set when a press lands in the frame and cleared by the matching release or by Reset.
 */
#include "engine/backend/sdl_pointer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/sdl_renderer.h"

namespace star {
namespace {
constexpr float kHalfW = 360, kHalfH = 640;
}

std::optional<Vec2> WindowToReference(Vec2 point, Vec2 windowSize, bool clamp, float match) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return std::nullopt;
    const Viewport vp =
        FitViewport(static_cast<int>(windowSize.x), static_cast<int>(windowSize.y), match);
    if (vp.scale <= 0) return std::nullopt;
    // Undoes the letterbox: offset off, scale out, centre to the origin, y flipped. With offset 0
    // and scale 1, window point (0, 0) gives (-360, 640) and (720, 1280) gives (360, -640).
    Vec2 ref{(point.x - vp.x) / vp.scale - kHalfW, kHalfH - (point.y - vp.y) / vp.scale};
    // A hair of slack so the last pixel row or column still counts as inside.
    constexpr float kSlack = 0.5f;
    const bool inside = std::abs(ref.x) <= kHalfW + kSlack && std::abs(ref.y) <= kHalfH + kSlack;
    if (!inside && !clamp) return std::nullopt;
    // Points within the slack are pulled in as well: x = -360.4 counts as inside and becomes -360.
    ref.x = std::clamp(ref.x, -kHalfW, kHalfW);
    ref.y = std::clamp(ref.y, -kHalfH, kHalfH);
    return ref;
}

std::optional<PointerAction> PointerTranslator::Make(PointerAction::Type type, Vec2 point,
                                                     Vec2 windowSize) {
    // A press must start on the frame; a drag or release that strays onto the bars still
    // reaches the game, pinned to the edge, so a press always ends.
    const bool clamp = type != PointerAction::Type::Down && owner_ != Owner::None;
    const auto ref = WindowToReference(point, windowSize, clamp, match_);
    if (!ref) return std::nullopt;
    return PointerAction{type, *ref};
}

std::optional<PointerAction> PointerTranslator::Translate(const SDL_Event& e, Vec2 windowSize) {
    using Type = PointerAction::Type;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (owner_ != Owner::None) break;
            const Vec2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            auto action = Make(Type::Down, p, windowSize);
            // A press on the bars yields no action and takes no ownership, so its release is
            // ignored too.
            if (action) owner_ = Owner::Mouse;
            return action;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (owner_ != Owner::Mouse) break;
            const Vec2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            auto action = Make(Type::Up, p, windowSize);
            // Cleared after Make, which clamps only while there is an owner; cleared first, a
            // release over the bars would be lost.
            owner_ = Owner::None;
            return action;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) break;
            const Vec2 p{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            return Make(Type::Move, p, windowSize);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const SDL_TouchFingerEvent& f = e.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) break;  // SDL's copy of a mouse event
            // Touchpads report positions on the pad, not on the window.
            const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(f.touchId);
            if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
                device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
                break;
            // Touch positions are fractions of the window: 0.5 across a window 400 wide is 200.
            const Vec2 p{f.x * windowSize.x, f.y * windowSize.y};
            if (e.type == SDL_FINGERDOWN) {
                if (owner_ != Owner::None) break;
                auto action = Make(Type::Down, p, windowSize);
                if (action) {
                    owner_ = Owner::Finger;
                    touch_ = f.touchId;
                    finger_ = f.fingerId;
                }
                return action;
            }
            // Device and finger must both match, so lifting a second finger does not end the first
            // one's press.
            if (owner_ != Owner::Finger || f.touchId != touch_ || f.fingerId != finger_) break;
            if (e.type == SDL_FINGERMOTION) return Make(Type::Move, p, windowSize);
            auto action = Make(Type::Up, p, windowSize);
            owner_ = Owner::None;
            return action;
        }
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace star
