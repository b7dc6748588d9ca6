// sdl_resample.h — a picture turned, scaled, sheared or mirrored onto the pixel grid, for the
// surface canvas (engine-internal).
//
// Index
//   Resample  bilinear resampling through a Quad, with premultiplied filtering (no dark
//             fringes at transparent edges) and a tint, cropped to a clip rectangle
#pragma once

#include <SDL.h>

#include "engine/backend/sdl_canvas.h"
#include "engine/backend/sdl_surface.h"

namespace star::sdl {

// `src` (ARGB8888) drawn over `quad`, multiplied by `tint`, as a straight-alpha ARGB8888
// surface covering `placed` (output pixels, within `clip`). nullptr when nothing is visible.
SurfacePtr Resample(const SDL_Surface& src, const Quad& quad, SDL_Color tint, const SDL_Rect& clip,
                    SDL_Rect& placed);

}  // namespace star::sdl
