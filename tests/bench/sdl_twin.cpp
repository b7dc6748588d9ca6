// sdl_twin — the least an SDL game does, as the yardstick of tools/bench_perf.sh: a window and
// a renderer made as the game makes them, one clear and present per frame at a given rate.
//   sdl_twin W H FPS SECONDS [picture | fair PIXELS]
// With "picture" each frame also draws a small picture stretched over the window, blended over
// the clear (a texture uploaded once): what the driver costs any program that draws a picture
// (under software GL its shader compiler's pages and first compile), without the picture's own
// bytes weighing in.
// With "fair PIXELS" (the fair twin) it uploads textures of PIXELS pixels in all before its
// first present, as many as the game's heaviest frame draws, each at most the window's size
// and half of each pixel half clear, and draws every one of them blended in every frame: what
// any program drawing that much costs.
// Prints the wall-clock time of the first present ("first-present NS"), then presents FPS
// frames a second (0: only waits for events) until SECONDS have passed or the window is
// closed, and prints its longest gap between presents ("longest-gap US") and its peak resident
// memory ("peak-rss KB").
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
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

// Straight-alpha ARGB ramp of `w` x `h`, every other pixel half clear: a raster as a game
// uploads one.
std::vector<Uint32> Ramp(int w, int h) {
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                ((x + y) % 2 ? 0x80u : 0xffu) << 24 | static_cast<Uint32>(x & 0xff) << 16 |
                static_cast<Uint32>(y & 0xff) << 8 | 0x60u;
    return pixels;
}

SDL_Texture* Upload(SDL_Renderer* renderer, int w, int h) {
    const std::vector<Uint32> pixels = Ramp(w, h);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4) != 0) {
        std::fprintf(stderr, "sdl_twin: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 6 ? argv[5] : "";
    const bool picture = argc == 6 && mode == "picture";
    const bool fair = argc == 7 && mode == "fair";
    if (argc != 5 && !picture && !fair) {
        std::fprintf(stderr, "usage: sdl_twin W H FPS SECONDS [picture | fair PIXELS]\n");
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const double fps = std::atof(argv[3]), seconds = std::atof(argv[4]);
    const long long fairPixels = fair ? std::atoll(argv[6]) : 0;
    if (w <= 0 || h <= 0 || fairPixels < 0) {
        std::fprintf(stderr, "sdl_twin: the size and the pixels must be positive\n");
        return 2;
    }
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
    // What each frame draws over the clear, and where (an empty rectangle: stretched over the
    // window); the fair twin's textures are drawn pixel for pixel.
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> drawn;
    if (picture) drawn.push_back({Upload(renderer, 256, 256), SDL_Rect{0, 0, 0, 0}});
    int ow = w, oh = h;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    for (long long left = fairPixels; left > 0;) {
        // Whole screens, then the rows that are left (at least one).
        const long long rows = std::min<long long>(oh, std::max<long long>(1, left / ow));
        const int th = static_cast<int>(rows);
        drawn.push_back({Upload(renderer, ow, th), SDL_Rect{0, 0, ow, th}});
        left -= static_cast<long long>(ow) * th;
    }
    const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    Uint64 lastPresent = 0, longestGap = 0;
    const auto present = [&](int frame) {
        SDL_SetRenderDrawColor(renderer, 40, 90 + frame % 100, 160, 255);
        SDL_RenderClear(renderer);
        for (const auto& [texture, rect] : drawn)
            SDL_RenderCopy(renderer, texture, nullptr, rect.w ? &rect : nullptr);
        SDL_RenderPresent(renderer);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (lastPresent) longestGap = std::max(longestGap, now - lastPresent);
        lastPresent = now;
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
    std::printf("longest-gap %llu\n", static_cast<unsigned long long>(longestGap * 1000000 / freq));
    std::printf("peak-rss %ld\n", PeakRssKb());
    for (const auto& [texture, rect] : drawn) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
