// minimal.cpp — the smallest SDL2 page built as the game is (same libraries, compiler and link
// settings): a window that draws every frame and says when it takes a tap. The benchmark loads
// it beside the game so the game's figures have a floor to stand against.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
Uint32 frames = 0;

void Step() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN) std::puts("minimal: tap");
    }
    // A colour that moves: every frame is a real one.
    const Uint8 shade = static_cast<Uint8>(frames++ * 3);
    SDL_SetRenderDrawColor(renderer, 40, 120, shade, 255);
    SDL_RenderClear(renderer);
    SDL_Rect r{40, 40, 200, 120};
    SDL_SetRenderDrawColor(renderer, 250, 200, 60, 255);
    SDL_RenderFillRect(renderer, &r);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "minimal: SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 390,
                              844, SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "minimal: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::puts("minimal: ready");
    emscripten_set_main_loop(Step, 0, 0);
    return 0;
}
