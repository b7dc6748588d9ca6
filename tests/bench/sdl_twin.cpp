// sdl_twin — the least an SDL game does, as the yardstick of tools/bench_perf.sh: a window and
// a renderer made as the game makes them, one clear and present per frame at a given rate.
//   sdl_twin W H FPS SECONDS [picture]
// With "picture" each frame also draws a small picture stretched over the window, blended over
// the clear (a texture uploaded once): what the driver costs any program that draws a picture
// (under software GL its shader compiler's pages and first compile), without the picture's own
// bytes weighing in.
// Prints the wall-clock time of the first present ("first-present NS"), then presents FPS
// frames a second (0: only waits for events) until SECONDS have passed or the window is
// closed, and prints its peak resident memory ("peak-rss KB").
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

long long WallNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool picture = argc == 6 && std::string(argv[5]) == "picture";
    if (argc != 5 && !picture) {
        std::fprintf(stderr, "usage: sdl_twin W H FPS SECONDS [picture]\n");
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const double fps = std::atof(argv[3]), seconds = std::atof(argv[4]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "sdl_twin: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("twin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "sdl_twin: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture = nullptr;
    if (picture) {
        // A ramp, every other pixel half clear: uploaded once, as a game uploads a raster.
        constexpr int kSide = 256;
        std::vector<Uint32> pixels(kSide * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                pixels[static_cast<size_t>(y * kSide + x)] = ((x + y) % 2 ? 0x80u : 0xffu) << 24 |
                                                             static_cast<Uint32>(x) << 16 |
                                                             static_cast<Uint32>(y) << 8 | 0x60u;
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    kSide, kSide);
        if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4) != 0) {
            std::fprintf(stderr, "sdl_twin: %s\n", SDL_GetError());
            return 1;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    const auto present = [&](int frame) {
        SDL_SetRenderDrawColor(renderer, 40, 90 + frame % 100, 160, 255);
        SDL_RenderClear(renderer);
        if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    present(0);
    std::printf("first-present %lld\n", WallNs());
    std::fflush(stdout);
    bool quit = false;
    for (int frame = 1; !quit; ++frame) {
        const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (now >= seconds) break;
        SDL_Event e;
        if (fps <= 0) {
            if (SDL_WaitEventTimeout(&e, 100) && e.type == SDL_QUIT) quit = true;
            continue;
        }
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        present(frame);
        const double next = frame / fps;
        const double after = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (next > after) SDL_Delay(static_cast<Uint32>((next - after) * 1000));
    }
    std::printf("peak-rss %ld\n", PeakRssKb());
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
