// Headless screenshots: the tree drawn straight into a plain surface, saved as PNG. Needs no
// display and no SDL_Init, so it runs in CI and in the headless driver.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <system_error>

#include "engine/backend/sdl_renderer.h"
#include "engine/backend/sdl_surface.h"
#include "engine/render.h"

namespace star {

std::string RenderScreenshot(Engine& engine, const std::filesystem::path& file, Vec2 size) {
    const int w = size.x > 0 ? static_cast<int>(std::lround(size.x)) : 720;
    const int h = size.y > 0 ? static_cast<int>(std::lround(size.y)) : 1280;
    if (w < 1 || h < 1 || w > 8192 || h > 8192)
        return "a screenshot must be 1×1 to 8192×8192 pixels, not " + std::to_string(w) + "×" +
               std::to_string(h);
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "cannot write the screenshot " + file.string() + ": the folder " + folder.string() +
               " does not exist";
    if (std::filesystem::is_directory(file, ec))
        return "cannot write the screenshot " + file.string() + ": it is a folder";
    sdl::SurfacePtr target = sdl::MakeArgbSurface(w, h);
    if (!target) return std::string("no memory for a screenshot: ") + SDL_GetError();
    {
        TreeRenderer tree(target.get());
        tree.Draw(engine, FitViewport(w, h));
    }
    // Opaque output: save RGB, a quarter smaller than RGBA and what viewers expect.
    sdl::SurfacePtr rgb(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) return std::string("no memory for a screenshot: ") + SDL_GetError();
    if (IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
        const std::string why = IMG_GetError();
        if (std::filesystem::is_regular_file(file, ec))
            std::filesystem::remove(file, ec);  // never leave half a picture behind
        return "cannot write the screenshot " + file.string() + ": " + why;
    }
    return "";
}

}  // namespace star
