// sdl_twin — the least an SDL game does, as the yardstick of tools/bench_perf.sh: a window and
// a renderer made as the game makes them, one clear and present per frame at a given rate.
//   sdl_twin W H FPS SECONDS
// Prints the wall-clock time of the first present ("first-present NS"), then presents FPS
// frames a second (0: only waits for events) until SECONDS have passed or the window is
// closed, and prints its peak resident memory ("peak-rss KB").
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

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
    if (argc != 5) {
        std::fprintf(stderr, "usage: sdl_twin W H FPS SECONDS\n");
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
    const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    const auto present = [&](int frame) {
        SDL_SetRenderDrawColor(renderer, 40, 90 + frame % 100, 160, 255);
        SDL_RenderClear(renderer);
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
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
