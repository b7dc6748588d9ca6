#include "engine/backend/sdl_renderer_maker.h"

#include <cstring>

namespace star::sdl {

RendererMaker::RendererMaker(SDL_Window* window) : window_(window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) thread_ = std::thread([this] { Make(true); });
}

RendererMaker::~RendererMaker() {
    if (thread_.joinable()) thread_.join();
}

RendererMaker::Made RendererMaker::Take() {
    if (thread_.joinable())
        thread_.join();
    else
        Make(false);
    return std::move(made_);
}

void RendererMaker::Make(bool onThread) {
    // SDL_RENDER_DRIVER, when set, picks the driver inside SDL_CreateRenderer.
    made_.renderer.reset(
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!made_.renderer) {
        made_.fellBack = SDL_GetError();  // errors are the thread's own
        made_.renderer.reset(SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE));
        if (!made_.renderer) made_.error = SDL_GetError();
    }
    if (!onThread) return;
    // The context was made current here; the thread that draws takes it up.
    if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(window_, nullptr);
    done_.store(true, std::memory_order_release);
}

}  // namespace star::sdl
