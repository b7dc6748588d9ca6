// sdl_pointer.h — mouse and touch events of the window as the engine's pointer actions.
//
// Index
//   WindowToReference  a window point (y down) to reference coordinates (y up, centre origin)
//                      through the letterbox
//   PointerTranslator  turns SDL mouse and first-finger touch events into PointerActions
//
// The game has one pointer. Whichever of the mouse or a finger presses first owns it until it
// is released; other fingers and SDL's mouse events synthesised from touch are ignored.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/input.h"
#include "engine/math.h"

union SDL_Event;

namespace star {

// Maps `point` (window coordinates, the same units as `windowSize`) into the 720 × 1280
// reference frame letterboxed into the window. A point on the bars is outside the frame:
// nullopt, or the nearest point on the frame's edge when `clamp` is set.
std::optional<Vec2> WindowToReference(Vec2 point, Vec2 windowSize, bool clamp, float match = -1);

// Keeps track of who holds the pointer between events.
class PointerTranslator {
  public:
    // The action for `event`, or nullopt when the game does not take it. `windowSize` is the
    // window's size in the units of mouse events (SDL_GetWindowSize).
    std::optional<PointerAction> Translate(const SDL_Event& event, Vec2 windowSize);
    // Forgets a press in progress (focus lost, a new engine).
    void Reset() { owner_ = Owner::None; }
    bool pressed() const { return owner_ != Owner::None; }
    // The screen's fitting choice (Engine::canvasMatch), as the renderer uses it.
    void SetCanvasMatch(float match) { match_ = match; }

  private:
    enum class Owner { None, Mouse, Finger };
    std::optional<PointerAction> Make(PointerAction::Type type, Vec2 point, Vec2 windowSize);

    Owner owner_ = Owner::None;
    float match_ = -1;
    int64_t touch_ = 0;  // device and finger that own the pointer when owner_ is Finger
    int64_t finger_ = 0;
};

}  // namespace star
