#include "engine/backend/sdl_packed_raster.h"

#include <zstd.h>

#include <cstring>

namespace star::sdl {
namespace {

// The fastest level: packing runs on the raster workers right after nanosvg, and the pictures
// are flat art that packs well at any level.
constexpr int kLevel = 1;

}  // namespace

std::shared_ptr<const PackedRaster> PackRaster(const SDL_Surface& argb) {
    if (!argb.format || argb.format->format != SDL_PIXELFORMAT_ARGB8888 || argb.w <= 0 ||
        argb.h <= 0)
        return nullptr;
    const size_t row = static_cast<size_t>(argb.w) * 4;
    const auto* pixels = static_cast<const unsigned char*>(argb.pixels);
    std::vector<unsigned char> rows;
    if (static_cast<size_t>(argb.pitch) != row) {  // rows packed tight, so unpacking is one copy
        rows.resize(row * static_cast<size_t>(argb.h));
        for (int y = 0; y < argb.h; ++y)
            std::memcpy(rows.data() + row * static_cast<size_t>(y),
                        pixels + static_cast<size_t>(argb.pitch) * static_cast<size_t>(y), row);
        pixels = rows.data();
    }
    const size_t raw = row * static_cast<size_t>(argb.h);
    // The bound is as large as the picture, but only what is written is touched (a vector's
    // resize would clear it all).
    const size_t bound = ZSTD_compressBound(raw);
    const std::unique_ptr<unsigned char[]> out(new unsigned char[bound]);
    const size_t n = ZSTD_compress(out.get(), bound, pixels, raw, kLevel);
    if (ZSTD_isError(n)) return nullptr;
    auto packed = std::make_shared<PackedRaster>();
    packed->w = argb.w;
    packed->h = argb.h;
    packed->opaque = IsOpaque(argb);
    packed->bytes.assign(out.get(), out.get() + n);
    return packed;
}

SurfacePtr UnpackRaster(const PackedRaster& packed, std::string& error) {
    SurfacePtr surface = MakeArgbSurface(packed.w, packed.h);
    if (!surface) {
        error = std::string("no surface: ") + SDL_GetError();
        return nullptr;
    }
    const size_t row = static_cast<size_t>(packed.w) * 4;
    const size_t raw = row * static_cast<size_t>(packed.h);
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    std::vector<unsigned char> rows;
    const bool tight = static_cast<size_t>(surface->pitch) == row;
    if (!tight) rows.resize(raw);
    unsigned char* out = tight ? pixels : rows.data();
    const size_t n = ZSTD_decompress(out, raw, packed.bytes.data(), packed.bytes.size());
    if (ZSTD_isError(n) || n != raw) {
        error = ZSTD_isError(n)
                    ? std::string("unpacking: ") + ZSTD_getErrorName(n)
                    : "unpacking: " + std::to_string(n) + " bytes, not " + std::to_string(raw);
        return nullptr;
    }
    if (!tight)
        for (int y = 0; y < packed.h; ++y)
            std::memcpy(pixels + static_cast<size_t>(surface->pitch) * static_cast<size_t>(y),
                        rows.data() + row * static_cast<size_t>(y), row);
    return surface;
}

}  // namespace star::sdl
