// Clues read back from their committed pictures and compared with the answers their locks
// declare (the rooms' answers.h), for the clues no room's template test reads: the mural's
// arrows (the mussel) and the lit blue crystal's squares (the right wall). A clue redrawn with
// another answer fails here even when its generator and its picture agree.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/island/room11/answers.h"
#include "game/island/room2/answers.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

// The numbers of an SVG attribute list, in order ("x" "y" of a rect, the points of a polygon).
std::vector<float> Numbers(const std::string& text) {
    std::vector<float> out;
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        out.push_back(std::stof(it->str()));
    return out;
}

std::string Attribute(const std::string& line, const std::string& name) {
    const std::regex pattern(" " + name + R"re(="([^"]*)")re");
    std::smatch m;
    return std::regex_search(line, m, pattern) ? m[1].str() : std::string{};
}

// The mural: each white arrow, then the bumps giving its place in the order. An arrow's first
// point is its tip: left of the shaft it points left (1), right of it right (2).
TEST(ClueAnswersTest, TheMuralsArrowsAreTheMusselsAnswer) {
    const std::string svg = ReadSvg("Room_Texture5", "DetailMural_Background");
    ASSERT_FALSE(svg.empty());
    std::vector<int> ways;  // in drawing order
    std::vector<int> places;
    std::istringstream lines(svg);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<polygon") != std::string::npos && Attribute(line, "fill") == "#f8f9fa" &&
            Attribute(line, "stroke") == "#7f5539") {
            const std::vector<float> p = Numbers(Attribute(line, "points"));
            ASSERT_GE(p.size(), 4u);
            ways.push_back(p[0] < p[2] ? 1 : 2);
            places.push_back(0);
        } else if (line.find("<circle") != std::string::npos && Attribute(line, "r") == "13" &&
                   Attribute(line, "fill") == "#7f5539" && !places.empty()) {
            ++places.back();
        }
    }
    ASSERT_EQ(ways.size(), game::kMusselQuestAnswer.size());
    std::vector<int> inOrder(ways.size(), 0);
    for (size_t i = 0; i < ways.size(); ++i) {
        ASSERT_GE(places[i], 1) << "arrow " << i + 1 << " without bumps";
        ASSERT_LE(places[i], static_cast<int>(ways.size()));
        inOrder[places[i] - 1] = ways[i];
    }
    EXPECT_EQ(inOrder,
              std::vector<int>(game::kMusselQuestAnswer.begin(), game::kMusselQuestAnswer.end()));
}

// The lit blue crystal: its lit squares (white, outlined light blue) on a grid three wide and
// five high, row by row from the top left, are the squares the right wall wants pressed.
TEST(ClueAnswersTest, TheLitCrystalsSquaresAreTheRightWallsAnswer) {
    for (const char* picture : {"Item_28", "ItemGet_28"}) {
        SCOPED_TRACE(picture);
        const std::string svg = ReadSvg("Item_Texture", picture);
        ASSERT_FALSE(svg.empty());
        std::vector<std::pair<float, float>> lit;
        std::istringstream lines(svg);
        for (std::string line; std::getline(lines, line);)
            if (line.find("<rect") != std::string::npos && Attribute(line, "fill") == "#f8f9fa" &&
                Attribute(line, "stroke") == "#90e0ef")
                lit.emplace_back(std::stof(Attribute(line, "x")), std::stof(Attribute(line, "y")));
        ASSERT_FALSE(lit.empty());
        // The grid is centred on the 112-unit item, squares 11 apart, each 1 in from its cell.
        constexpr float kStep = 11, kLeft = 56 - 1.5f * kStep + 1, kTop = 56 - 2.5f * kStep + 1;
        std::vector<int> grid(game::kRightWallQuestAnswer.size(), 0);
        for (const auto& [x, y] : lit) {
            const int col = static_cast<int>(std::lround((x - kLeft) / kStep));
            const int row = static_cast<int>(std::lround((y - kTop) / kStep));
            ASSERT_TRUE(col >= 0 && col < 3 && row >= 0 && row < 5) << x << "," << y;
            grid[row * 3 + col] = 1;
        }
        EXPECT_EQ(grid, std::vector<int>(game::kRightWallQuestAnswer.begin(),
                                         game::kRightWallQuestAnswer.end()));
    }
}

}  // namespace
}  // namespace star::test
