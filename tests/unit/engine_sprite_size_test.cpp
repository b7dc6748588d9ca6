// A sprite's size comes from its SVG's root element alone: what may stand before it, what its
// start tag may hold, and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

// Writes each SVG text to a temporary file, asks SpriteLibrary::ReadSvgSize for its size and
// compares the answer with the row's. The rows of kSizes reach the parameterised test through
// GetParam, while a missing file has a test of its own because a row always describes a file that
// exists. The fields w and h count only where readable is true, so refused rows leave them at 0.
struct SizeCase {
    const char* name;
    std::string text;  // the whole file
    bool readable;
    float w = 0, h = 0;
};

// The rect has a size of its own, so a reader that looked past the root would answer 10 by 10 for
// "no size at all" instead of refusing it. Keep this above kSizes, whose initialisers read it.
const std::string kBody = R"(<rect width="10" height="10"/></svg>)";

// With a viewBox the size is its third and fourth numbers: "0 30 8 940" gives 8 by 940, and the
// origin plays no part.
const SizeCase kSizes[] = {
    {"width and height",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1000">)" + kBody, true, 720,
     1000},
    {"units after the numbers", R"(<svg width="12.5px" height="40px">)" + kBody, true, 12.5f, 40},
    {"viewBox without a size", R"(<svg viewBox="0 30 8 940">)" + kBody, true, 8, 940},
    {"declaration, comment and doctype first",
     "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<!DOCTYPE svg>\n"
     R"(<svg width="3" height="4">)" +
         kBody,
     true, 3, 4},
    {"a doctype with an internal subset",
     R"(<!DOCTYPE svg [ <!ENTITY ink "#000"> ]><svg width="5" height="6">)" + kBody, true, 5, 6},
    {"a '>' inside an attribute's value",
     R"(<svg data-note="a > b" width="7" height="8" style='x>y'>)" + kBody, true, 7, 8},
    {"attributes over several lines", "<svg\n  width=\"9\"\n  height=\"10\"\n>" + kBody, true, 9,
     10},
    {"an empty picture", R"(<svg width="11" height="12"/>)", true, 11, 12},
    // The rest of the file is read when the picture is drawn (and reported then).
    {"a broken body", R"(<svg width="13" height="14"><rect width=</svg>)", true, 13, 14},
    {"no size at all", R"(<svg>)" + kBody, false},
    {"a size of zero", R"(<svg width="0" height="10">)" + kBody, false},
    {"another root element", R"(<html width="1" height="1"></html>)", false},
    {"a start tag never closed", R"(<svg width="1" height="1")", false},
    {"an empty file", "", false},
    // Sizes no picture has: each would overflow the pixel sums that draw it.
    {"a width of 1e30", R"(<svg width="1e30" height="10">)" + kBody, false},
    {"an infinite width", R"(<svg width="inf" height="10">)" + kBody, false},
    {"a width that is not a number", R"(<svg width="nan" height="10">)" + kBody, false},
    {"a huge viewBox", R"(<svg viewBox="0 0 1e30 1e30">)" + kBody, false},
    {"a viewBox of nan", R"(<svg viewBox="nan 0 10 10">)" + kBody, false},
    {"the largest side allowed", R"(<svg width="16384" height="1">)" + kBody, true, 16384, 1},
};

// gtest finds this overload by the argument's type and prints the row's name in a failure instead
// of its raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SpriteSizeTest, ReadsTheRootElementOnly) {
    const SizeCase& c = GetParam();
    TempDir dir;
    dir.Write("picture.svg", c.text);
    // No row expects -1, so a call that returns true without setting the size still fails.
    Vec2 size{-1, -1};
    std::string error;
    ASSERT_EQ(SpriteLibrary::ReadSvgSize(dir.path() / "picture.svg", size, error), c.readable)
        << error;
    if (c.readable) {
        EXPECT_FLOAT_EQ(size.x, c.w);
        EXPECT_FLOAT_EQ(size.y, c.h);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteSizeTest, ::testing::ValuesIn(kSizes), CaseName());

TEST(SpriteSizeTest, AMissingFileIsUnreadable) {
    TempDir dir;
    Vec2 size;
    std::string error;
    EXPECT_FALSE(SpriteLibrary::ReadSvgSize(dir.path() / "absent.svg", size, error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

}  // namespace
}  // namespace star::test
