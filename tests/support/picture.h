// picture.h — reads a PNG back for tests of rendered output.
//
// Index
//   PictureStats   size and number of distinct colours of a picture
//   ReadPicture    loads a PNG through SDL2_image; nullopt when it cannot be read
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_set>

namespace star::test {

// What a blank or broken picture lacks.
struct PictureStats {
    int width = 0, height = 0;
    size_t colours = 0;  // distinct RGBA values
};

inline std::optional<PictureStats> ReadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return std::nullopt;
    PictureStats stats{argb->w, argb->h, 0};
    std::unordered_set<uint32_t> seen;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        seen.insert(row, row + argb->w);
    }
    stats.colours = seen.size();
    SDL_FreeSurface(argb);
    return stats;
}

}  // namespace star::test
