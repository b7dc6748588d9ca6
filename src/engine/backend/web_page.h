// web_page.h — what the browser page tells the window front end (engine-internal; the
// browser build only).
//
// Index
//   SafeArea    the part of the canvas not under a notch or rounded corner, in canvas pixels
//   PageHidden  whether the page is out of sight (another tab, the home screen)
#pragma once

#include "engine/engine.h"

namespace star::web {

// The display of a canvas of w × h pixels with the page's safe-area insets
// (env(safe-area-inset-*), measured by the page) taken off.
DisplayInfo SafeArea(int w, int h);

// document.hidden: SDL's window events alone also report a canvas hidden while the page shows.
bool PageHidden();

}  // namespace star::web
