// sdl_packed_raster.h — a raster kept compressed while nothing draws it (engine-internal).
//
// Index
//   PackedRaster  an ARGB8888 picture's pixels, compressed (flat colours and long runs pack
//                 tens to thousands of times smaller)
//   PackRaster    compresses a surface; safe on any thread
//   UnpackRaster  the surface back, pixel for pixel; safe on any thread
//
// A picture packed once is made again in a millisecond or two instead of being rasterised
// from its SVG, so the rooms next to the current one are kept this way rather than as textures.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl_surface.h"

namespace star::sdl {

struct PackedRaster {
    int w = 0, h = 0;
    bool opaque = false;  // every pixel of full alpha (writing drawn over it keeps it so)
    std::vector<unsigned char> bytes;
    size_t size() const { return bytes.size(); }
};

// nullptr when the surface is not ARGB8888 or cannot be compressed.
std::shared_ptr<const PackedRaster> PackRaster(const SDL_Surface& argb);
// nullptr with `error` set when the bytes do not unpack to exactly w × h pixels.
SurfacePtr UnpackRaster(const PackedRaster& packed, std::string& error);

}  // namespace star::sdl
