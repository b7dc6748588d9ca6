// web_page.h — what the browser page tells the window front end (engine-internal; the
// browser build only).
//
// Index
//   SafeArea   the part of the canvas not under a notch or rounded corner, in canvas pixels
#pragma once

#include "engine/engine.h"

namespace star::web {

// The display of a canvas of w × h pixels with the page's safe-area insets
// (env(safe-area-inset-*), measured by the page) taken off.
DisplayInfo SafeArea(int w, int h);

}  // namespace star::web
