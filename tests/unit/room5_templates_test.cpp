// The templates of room 5 and its two close-ups: the stele's dials sit where the ladybug has
// its spots and read alike in opposite orientations, the chameleons keep their clue's order,
// and the board lies where it can be tapped. The nodes the scripts name, their starting
// visibility and the room area are checked for every room by room_templates_test.cpp; its
// hotspots and things to take by room_hotspots_templates_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom = "Prefabs/Room5/Room5";
constexpr const char* kStatue = "Prefabs/Room5/Detail_Statue";
constexpr const char* kSheep = "Prefabs/Room5/Detail_Sheep";

std::string ReadSvg(const std::string& sprite) {
    return test::ReadSvg("Room_Texture3", sprite);
}

std::string Dial(int n) {
    return "Dial" + std::to_string(n);
}

class Room5TemplatesTest : public TemplateTest {};

TEST_F(Room5TemplatesTest, TheDialsSitWhereTheLadybugHasItsSpots) {
    Node& root = Build(kStatue);
    std::vector<Vec2> at;
    for (int n = 1; n <= 5; ++n) {
        Node* dial = Below(root, Dial(n));
        ASSERT_TRUE(dial && dial->sprite());
        EXPECT_EQ(dial->sprite()->name, "DetailStatue_Dial");
        EXPECT_FLOAT_EQ(dial->rotation().z, 0);
        at.push_back(At(*dial));
    }
    // Upper left, upper right, centre, lower left, lower right.
    EXPECT_LT(at[0].x, at[2].x);
    EXPECT_LT(at[2].x, at[1].x);
    EXPECT_FLOAT_EQ(at[0].y, at[1].y);
    EXPECT_GT(at[0].y, at[2].y);
    EXPECT_GT(at[2].y, at[3].y);
    EXPECT_FLOAT_EQ(at[3].y, at[4].y);
    EXPECT_FLOAT_EQ(at[0].x, at[3].x);
    EXPECT_FLOAT_EQ(at[1].x, at[4].x);
    // Drawn after the stele, so they take the taps on it.
    const auto& kids = root.children();
    const auto stele = std::find(kids.begin(), kids.end(), Below(root, "Stele"));
    const auto first = std::find(kids.begin(), kids.end(), Below(root, Dial(1)));
    EXPECT_LT(stele, first);
}

TEST_F(Room5TemplatesTest, ADialShowsOneUprightBarAndNothingElseThatTurnsWithIt) {
    const std::string svg = ReadSvg("DetailStatue_Dial");
    ASSERT_FALSE(svg.empty());
    // Shading turned with the dial would tell opposite orientations apart.
    EXPECT_EQ(svg.find("url("), std::string::npos);
    EXPECT_EQ(svg.find("opacity"), std::string::npos);
    // The bar: a vertical line through the centre.
    const std::string centre = std::to_string(68);
    EXPECT_NE(svg.find("<line x1=\"" + centre + "\""), std::string::npos);
    const size_t bar = svg.find("<line x1=\"" + centre + "\"");
    ASSERT_NE(bar, std::string::npos);
    EXPECT_NE(svg.find("x2=\"" + centre + "\"", bar), std::string::npos);
}

TEST_F(Room5TemplatesTest, TheChameleonsStandRedBlueYellowGreenFromTheLeft) {
    const std::string svg = ReadSvg("Room5_Chameleons");
    const char* order[] = {"#e63946", "#277da1", "#f9c74f", "#43aa8b"};
    size_t last = 0;
    for (const char* colour : order) {
        const size_t at = svg.find(colour);
        ASSERT_NE(at, std::string::npos) << colour;
        EXPECT_GE(at, last) << colour;
        last = at;
    }
    // Each with its shape emblem in white, in the same order: a circle, then a diamond, a
    // square and a triangle (polygons of 4, 4 and 3 corners).
    std::vector<std::string> emblems;
    for (size_t at = svg.find("fill=\"#f8f9fa\""); at != std::string::npos;
         at = svg.find("fill=\"#f8f9fa\"", at + 1)) {
        const size_t open = svg.rfind('<', at);
        const std::string shape = svg.substr(open, at - open);
        if (shape.starts_with("<circle")) {
            emblems.push_back("circle");
        } else {
            const size_t corners = std::count(shape.begin(), shape.end(), ',');
            emblems.push_back(std::to_string(corners) + " corners");
        }
    }
    EXPECT_EQ(emblems, (std::vector<std::string>{"circle", "4 corners", "4 corners", "3 corners"}));
}

// The board lies clear of the sheep's tap area, which is drawn over it.
TEST_F(Room5TemplatesTest, TheBoardLiesClearOfTheSheepsTapArea) {
    Node& room = Build(kRoom);
    Node* shine = Below(room, "Shine");
    Node* sheep = Below(room, "SheepCollider");
    ASSERT_TRUE(shine && sheep && shine->hitArea() && sheep->hitArea());
    const Edges a = WorldEdges(*shine, *shine->hitArea());
    const Edges b = WorldEdges(*sheep, *sheep->hitArea());
    EXPECT_FALSE(a.Overlaps(b));
}

TEST_F(Room5TemplatesTest, TheSquirrelIsDrawnOverTheOpenedWool) {
    Node& root = Build(kSheep);
    const auto& kids = root.children();
    const auto wool = std::find(kids.begin(), kids.end(), Below(root, "Base3"));
    const auto squirrel = std::find(kids.begin(), kids.end(), Below(root, "Squirrel"));
    ASSERT_NE(squirrel, kids.end());
    EXPECT_LT(wool, squirrel);
}

}  // namespace
}  // namespace star::test
