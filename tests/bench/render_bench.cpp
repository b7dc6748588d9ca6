// Cost of drawing: rasterising a room-sized SVG for a 1080 × 1920 display, and one frame of a
// busy screen (200 sprites, a tenth of them turned, some tinted and faded, and labels) in the
// software renderer at 1080 × 1920 with warm caches. Goal for the frame: under 8 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/sdl_fonts.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/sdl_svg.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "engine/sprite.h"

namespace star {
namespace {

namespace fs = std::filesystem;

// A room background in the game's style: sky, sea with waves, sand, rocks, a palm, shells.
std::string RoomSvg() {
    // Shapes are written back to front, since SVG paints later elements over earlier ones. The
    // group supplies the dark outline, and shapes that must not have it set stroke to none.
    std::ostringstream s;
    s << R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">)"
      << R"(<rect width="720" height="560" fill="#bde0fe"/>)"
      << R"(<g stroke="#3d2c29" stroke-width="4" stroke-linejoin="round">)";
    for (int i = 0; i < 12; ++i) {  // waves
        // Baselines run from 520 to 850. Each wave is filled down to 900, so the next one covers
        // it except for a strip about 30 units high.
        const int y = 520 + i * 30;
        // Each T mirrors the previous control point, so the one Q with its point 24 above the
        // baseline yields alternating crests and troughs.
        s << "<path d=\"M0 " << y << " Q90 " << y - 24 << " 180 " << y << " T360 " << y << " T540 "
          << y << " T720 " << y << " L720 900 L0 900 Z\" fill=\"" << (i % 2 ? "#48cae4" : "#2a9d8f")
          << "\"/>";
    }
    s << R"(<path d="M0 880 Q360 830 720 880 L720 1280 L0 1280 Z" fill="#f4d58d"/>)"
      << R"(<path d="M0 1180 Q360 1150 720 1180 L720 1280 L0 1280 Z" fill="#e0bd6c" stroke="none"/>)";
    for (int i = 0; i < 30; ++i) {  // rocks and shells, each with its shade
        // Multiplying and taking the remainder scatters the shapes but gives the same picture on
        // every run, which keeps timings comparable. For i = 1: x 127, y 973, r 21.
        const int x = 30 + (i * 97) % 660, y = 920 + (i * 53) % 320, r = 14 + (i * 7) % 30;
        s << "<ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"" << r + 10 << "\" ry=\"" << r
          << "\" fill=\"" << (i % 3 ? "#8d99ae" : "#f8f9fa") << "\"/>";
        // A crescent over the lower half of the ellipse, from x - r to x + r, drawn after it so
        // that it shows on top.
        s << "<path d=\"M" << x - r << " " << y + 4 << " Q" << x << " " << y + r + 6 << " " << x + r
          << " " << y + 4 << "\" fill=\"#6c7689\" stroke=\"none\"/>";
    }
    s << R"(<path d="M560 900 C540 700 560 500 600 330 L620 336 C590 500 580 700 600 900 Z" fill="#8b5e3c"/>)";
    // Both edges of a leaf meet near (605, 330) on the trunk. Tips go from x 420 to 780 in steps
    // of 60, so the last one is cut off by the 720 wide view box.
    for (int i = 0; i < 7; ++i)  // palm leaves
        s << "<path d=\"M605 330 Q" << 480 + i * 40 << " 240 " << 420 + i * 60 << " "
          << 330 + (i % 3) * 40 << " Q" << 500 + i * 35 << " 300 605 340 Z\" fill=\"#386641\"/>";
    s << "</g></svg>";
    return s.str();
}

// An entry's index becomes its file name, S0.svg onwards, and users take the count with std::size,
// so an added entry is picked up by itself. The last sprite contains text, which brings fonts into
// rasterising.
const char* const kSprites[] = {
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90"><g stroke="#3d2c29" stroke-width="4" stroke-linejoin="round"><ellipse cx="60" cy="50" rx="48" ry="30" fill="#e63946"/><path d="M16 58 Q60 86 104 58 Q96 78 60 80 Q24 78 16 58 Z" fill="#b5262f"/><circle cx="45" cy="40" r="6" fill="#f8f9fa"/><circle cx="75" cy="40" r="6" fill="#f8f9fa"/></g></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><path d="M50 6 L62 38 L96 38 L68 58 L80 92 L50 72 L20 92 L32 58 L4 38 L38 38 Z" fill="#f9c74f" stroke="#3d2c29" stroke-width="4" stroke-linejoin="round"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="70" height="120"><path d="M35 6 L64 40 L48 114 L22 114 L6 40 Z" fill="#277da1" stroke="#3d2c29" stroke-width="4" stroke-linejoin="round"/><path d="M6 40 L64 40 L48 114 L22 114 Z" fill="#1b5a75"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"><rect x="4" y="4" width="120" height="120" rx="16" fill="#8b5e3c" stroke="#3d2c29" stroke-width="4"/><text x="64" y="80" font-size="44" text-anchor="middle" fill="#f8f9fa">5</text></svg>)",
};

// "S12" and the like (built by append: g++ 12 warns falsely on "S" + std::string at -O2).
std::string Numbered(const char* prefix, size_t i) {
    return std::string(prefix).append(std::to_string(i));
}

// Writes the SVGs into a fresh temporary directory laid out like an assets root and deletes it at
// the end. Declare it before whatever reads from it, so that it is destroyed last.
class BenchAssets {
  public:
    BenchAssets() {
        std::string pattern = (fs::temp_directory_path() / "starisle-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and dir_ may be set
        // only afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        fs::create_directories(dir_ / "Images/Bench");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before anything loads it.
        std::ofstream(dir_ / "Images/Bench/Room.svg") << RoomSvg();
        for (size_t i = 0; i < std::size(kSprites); ++i)
            std::ofstream(dir_ / "Images/Bench" / Numbered("S", i).append(".svg")) << kSprites[i];
    }
    ~BenchAssets() {
        // The error_code overload reports failure without throwing a filesystem error, which a
        // destructor must not let out.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
};

// Loading the document stays outside the loop, so the time is for rasterising alone, at 1.5 times
// the SVG's own 720 x 1280.
void BM_RasteriseRoomSvgAt1080x1920(benchmark::State& state) {
    BenchAssets assets;
    std::string error;
    auto doc = sdl::SvgDocument::Load(assets.dir() / "Images/Bench/Room.svg", error);
    sdl::FontLibrary fonts;
    if (!doc) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        // The surface is released at the end of each pass, so its release is part of the measured
        // time.
        sdl::SurfacePtr s = doc->Rasterise(1080, 1920, fonts, error);
        benchmark::DoNotOptimize(s.get());
    }
}
BENCHMARK(BM_RasteriseRoomSvgAt1080x1920)->Unit(benchmark::kMillisecond);

// A room with 199 sprites over it and `labels` text nodes; the software renderer at 1080×1920.
void BM_FrameOf200SpritesAt1080x1920(benchmark::State& state) {
    BenchAssets assets;
    Engine engine;
    engine.SetAssets(AssetRoots{{assets.dir()}});
    Node& room = engine.tree().Create("Room");
    room.SetSprite(engine.sprites().Load("Bench/Room"));
    for (size_t i = 0; i < 199; ++i) {
        Node& n = engine.tree().Create(Numbered("S", i), &room);
        // The 199 sprites share the few files in turn, so S7 shows Bench/S3.
        n.SetSprite(engine.sprites().Load(Numbered("Bench/S", i % std::size(kSprites))));
        const int k = static_cast<int>(i);
        // Spreads the sprites repeatably around the centre: x from -320 to 319, y from -580 to
        // 579.
        n.SetPosition({static_cast<float>((k * 73) % 640 - 320),
                       static_cast<float>((k * 131) % 1160 - 580), 0});
        // The product is taken before the remainder, so sprite 10 is turned by 70 degrees. The
        // three conditions overlap: sprite 0 is turned, tinted and faded, sprite 91 tinted and
        // faded.
        if (i % 10 == 0) n.SetRotation({0, 0, static_cast<float>(k * 7 % 360)});
        if (i % 7 == 0) n.SetColor({1, 0.8f, 0.6f, 1});
        if (i % 13 == 0) n.SetAlpha(0.6f);
    }
    for (size_t i = 0; i < static_cast<size_t>(state.range(0)); ++i) {
        Node& label = engine.tree().Create(Numbered("Label", i), &room);
        // Labels are 50 units apart going down from 500, so 20 of them end at -450. Their numbers
        // make each text different.
        label.SetPosition({0, 500 - 50 * static_cast<float>(i), 0});
        label.SetText(TextSpec{Numbered("ヒント ", i + 1).append(": look under the shell"), 28});
    }
    // range(1): 0 draws straight into the surface (headless, software windows), 1 through
    // SDL's software SDL_Renderer (what a window without a GPU would otherwise use).
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws into target, so target has to outlive it.
    SDL_Renderer* renderer = state.range(1) ? SDL_CreateSoftwareRenderer(target) : nullptr;
    {
        // The inner block destroys the TreeRenderer before the SDL renderer and the surface it was
        // given are freed.
        auto tree = renderer ? std::make_unique<TreeRenderer>(renderer)
                             : std::make_unique<TreeRenderer>(target);
        const Viewport vp = FitViewport(1080, 1920);
        for (int i = 0; i < 3; ++i) tree->Draw(engine, vp);  // warm: rasters and text cached
        if (renderer) SDL_RenderFlush(renderer);
        for (auto _ : state) {
            tree->Draw(engine, vp);
            // SDL may queue draw calls; flushing inside the loop makes each pass pay for its own
            // drawing. The flush after the warm-up keeps that work out of the first pass.
            if (renderer) SDL_RenderFlush(renderer);
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_FrameOf200SpritesAt1080x1920)
    ->ArgNames({"labels", "sdlRenderer"})
    ->Args({0, 0})
    ->Args({20, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace star
