// The renderer against a committed picture, and the writing on SVG sprites.
//
// The golden screen (tests/fixtures/render/golden_screen.json) holds sprites turned, squashed,
// sheared by a stretched parent, mirrored, tinted and faded; a faded parent over an opaque
// child; SVG <text> in English and Japanese (anchors, tspans, a group translate, a viewBox
// scale, a stretched sign); and text nodes wrapped, aligned, coloured and turned.
//
// After an intended change in drawing, look at the new picture and regenerate it with
//   STARISLE_UPDATE_GOLDEN=1 build/<dir>/tests/render_golden_test --gtest_filter='*Golden*'
// A failing run leaves what it drew beside the build as render_golden_actual.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "support/case_names.h"
#include "support/engine_fixture.h"
#include "support/render_pixels.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(STARISLE_TEST_DIR) / "fixtures/render";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RenderGoldenTest : public EngineTest {
  protected:
    RenderGoldenTest() { engine.SetAssets(AssetRoots{{kFixtures}}); }
};

TEST_F(RenderGoldenTest, GoldenScreenMatchesTheCommittedPicture) {
    LogCapture log;
    ASSERT_TRUE(Build(ReadFile(kFixtures / "golden_screen.json")));
    TempDir dir;
    const auto shot = dir / "golden.png";
    ASSERT_EQ(RenderScreenshot(engine, shot, {720, 1280}), "");
    EXPECT_FALSE(log.Contains("cannot be drawn")) << "a fixture sprite failed to draw";
    auto actual = Pixels::Load(shot);
    ASSERT_TRUE(actual);
    ASSERT_EQ(actual->w, 720);
    ASSERT_EQ(actual->h, 1280);

    const auto golden = kFixtures / "golden.png";
    if (const char* update = std::getenv("STARISLE_UPDATE_GOLDEN");
        update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << golden;
    }
    auto expected = Pixels::Load(golden);
    ASSERT_TRUE(expected) << golden << " is missing; make it with STARISLE_UPDATE_GOLDEN=1";
    // Glyph edges may move by a shade between font builds; shapes may not.
    const Compare c = Compare::Of(*actual, *expected, 24);
    if (c.matching < 0.995) {
        const auto keep = std::filesystem::path(STARISLE_BUILD_DIR) / "render_golden_actual.png";
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << "only " << c.matching * 100 << "% of pixels match " << golden
                      << " (worst channel difference " << c.worst << "); drawn: " << keep;
    }
}

// A 400 × 100 sprite with nothing but writing, drawn at the screen's centre over white paper:
// its pixels span x 160…560 and y 590…690 of a 720 × 1280 screenshot.
struct WritingCase {
    const char* name;
    const char* body;     // inside <svg width="400" height="100" …>
    const char* viewBox;  // of the sprite, "" for none
    enum Edge { Left, Center, Right } edge;
    int x;         // where that edge of the writing lies, screen pixels
    int baseline;  // bottom of capital letters, screen pixels; 0: not checked
    // Where the ink's top and bottom lie (accents over capitals, descenders), screen pixels;
    // 0: not checked.
    int top = 0, bottom = 0;
};

const WritingCase kWriting[] = {
    {"middle", R"(<text x="200" y="70" font-size="40" text-anchor="middle">HELLO</text>)", "",
     WritingCase::Center, 360, 660},
    {"start", R"(<text x="200" y="70" font-size="40">HELLO</text>)", "", WritingCase::Left, 360,
     660},
    {"end", R"(<text x="200" y="70" font-size="40" style="text-anchor:end">HELLO</text>)", "",
     WritingCase::Right, 360, 660},
    {"japanese", R"(<text x="200" y="70" font-size="40" text-anchor="middle">出口です</text>)", "",
     WritingCase::Center, 360, 0},
    {"group translate",
     R"svg(<g transform="translate(100 10)"><text x="20" y="60" font-size="40">HELLO</text></g>)svg",
     "", WritingCase::Left, 280, 660},
    {"viewBox scale", R"(<text x="100" y="35" font-size="20" text-anchor="end">HELLO</text>)",
     "0 0 200 50", WritingCase::Right, 360, 660},
    {"tspan continues",
     R"(<text x="40" y="70" font-size="40">HE<tspan fill="#000">LLO</tspan></text>)", "",
     WritingCase::Left, 200, 660},
    // Each run at its own size, though the font is one face resized: "HE" keeps its 40 px.
    {"tspan of a smaller size",
     R"(<text x="40" y="70" font-size="40">HE<tspan font-size="10">LLO</tspan></text>)", "",
     WritingCase::Left, 200, 660},
    // IPAex Gothic at 40 px: "É" rises about 37 px above the baseline (past the ascent), "g"
    // and "," reach about 8 px below it (past the descent).
    {"accents and descenders", R"(<text x="40" y="60" font-size="40">Égypj,</text>)", "",
     WritingCase::Left, 200, 0, 650 - 37, 650 + 8},
};

void PrintTo(const WritingCase& c, std::ostream* os) {
    *os << c.name;
}

class SvgWritingTest : public EngineTest, public ::testing::WithParamInterface<WritingCase> {};

TEST_P(SvgWritingTest, WritingIsDrawnWhereTheSvgPutsIt) {
    const WritingCase& c = GetParam();
    TempDir dir;
    dir.Write(
        "Images/T/Paper.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280"><rect width="720" height="1280" fill="#fff"/></svg>)");
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100")";
    if (*c.viewBox) svg += std::string(" viewBox=\"") + c.viewBox + "\"";
    dir.Write("Images/T/Writing.svg", svg + ">" + c.body + "</svg>");
    engine.SetAssets(AssetRoots{{dir.path()}});
    Node& paper = engine.tree().Create("Paper");
    paper.SetSprite(engine.sprites().Load("T/Paper"));
    Node& writing = engine.tree().Create("Writing");
    writing.SetSprite(engine.sprites().Load("T/Writing"));
    ASSERT_TRUE(writing.sprite());

    const Pixels p = RenderToPixels(engine, 720, 1280);
    const auto dark = [](uint32_t px) { return Pixels::Luma(px) < 100; };
    const PixelBox ink = PixelBox::Of(p, dark, {0, 0, 720, 1280});
    ASSERT_GT(ink.count, 150) << "no writing was drawn";
    const PixelBox inside = PixelBox::Of(p, dark, {160, 590, 400, 100});
    EXPECT_EQ(inside.count, ink.count) << "writing outside the sprite";
    const int tolerance = 5;  // side bearings of the glyphs
    switch (c.edge) {
        case WritingCase::Left:
            EXPECT_NEAR(ink.minX, c.x, tolerance);
            break;
        case WritingCase::Right:
            EXPECT_NEAR(ink.maxX, c.x, tolerance);
            break;
        case WritingCase::Center:
            EXPECT_NEAR(ink.centerX(), c.x, tolerance);
            break;
    }
    if (c.baseline) {
        EXPECT_NEAR(ink.maxY, c.baseline, 2);
        EXPECT_NEAR(c.baseline - ink.minY, 29, 4) << "capitals of 40 px type stand about 29 px";
    }
    if (c.top) {
        EXPECT_NEAR(ink.minY, c.top, 1);
    }
    if (c.bottom) {
        EXPECT_NEAR(ink.maxY, c.bottom, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SvgWritingTest, ::testing::ValuesIn(kWriting), CaseName());

// Bold writing is heavier; a sprite drawn twice as large carries writing twice as large.
TEST_F(RenderGoldenTest, SvgWritingFollowsWeightAndScale) {
    TempDir dir;
    dir.Write(
        "Images/T/Regular.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100"><text x="200" y="70" font-size="40" fill="#fff" text-anchor="middle">HELLO</text></svg>)");
    dir.Write(
        "Images/T/Bold.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100"><text x="200" y="70" font-size="40" fill="#fff" text-anchor="middle" font-weight="bold">HELLO</text></svg>)");
    engine.SetAssets(AssetRoots{{dir.path()}});
    auto inkOf = [&](const char* sprite, float scale) {
        Node& n = engine.tree().Create(sprite);
        n.SetSprite(engine.sprites().Load(std::string("T/") + sprite));
        n.SetScale({scale, scale, 1});
        const Pixels p = RenderToPixels(engine, 720, 1280);
        n.Destroy();
        engine.tree().FlushDestroyed();
        return PixelBox::Of(p, [](uint32_t px) { return Pixels::Luma(px) > 128; },
                            {0, 0, 720, 1280});
    };
    const PixelBox regular = inkOf("Regular", 1), bold = inkOf("Bold", 1),
                   big = inkOf("Regular", 2);
    ASSERT_GT(regular.count, 150);
    EXPECT_GT(bold.count, regular.count * 1.15);
    EXPECT_NEAR(big.maxX - big.minX, 2 * (regular.maxX - regular.minX), 6);
    EXPECT_NEAR(big.centerX(), 360, 3);
}

// A sprite whose file is gone or broken when it is first drawn: one log line naming it, no
// pixels, no crash — however many frames try to draw it.
TEST_F(RenderGoldenTest, BrokenSvgLogsOnceAndDrawsNothing) {
    const struct {
        const char* name;
        const char* replacement;  // nullptr: the file is deleted
    } cases[] = {{"deleted", nullptr},
                 {"not XML", "<svg width=\"50\" height=\"50\"><rect"},
                 {"not an SVG", "<html width=\"50\" height=\"50\"/>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.Write(
            "Images/T/Gone.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect width="200" height="200" fill="#e63946"/></svg>)");
        engine.SetAssets(AssetRoots{{dir.path()}});
        engine.sprites().ClearCache();
        Node& n = engine.tree().Create("Gone");
        n.SetSprite(engine.sprites().Load("T/Gone"));
        ASSERT_TRUE(n.sprite());
        if (c.replacement)
            dir.Write("Images/T/Gone.svg", c.replacement);
        else
            std::filesystem::remove(file);

        LogCapture log;
        const Pixels p = RenderToPixels(engine, 720, 1280, 3);
        EXPECT_EQ(log.Count(file.string()), 1);
        EXPECT_EQ(log.Count("T/Gone"), 1);
        const PixelBox lit =
            PixelBox::Of(p, [](uint32_t px) { return Pixels::Luma(px) > 0; }, {0, 0, 720, 1280});
        EXPECT_TRUE(lit.empty()) << "something was drawn";
        n.Destroy();
        engine.tree().FlushDestroyed();
    }
}

}  // namespace
}  // namespace star::test
