// The templates of room 4 and its three close-ups: the flowers and the clocks are drawn as
// their clues read. The nodes the scripts name, their starting visibility and the room area are
// checked for every room by room_templates_test.cpp; its hotspots (the one mushroom tap area
// serves the small and the grown mushroom) and things to take by
// room_hotspots_templates_test.cpp.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "game/island/room2/answers.h"
#include "game/island/room7/answers.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kFlower = "Prefabs/Room4/Detail_Flower";
constexpr const char* kClock = "Prefabs/Room4/Detail_Clock";

std::string ReadSvg(const std::string& sprite) {
    return test::ReadSvg("Room_Texture3", sprite);
}

class Room4TemplatesTest : public TemplateTest {};

TEST_F(Room4TemplatesTest, TheFlowersShowTheBoxsHeightsAndTheGiantFlowersPetals) {
    struct Flower {
        const char* node;
        const char* colour;
        int petals;
    };
    // Left to right, red, blue, yellow, green: the giant flower's answer is their petals.
    const std::vector<Flower> flowers = {
        {"RedFlower", kRed, game::kBigFlowerQuestAnswer[0]},
        {"BlueFlower", kBlue, game::kBigFlowerQuestAnswer[1]},
        {"YellowFlower", kYellow, game::kBigFlowerQuestAnswer[2]},
        {"GreenFlower", kGreen, game::kBigFlowerQuestAnswer[3]},
    };
    Node& root = Build(kFlower);
    std::vector<Edges> drawn;
    for (const Flower& f : flowers) {
        SCOPED_TRACE(f.node);
        Node* n = Below(root, f.node);
        ASSERT_TRUE(n && n->sprite() && n->LocalRect());
        drawn.push_back(WorldEdges(*n, *n->LocalRect()));
        const std::string svg = ReadSvg(n->sprite()->name);
        EXPECT_NE(svg.find(f.colour), std::string::npos);
        // Each petal is an ellipse, and nothing else on a flower is.
        EXPECT_EQ(Count(svg, "<ellipse"), f.petals);
    }
    for (size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_LT(drawn[i - 1].left, drawn[i].left) << i;
        EXPECT_FLOAT_EQ(drawn[i].bottom, drawn[0].bottom) << "all stand on one ground";
    }
    // Their heads sit equally far below their pictures' tops: the tops give the heights, and
    // the beach box's answer gives each colour's column, column 1 the tallest.
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = 0; b < drawn.size(); ++b) {
            if (game::kBeachBoxQuestAnswer[a] < game::kBeachBoxQuestAnswer[b]) {
                EXPECT_GT(drawn[a].top, drawn[b].top + 60)
                    << flowers[a].node << " over " << flowers[b].node;
            }
        }
    }
    // The room's patch is the same four flowers, smaller.
    const std::string patch = ReadSvg("Room4_Flower");
    int petals = 0;
    for (const Flower& f : flowers) petals += f.petals;
    EXPECT_EQ(Count(patch, "<ellipse"), petals);
    for (const Flower& f : flowers) EXPECT_NE(patch.find(f.colour), std::string::npos);
}

TEST_F(Room4TemplatesTest, TheClocksHandsEndInTheirColoursAndShapes) {
    struct Clock {
        const char* panel;
        const char* colour;
        const char* tag;  // the shape at the hand's end
        int corners;      // of a polygon
    };
    const std::vector<Clock> clocks = {
        {"Panel1", kGreen, "polygon", 3},   // upper left, triangle
        {"Panel2", kRed, "circle", 0},      // upper right, circle
        {"Panel3", kBlue, "polygon", 4},    // lower left, diamond
        {"Panel4", kYellow, "polygon", 4},  // lower right, square
    };
    Node& root = Build(kClock);
    std::vector<Vec2> at;
    for (size_t i = 0; i < clocks.size(); ++i) {
        const Clock& c = clocks[i];
        SCOPED_TRACE(c.panel);
        Node* panel = Below(root, c.panel);
        ASSERT_TRUE(panel);
        at.push_back(At(*panel));
        Node* hand = Below(root, std::string(c.panel) + "/Hand");
        ASSERT_TRUE(hand && hand->sprite());
        EXPECT_EQ(hand->sprite()->name, "DetailClockQuest_Hand" + std::to_string(i + 1));
        EXPECT_FALSE(hand->hitArea()) << "the clock under it takes the taps";
        const std::string svg = ReadSvg(hand->sprite()->name);
        for (const Clock& other : clocks)
            EXPECT_EQ(svg.find(other.colour) != std::string::npos, other.colour == c.colour);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            svg, m, std::regex(std::string("<(\\w+) ([^>]*)fill=\"") + c.colour + "\"")));
        EXPECT_EQ(m[1].str(), c.tag);
        if (c.corners) {
            const std::string attrs = m[2].str();
            EXPECT_EQ(Count(attrs, ","), c.corners) << attrs;
        }
    }
    // Upper left, upper right, lower left, lower right.
    EXPECT_LT(at[0].x, at[1].x);
    EXPECT_FLOAT_EQ(at[0].y, at[1].y);
    EXPECT_LT(at[2].x, at[3].x);
    EXPECT_FLOAT_EQ(at[2].y, at[3].y);
    EXPECT_FLOAT_EQ(at[0].x, at[2].x);
    EXPECT_GT(at[0].y, at[2].y);
    // Every value has its face, showing its digit.
    for (int v = 0; v <= 9; ++v) {
        const std::string svg = ReadSvg("DetailClockQuest_Panel" + std::to_string(v));
        EXPECT_NE(svg.find(">" + std::to_string(v) + "</text>"), std::string::npos) << v;
    }
}

}  // namespace
}  // namespace star::test
