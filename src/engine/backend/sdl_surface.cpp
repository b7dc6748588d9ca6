/*
 * Creates, converts, blends and tints SDL surfaces on the CPU. MakeArgbSurface and ToArgb yield
 * the ARGB8888 layout that BlendOver, IsOpaque and Tinted then read as whole 32-bit words without
 * checking the format, so a surface of another kind has to pass through ToArgb first. Rows are
 * stepped by pitch, as SDL may pad them. Ownership moves through SurfacePtr, and a null result
 * stands for a null input or a surface SDL could not supply.
 */
#include "engine/backend/sdl_surface.h"

#include <algorithm>
#include <cstdint>

namespace star::sdl {

SurfacePtr MakeArgbSurface(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

SurfacePtr ToArgb(SurfacePtr surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    // A surface that already has userdata is excluded, because that slot is needed for the owner
    // and SurfaceDeleter frees only one level. Surfaces that need locking take the converting
    // path, as their pixels may not be touched directly.
    if (surface->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(surface) &&
        !surface->userdata) {
        // The rasteriser's byte order: red and blue swapped in place, so a full-screen picture
        // is not held twice on its way to a texture. The ARGB view owns the original.
        for (int y = 0; y < surface->h; ++y) {
            auto* p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                  static_cast<ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                p[x] = (p[x] & 0xff00ff00u) | ((p[x] >> 16) & 0xffu) | ((p[x] & 0xffu) << 16);
        }
        SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
            surface->pixels, surface->w, surface->h, 32, surface->pitch, SDL_PIXELFORMAT_ARGB8888));
        if (!view) return nullptr;
        // release() hands the original to the view; the deleter frees the view first and then this
        // owner, whose pixels it borrowed.
        view->userdata = surface.release();
        return view;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void BlendOver(const SDL_Surface& src, SDL_Surface& dst, int x, int y, float opacity) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clipped in dst coordinates: with x = -5 and a source 20 wide, columns 0 to 14 are drawn,
    // starting at source column 5.
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t scale = static_cast<uint32_t>(std::clamp(opacity, 0.f, 1.f) * 255.f + 0.5f);
    for (int py = y0; py < y1; ++py) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src.pixels) +
                                                          (py - y) * src.pitch) +
                        (x0 - x);
        auto* d =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst.pixels) + py * dst.pitch) + x0;
        for (int px = x0; px < x1; ++px, ++s, ++d) {
            const uint32_t sa = ((*s >> 24) * scale + 127) / 255;
            if (sa == 0) continue;
            const uint32_t da = *d >> 24;
            // Straight alpha "over": out = (src·sa + dst·da·(1−sa)) / outA.
            const uint32_t dw = da * (255 - sa);  // dst weight, scaled by 255
            // Half-transparent white over opaque black: sa = 128, dw = 255 · 127 = 32385, oa255 =
            // 65025, which gives alpha 255 and channels of 128.
            const uint32_t oa255 = sa * 255 + dw;
            if (oa255 == 0) continue;
            auto mix = [&](int shift) {
                const uint32_t sc = (*s >> shift) & 0xff, dc = (*d >> shift) & 0xff;
                return ((sc * sa * 255 + dc * dw + oa255 / 2) / oa255) << shift;
            };
            const uint32_t oa = (oa255 + 127) / 255;
            *d = (oa << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* p = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((p[x] >> 24) != 0xff) return false;
    }
    return true;
}

SurfacePtr Tinted(const SDL_Surface& surface, SDL_Color tint) {
    SurfacePtr out = MakeArgbSurface(surface.w, surface.h);
    if (!out) return nullptr;
    // Per channel: v · t / 255, rounded, as a table so the loop is four lookups a pixel.
    uint8_t table[4][256];
    // Ordered from the lowest byte of an ARGB word upwards, so table[0] serves blue and table[3]
    // alpha.
    const uint8_t t[4] = {tint.b, tint.g, tint.r, tint.a};
    for (int k = 0; k < 4; ++k)
        for (int v = 0; v < 256; ++v) table[k][v] = static_cast<uint8_t>((v * t[k] + 127) / 255);
    for (int y = 0; y < surface.h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < surface.w; ++x) {
            const uint32_t p = s[x];
            d[x] = static_cast<uint32_t>(table[3][p >> 24]) << 24 |
                   static_cast<uint32_t>(table[2][(p >> 16) & 0xff]) << 16 |
                   static_cast<uint32_t>(table[1][(p >> 8) & 0xff]) << 8 | table[0][p & 0xff];
        }
    }
    return out;
}

}  // namespace star::sdl
