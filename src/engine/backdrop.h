// backdrop.h — marks a screen's background picture as one that fills the whole display.
//
// Index
//   Backdrop  a sprite (or text) drawn past the 720 × 1280 reference frame, into what would
//             be the letterbox bars ("components": [ { "type": "Backdrop" } ])
#pragma once

#include "engine/component.h"

namespace star {

// Phones are taller than 9:16 and tablets wider, so the frame leaves bars on most displays.
// Everything else is clipped to the frame (taps and layout live there); a backdrop's art
// reaches past it (sky above, sea at the sides, sand below) and is drawn out to the display's
// edges. It changes drawing only. A banner that stands on the display's bottom edge is one
// too, with its words.
class Backdrop : public Component {};

}  // namespace star
