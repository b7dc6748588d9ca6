// sdl_surface.h — owning SDL handles and the pixel operations the renderer needs
// (engine-internal).
//
// Index
//   SurfacePtr, TexturePtr  unique_ptr owners of SDL surfaces and textures
//   MakeArgbSurface         a transparent 32-bit ARGB surface
//   ToArgb                  converts any surface to ARGB8888 (the renderer's working format)
//   BlendOver               composites straight-alpha ARGB pixels over others, correctly on
//                           transparent ground too (SDL's own blend darkens edges there)
//   IsOpaque                true when every pixel has full alpha (such rasters draw unblended)
//   Tinted                  a copy with colour and alpha multiplied (tints baked for blitting)
#pragma once

#include <SDL.h>

#include <memory>

namespace star::sdl {

// A surface whose `userdata` is set is a view of another surface's pixels (ToArgb): that one
// is freed with it.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const {
        if (!s) return;
        auto* owner = static_cast<SDL_Surface*>(s->userdata);
        SDL_FreeSurface(s);
        SDL_FreeSurface(owner);
    }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A w × h ARGB8888 surface cleared to transparent; nullptr when SDL cannot allocate it.
SurfacePtr MakeArgbSurface(int w, int h);

// The same pixels in ARGB8888 (the surface itself when it already is; RGBA bytes are swapped
// in place).
SurfacePtr ToArgb(SurfacePtr surface);

// Draws `src` over `dst` with its top-left at (x, y), alpha scaled by `opacity` (0..1).
// Both surfaces must be ARGB8888; pixels outside `dst` are skipped.
void BlendOver(const SDL_Surface& src, SDL_Surface& dst, int x, int y, float opacity = 1);

// True when every pixel of an ARGB8888 surface has alpha 255.
bool IsOpaque(const SDL_Surface& surface);

// A copy of an ARGB8888 surface with every channel multiplied by `tint` (straight alpha).
SurfacePtr Tinted(const SDL_Surface& surface, SDL_Color tint);

}  // namespace star::sdl
