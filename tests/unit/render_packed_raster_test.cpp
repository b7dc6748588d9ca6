// Rasters kept packed while nothing draws them: they must come back pixel for pixel, a picture
// made ahead must wait packed rather than hold a texture the budget has no room for, and a
// frame must let go of what it no longer draws before it uploads what it does.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "engine/backend/sdl_canvas.h"
#include "engine/backend/sdl_fonts.h"
#include "engine/backend/sdl_packed_raster.h"
#include "engine/backend/sdl_raster_cache.h"
#include "engine/paths.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"
#include "support/render_pixels.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using sdl::PackRaster;
using sdl::SurfacePtr;
using sdl::UnpackRaster;

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch,
                        static_cast<const char*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// Pixels every one of which differs from its neighbours, so nothing packs by luck.
SurfacePtr Noise(int w, int h, int pitchPad = 0) {
    SurfacePtr s;
    if (pitchPad == 0) {
        s = sdl::MakeArgbSurface(w, h);
    } else {
        // A view with a wider pitch, as a sub-rectangle of a larger surface has.
        SDL_Surface* big =
            SDL_CreateRGBSurfaceWithFormat(0, w + pitchPad, h, 32, SDL_PIXELFORMAT_ARGB8888);
        s.reset(SDL_CreateRGBSurfaceWithFormatFrom(big->pixels, w, h, 32, big->pitch,
                                                   SDL_PIXELFORMAT_ARGB8888));
        s->userdata = big;  // freed with the view
    }
    uint32_t x = 2463534242u;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) +
                                                static_cast<ptrdiff_t>(y) * s->pitch);
        for (int i = 0; i < w; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            row[i] = x;
        }
    }
    return s;
}

TEST(PackedRaster, ComesBackPixelForPixel) {
    const struct {
        const char* what;
        int w, h, pitchPad;
    } cases[] = {
        {"one pixel", 1, 1, 0},
        {"odd sides", 7, 3, 0},
        {"a screen's width", 360, 64, 0},
        {"rows wider than the picture", 33, 9, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SurfacePtr picture = Noise(c.w, c.h, c.pitchPad);
        const auto packed = PackRaster(*picture);
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed->w, c.w);
        EXPECT_EQ(packed->h, c.h);
        std::string error;
        const SurfacePtr back = UnpackRaster(*packed, error);
        ASSERT_TRUE(back) << error;
        EXPECT_TRUE(SamePixels(*picture, *back));
    }
}

TEST(PackedRaster, FlatArtPacksSmall) {
    const SurfacePtr flat = sdl::MakeArgbSurface(720, 1280);
    SDL_FillRect(flat.get(), nullptr, 0xff2288cc);
    const SDL_Rect band{0, 600, 720, 80};
    SDL_FillRect(flat.get(), &band, 0x80ffffff);
    const auto packed = PackRaster(*flat);
    ASSERT_TRUE(packed);
    EXPECT_LT(packed->size(), 720u * 1280 * 4 / 100);
}

TEST(PackedRaster, DamagedBytesOrAnotherFormatAreRefused) {
    const SurfacePtr picture = Noise(16, 16);
    auto packed = std::make_shared<sdl::PackedRaster>(*PackRaster(*picture));
    std::string error;
    sdl::PackedRaster cut = *packed;
    cut.bytes.resize(cut.bytes.size() / 2);
    EXPECT_FALSE(UnpackRaster(cut, error));
    EXPECT_NE(error.find("unpacking"), std::string::npos) << error;

    sdl::PackedRaster wrongSize = *packed;
    wrongSize.h = 8;  // the bytes hold more rows than the picture has
    error.clear();
    EXPECT_FALSE(UnpackRaster(wrongSize, error));
    EXPECT_FALSE(error.empty());

    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    EXPECT_FALSE(PackRaster(*rgb));
    SDL_FreeSurface(rgb);
}

// The cache over a software canvas, with pictures in a temporary assets folder.
class RasterCacheTest : public EngineTest {
  protected:
    void SetUp() override {
        dir.Write("Images/T/Sky.svg",
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="360" height="640">
<defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#28c"/>
<stop offset="1" stop-color="#fe9"/></linearGradient></defs>
<rect width="360" height="640" fill="url(#g)"/><circle cx="180" cy="200" r="90" fill="#fd3"/></svg>)svg");
        dir.Write("Images/T/Rock.svg",
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120">
<path d="M10 110 L80 8 L150 110 Z" fill="#654" stroke="#321" stroke-width="4"/></svg>)svg");
        engine.SetAssets(AssetRoots{{dir.path()}});
        sky = engine.sprites().Load("T/Sky");
        rock = engine.sprites().Load("T/Rock");
        ASSERT_TRUE(sky && rock);
    }

    // Polls until the workers have handed back `packed` packed rasters (or 10 s have passed).
    void WaitPacked(sdl::RasterCache& cache, size_t packed) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (cache.packedCount() < packed && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            cache.Poll(50);
        }
        ASSERT_EQ(cache.packedCount(), packed);
    }

    // What `cache` draws for `sprite` at w × h, as pixels on a cleared target.
    Pixels DrawnBy(sdl::RasterCache& cache, const std::shared_ptr<const Sprite>& sprite, int w,
                   int h) {
        SDL_FillRect(target.get(), nullptr, 0);
        const sdl::Raster* raster = cache.Get(sprite, w, h, true);
        EXPECT_TRUE(raster);
        if (raster)
            canvas->Draw(*raster->image,
                         sdl::Quad::Make({w / 2.0f, h / 2.0f}, {1.0f * w, 0}, {0, 1.0f * h}),
                         {255, 255, 255, 255});
        return *Pixels::FromSurface(target.get());
    }

    TempDir dir;
    SurfacePtr target = sdl::MakeArgbSurface(360, 640);
    std::unique_ptr<sdl::Canvas> canvas = sdl::MakeSurfaceCanvas(target.get());
    sdl::FontLibrary fonts;
    std::shared_ptr<const Sprite> sky, rock;
};

TEST_F(RasterCacheTest, AheadWithoutRoomItWaitsPackedAndIsDrawnTheSame) {
    sdl::RasterCache lazy(*canvas, fonts);
    const Pixels expected = DrawnBy(lazy, sky, 360, 640);

    sdl::RasterCache cache(*canvas, fonts);
    cache.SetBudget(1000, 1 << 20);  // no room for a texture of the sky
    cache.Prefetch(sky, 360, 640);
    WaitPacked(cache, 1);
    EXPECT_EQ(cache.rasterCount(), 0u) << "made ahead, it holds no texture";
    EXPECT_GT(cache.packedBytes(), 0);

    // A frame that holds and has spent its share waits for the next one.
    cache.Poll(0);
    cache.SetHolding(true);
    EXPECT_FALSE(cache.Get(sky, 360, 640, true));
    EXPECT_TRUE(cache.held());
    cache.SetHolding(false);

    EXPECT_EQ(Compare::Of(DrawnBy(cache, sky, 360, 640), expected, 0).matching, 1.0);
    EXPECT_EQ(cache.rasterCount(), 1u);
}

TEST_F(RasterCacheTest, AheadWithRoomItIsUploadedAtOnce) {
    sdl::RasterCache cache(*canvas, fonts);
    cache.SetBudget(1 << 20, 1 << 20);
    cache.Prefetch(rock, 160, 120);
    WaitPacked(cache, 1);
    EXPECT_EQ(cache.rasterCount(), 1u);
    EXPECT_TRUE(cache.Has(*rock, 160, 120));
}

TEST_F(RasterCacheTest, AFrameLetsGoOfWhatItNoLongerDrawsBeforeItUploads) {
    sdl::RasterCache cache(*canvas, fonts);
    cache.SetBudget(1 << 20, 1 << 20);
    cache.Prefetch(sky, 360, 640);
    cache.Prefetch(rock, 320, 240);
    WaitPacked(cache, 2);
    EXPECT_EQ(cache.rasterCount(), 2u);
    cache.SetBudget(360 * 640, 1 << 20);  // one of the two at a time
    cache.EndFrame();
    // The next frame draws the rock only: the sky goes before the rock is looked up.
    cache.Touch(*rock);
    cache.Trim();
    EXPECT_EQ(cache.rasterCount(), 1u);
    EXPECT_LE(cache.pixelCount(), 360 * 640);
    EXPECT_TRUE(cache.Get(rock, 320, 240, true));
    EXPECT_EQ(cache.packedCount(), 2u) << "the sky stays packed";

    // Drawn again, the sky comes back from its packed pixels.
    sdl::RasterCache lazy(*canvas, fonts);
    const Pixels expected = DrawnBy(lazy, sky, 360, 640);
    cache.EndFrame();
    EXPECT_EQ(Compare::Of(DrawnBy(cache, sky, 360, 640), expected, 0).matching, 1.0);
}

TEST_F(RasterCacheTest, APictureAFrameWaitsForIsHandedBackUnpacked) {
    sdl::RasterCache cache(*canvas, fonts);
    cache.SetBudget(1000, 1 << 20);
    cache.Prefetch(sky, 360, 640, true);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (cache.rasterCount() == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        cache.Poll(50);
    }
    EXPECT_EQ(cache.rasterCount(), 1u) << "a frame asked for it: uploaded over the budget";
    EXPECT_EQ(cache.packedCount(), 0u);
}

TEST_F(RasterCacheTest, PackedRastersBeyondTheirBudgetGoOldestFirst) {
    sdl::RasterCache cache(*canvas, fonts);
    cache.SetBudget(1000, 1 << 20);
    cache.Prefetch(sky, 360, 640);
    WaitPacked(cache, 1);
    cache.EndFrame();
    cache.Prefetch(rock, 160, 120);
    WaitPacked(cache, 2);
    cache.SetBudget(1000, cache.packedBytes() - 1);
    cache.EndFrame();
    EXPECT_EQ(cache.packedCount(), 1u);
    EXPECT_TRUE(cache.Get(rock, 160, 120, true));
}

}  // namespace
}  // namespace star::test
