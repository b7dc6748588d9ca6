// Text: line breaking for English and Japanese, and text nodes drawn aligned in their box,
// coloured by text colour × node colour.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/backend/sdl_fonts.h"
#include "engine/backend/sdl_text.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"
#include "support/render_pixels.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using Lines = std::vector<std::string>;

TEST(FontLookupTest, FindsAFaceThatCoversJapanese) {
    const auto files = sdl::FindFonts();
    // Asserted rather than expected: the lines below read through `files`, so a lookup that found
    // nothing must end the test here.
    ASSERT_TRUE(files) << "install fonts-ipaexfont-gothic";
    EXPECT_TRUE(std::filesystem::exists(files->regular));
    EXPECT_EQ(files->family, "IPAexGothic");  // the font the project installs
    // IPAexGothic has no bold: bold comes from another Japanese family, never from SDL_ttf's
    // emboldening (which thins strokes such as "ー" to a hairline).
    ASSERT_FALSE(files->bold.empty()) << "install fonts-noto-cjk";
    EXPECT_TRUE(std::filesystem::exists(files->bold));
    EXPECT_NE(files->bold, files->regular);
}

class BreakLinesTest : public ::testing::Test {
  protected:
    // The width of `s` in pixels, set in the same face that BreakLines is given. Wrap widths taken
    // from it follow the font's real metrics, so the tables need no pixel numbers.
    int Width(const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font_, s.c_str(), &w, &h);
        return w;
    }
    sdl::FontLibrary fonts_;
    // Declared after fonts_ because members are initialised in order and this one is fetched from
    // it. It is null if no face could be opened, which is why each test asserts it first.
    TTF_Font* font_ = fonts_.Get(30, false);
};

TEST_F(BreakLinesTest, BreaksAtNewlinesAndAtTheWidth) {
    ASSERT_TRUE(font_);
    const struct {
        const char* name;
        std::string text;
        std::string fits;  // the wrap width is this text's width; "" for no wrapping
        Lines expected;
    } cases[] = {
        {"no wrap", "Hello world again", "", {"Hello world again"}},
        {"newlines", "a\nb\n\nc", "", {"a", "b", "", "c"}},
        {"crlf", "a\r\nb", "", {"a", "b"}},
        {"between words", "Hello world again", "Hello world", {"Hello world", "again"}},
        {"spaces eaten at the break", "Hello    world", "Hello world", {"Hello", "world"}},
        {"between kana", "あいうえおかきくけこ", "あいうえお", {"あいうえお", "かきくけこ"}},
        {"no 。 at a line start",
         "あいうえお。かきくけこ",
         "あいうえお",
         {"あいうえ", "お。かきく", "けこ"}},
        {"no 「 at a line end", "あいう「えお」", "あいう「", {"あいう", "「えお」"}},
        {"mixed scripts", "日本語 and English", "日本語 and", {"日本語 and", "English"}},
        {"word into kana", "島のIsland", "島のIsla", {"島の", "Island"}},
        {"wrap and newline", "ab cd\nef", "ab", {"ab", "cd", "ef"}},
    };
    // For example, "あいうえお" allows five full-width characters. The sixth, "。", may not start a
    // line, so "お" moves down with it: four characters stay, then "お。かきく" fills five again and
    // "けこ" is left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A wrap width of 0 turns wrapping off, so those cases break at newlines only.
        EXPECT_EQ(sdl::BreakLines(font_, c.text, c.fits.empty() ? 0 : Width(c.fits)), c.expected);
    }
}

TEST_F(BreakLinesTest, AWordWiderThanTheLineIsCutNotLost) {
    ASSERT_TRUE(font_);
    const std::string word = "Supercalifragilistic";
    const int wrap = Width("Super");
    const Lines lines = sdl::BreakLines(font_, word, wrap);
    ASSERT_GT(lines.size(), 2u);
    // Joined with nothing between them, the pieces must give back the word, so neither a dropped
    // letter nor an added hyphen would pass.
    EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), std::string()), word);
    for (const auto& l : lines) EXPECT_LE(Width(l), wrap) << l;
    // Each line has to take at least one glyph even when it overflows the width; otherwise
    // breaking would make no progress.
    EXPECT_EQ(sdl::BreakLines(font_, "WW", 1), (Lines{"W", "W"})) << "a line narrower than a glyph";
}

// How far the glyphs of `text` reach below the baseline, in pixels (from their own metrics,
// which the font's reported descent understates).
int GlyphDepth(TTF_Font* font, std::string_view text) {
    // Starting from 0 means glyphs that stay above the baseline add no depth.
    int depth = 0;
    // Each byte is taken as a whole character, so `text` must be ASCII.
    for (char c : text) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // SDL_ttf measures miny upwards from the baseline, so a descender has a negative one: a
        // miny of -22 is a depth of 22. A glyph whose metrics can't be read is skipped.
        if (TTF_GlyphMetrics32(font, static_cast<unsigned char>(c), &minx, &maxx, &miny, &maxy,
                               &advance) == 0)
            depth = std::max(depth, -miny);
    }
    return depth;
}

// The lowest row of a surface with any ink.
int LowestInkRow(const SDL_Surface& s) {
    // Rows count downwards from the top, so searching from the last row up makes the first hit the
    // lowest ink. A surface without ink gives -1.
    for (int y = s.h - 1; y >= 0; --y)
        for (int x = 0; x < s.w; ++x) {
            // The pitch is in bytes, so the row offset is added before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
            // The top byte is alpha. Asking for more than 64 of 255 passes over the faintest
            // antialiased edges.
            if ((row[x] >> 24) > 64) return y;
        }
    return -1;
}

TEST(TextBlockTest, DescendersOfTheLastLineAreWhole) {
    sdl::FontLibrary fonts;
    TTF_Font* font = fonts.Get(100, false);
    ASSERT_TRUE(font);
    const int depth = GlyphDepth(font, "gypj,");
    // TTF_FontDescent is negative, hence the sign. Unless the glyphs reach deeper than it, a block
    // sized by the font's own descent would pass too and the test would prove nothing.
    ASSERT_GT(depth, -TTF_FontDescent(font)) << "this font's glyphs reach below its descent";
    for (const std::string text : {"gypj,", "String\nPolicy gypj,"}) {
        SCOPED_TRACE(text);
        const sdl::SurfacePtr block = sdl::RenderTextBlock(font, text, 0, TextAlign::Left);
        ASSERT_TRUE(block);
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        // The last line's baseline: one line skip for each line before it, then the ascent. One
        // line gives just the ascent, two lines give one skip plus the ascent.
        const int baseline = (lines - 1) * TTF_FontLineSkip(font) + TTF_FontAscent(font);
        EXPECT_GE(block->h, baseline + depth) << "the block holds the deepest glyph";
        EXPECT_GE(LowestInkRow(*block), baseline + depth - 3)
            << "ink reaches the bottom of the descenders";
    }
}

// A text node drawn over white paper in a 720 × 1280 screenshot.
class TextNodeTest : public EngineTest {
  protected:
    // The paper is created before any label, so the labels are drawn over it, and it fills the
    // whole reference frame, so whatever is dark in a render is text.
    TextNodeTest() {
        dir_.Write(
            "Images/T/Paper.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280"><rect width="720" height="1280" fill="#fff"/></svg>)");
        engine.SetAssets(AssetRoots{{dir_.path()}});
        engine.tree().Create("Paper").SetSprite(engine.sprites().Load("T/Paper"));
    }
    // Renders the scene afresh on each call and boxes the pixels darker than `below`, which leaves
    // out the paper and the palest edge pixels.
    PixelBox Ink(int below = 160) {
        const Pixels p = RenderToPixels(engine, 720, 1280);
        return PixelBox::Of(p, [below](uint32_t px) { return Pixels::Luma(px) < below; },
                            {0, 0, 720, 1280});
    }
    TempDir dir_;
};

TEST_F(TextNodeTest, AlignsInItsBoxAndWraps) {
    Node& n = engine.tree().Create("Label");
    n.SetPosition({0, 100, 0});
    TextSpec spec{"Island", 40, TextAlign::Center, 0, Color::Black()};
    // The node sits at the frame's centre, x 360, so a box 400 wide runs from 360 - 200 = 160 to
    // 360 + 200 = 560. Without a box there is nothing to align a single line in, and it stays
    // centred on the node.
    const struct {
        TextAlign align;
        std::optional<Vec2> box;
        int edge;  // −1 left edge, 0 centre, 1 right edge
        int x;
    } cases[] = {
        {TextAlign::Left, Vec2{400, 100}, -1, 160}, {TextAlign::Center, Vec2{400, 100}, 0, 360},
        {TextAlign::Right, Vec2{400, 100}, 1, 560}, {TextAlign::Left, std::nullopt, 0, 360},
        {TextAlign::Right, std::nullopt, 0, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.align)) + (c.box ? " in a box" : " alone"));
        spec.align = c.align;
        n.SetText(spec);
        n.SetSize(c.box);
        const PixelBox ink = Ink();
        ASSERT_FALSE(ink.empty());
        const float at = c.edge < 0 ? ink.minX : c.edge > 0 ? ink.maxX : ink.centerX();
        EXPECT_NEAR(at, c.x, 5);
        // The node's y of 100 points up while pixel rows count down from the top, so its centre is
        // at row 640 - 100 = 540.
        EXPECT_NEAR((ink.minY + ink.maxY) / 2.f, 640 - 100, 6) << "centred vertically";
    }
    // Wrapped at 200: several lines, none wider than the wrap, the block still centred.
    n.SetSize(std::nullopt);
    n.SetText(TextSpec{"Tap the crab twice, then look under the shell", 30, TextAlign::Left, 200,
                       Color::Black()});
    const PixelBox wrapped = Ink();
    // minX and maxX are both inked columns, so the width is their difference plus one.
    EXPECT_LE(wrapped.maxX - wrapped.minX + 1, 200);
    EXPECT_GT(wrapped.maxY - wrapped.minY, 3 * 30) << "expected four lines";
    EXPECT_NEAR((wrapped.minY + wrapped.maxY) / 2.f, 540, 12);
    // "\n" makes lines in Japanese too; a node scaled ×2 draws its text twice as large.
    n.SetText(TextSpec{"一行目\n二行目", 30, TextAlign::Center, 0, Color::Black()});
    const PixelBox two = Ink();
    n.SetScale({2, 2, 1});
    const PixelBox big = Ink();
    // The tolerance allows for edges: one pixel gained or lost in the small picture counts double
    // here.
    EXPECT_NEAR(big.maxX - big.minX, 2 * (two.maxX - two.minX), 4);
    EXPECT_NEAR(big.maxY - big.minY, 2 * (two.maxY - two.minY), 4);
    EXPECT_GT(two.maxY - two.minY, 30 + 20) << "two lines";
}

// "■" fills its middle completely, so its centre pixel shows the colour exactly.
TEST_F(TextNodeTest, ColourIsTextColourTimesNodeColour) {
    // Channels and alphas multiply. Half red by full is 127.5, about 0x80; alpha 0.5 × 0.5 = 0.25
    // of black leaves 255 × 0.75 = 191, or 0xbf, of the white paper.
    const struct {
        Color text, node;
        uint32_t expected;  // over white paper
    } cases[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 1}, 0xff000000},
        {{1, 0.5f, 0, 1}, {0.5f, 1, 1, 1}, 0xff808000},
        {{0, 0, 0, 0.5f}, {1, 1, 1, 0.5f}, 0xffbfbfbf},  // a quarter black
        {{0, 0, 1, 1}, {1, 1, 1, 0}, 0xffffffff},        // node faded out: nothing
    };
    Node& n = engine.tree().Create("Block");
    for (const auto& c : cases) {
        n.SetText(TextSpec{"■", 120, TextAlign::Center, 0, c.text});
        n.SetColor(c.node);
        const Pixels p = RenderToPixels(engine, 720, 1280);
        const PixelBox ink =
            PixelBox::Of(p, [](uint32_t px) { return px != 0xffffffff; }, {0, 0, 720, 1280});
        // The faded-out case leaves no ink and so no box to take a centre from; the frame's
        // centre, where the node stands, is read instead.
        const uint32_t centre =
            ink.empty() ? p.At(360, 640)
                        : p.At(static_cast<int>(ink.centerX()), (ink.minY + ink.maxY) / 2);
        // Two steps of slack absorb rounding, as with 127.5 above.
        EXPECT_LE(std::abs(Pixels::R(centre) - Pixels::R(c.expected)), 2) << std::hex << centre;
        EXPECT_LE(std::abs(Pixels::G(centre) - Pixels::G(c.expected)), 2) << std::hex << centre;
        EXPECT_LE(std::abs(Pixels::B(centre) - Pixels::B(c.expected)), 2) << std::hex << centre;
    }
}

}  // namespace
}  // namespace star::test
