// The templates of room 2 and its six close-ups: hotspots take taps where their pictures are,
// the box lock is laid out as its clue reads, the mussel's arrows point their way and the things
// to take sparkle. The nodes the scripts name, their starting visibility (with the hull's
// transparent hole and cheese) and the room area are checked for every room by
// room_templates_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom = "Prefabs/Room2/Room2";
constexpr const char* kSign = "Prefabs/Room2/Detail_SignBoard";
constexpr const char* kShip = "Prefabs/Room2/Detail_Ship";
constexpr const char* kBox = "Prefabs/Room2/Detail_Box";
constexpr const char* kLock = "Prefabs/Room2/Detail_BoxQuest";
constexpr const char* kMussel = "Prefabs/Room2/Detail_MusselQuest";
constexpr const char* kShovel = "Prefabs/Room2/Detail_Shovel";
const std::vector<const char*> kCloseUps = {kSign, kShip, kBox, kLock, kMussel, kShovel};

std::string Cell(int row, int column) {
    return "Panel" + std::to_string(row) + "_" + std::to_string(column);
}

std::string ReadSvg(const std::string& sprite) {
    std::ifstream in(std::string(STARISLE_SOURCE_ASSETS) + "/Images/Room_Texture2/" + sprite +
                     ".svg");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BeachRoom2TemplatesTest : public TemplateTest {};

TEST_F(BeachRoom2TemplatesTest, HotspotsTakeTapsOverTheirPictures) {
    using enum Fit;
    std::vector<Hotspot> cases = {
        {kRoom, "SignBoard", "SignBoard", On},
        {kRoom, "ShipHoleCollider", "ShipHoleCollider", On},
        {kRoom, "Box", "Box", On},
        {kRoom, "Shine", "Shell", Around},
        {kRoom, "MusselClose", "MusselClose", On},
        {kRoom, "MusselPearl", "MusselPearl", Around},
        {kSign, "Arrow", "Arrow", On},
        {kSign, "HoleCollider", "HoleCollider", Around},
        {kSign, "Hole/Shine", "Acorn", Around},
        {kShip, "HoleCollider", "HoleCollider", On},
        {kShip, "Cheese", "Cheese", On},
        {kBox, "BoxClose", "BoxClose", On},
        {kBox, "Banana", "Banana", On},
        {kLock, "BaseCollider", "BaseCollider", On},
        {kLock, "ButtonOK", "ButtonOK", On},
        {kMussel, "Arrow1", "Arrow1", On},
        {kMussel, "Arrow2", "Arrow2", On},
        {kMussel, "ButtonOK", "ButtonOK", On},
    };
    for (const char* resource : kCloseUps) {
        cases.push_back({resource, "ButtonBatsu", "ButtonBatsu", On});
        cases.push_back({resource, "Background", "Background", On});  // covers what lies under
    }
    ExpectHotspots(cases);
}

TEST_F(BeachRoom2TemplatesTest, TheBoxLockIsLaidOutAsItsClueReads) {
    Node& root = Build(kLock);
    Node* cover = Below(root, "BaseCollider");
    ASSERT_TRUE(cover && cover->hitArea());
    const Edges covered = WorldEdges(*cover, *cover->hitArea());
    const char* rowColours[] = {"#e63946", "#277da1", "#f9c74f", "#43aa8b"};  // rows 1..4
    for (int c = 1; c <= 4; ++c)
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(Cell(c, p));
            Node* cell = Below(root, Cell(c, p));
            ASSERT_TRUE(cell && cell->hitArea());
            // Rows run top to bottom, columns left to right.
            const Vec2 at = cell->WorldTransform().Apply({0, 0});
            const Vec2 first = Below(root, Cell(1, 1))->WorldTransform().Apply({0, 0});
            EXPECT_FLOAT_EQ(at.x - first.x, 110.0f * (p - 1));
            EXPECT_FLOAT_EQ(first.y - at.y, 110.0f * (c - 1));
            // The marker is the cell's second child, hidden, in its row's colour.
            ASSERT_GE(cell->children().size(), 2u);
            Node* marker = cell->children()[1];
            EXPECT_FALSE(marker->activeSelf());
            ASSERT_TRUE(marker->sprite());
            EXPECT_EQ(marker->sprite()->name, "DetailBoxQuest_Marker" + std::to_string(c));
            // The cover lies over every cell and is drawn after them, so it takes their taps.
            EXPECT_TRUE(WorldEdges(*cell, *cell->hitArea()).Inside(covered));
        }
    for (int c = 1; c <= 4; ++c) {
        const std::string svg = ReadSvg("DetailBoxQuest_Marker" + std::to_string(c));
        EXPECT_NE(svg.find(rowColours[c - 1]), std::string::npos) << c;
    }
    const std::string board = ReadSvg("DetailBoxQuest_Board");
    for (const char* colour : rowColours) EXPECT_NE(board.find(colour), std::string::npos);
    const auto& siblings = root.children();
    const auto grid = std::find(siblings.begin(), siblings.end(), Below(root, "Grid"));
    const auto over = std::find(siblings.begin(), siblings.end(), cover);
    EXPECT_LT(grid, over);
}

TEST_F(BeachRoom2TemplatesTest, TheMusselsArrowsPointTheirWay) {
    Node& root = Build(kMussel);
    Node* left = Below(root, "Arrow1");
    Node* right = Below(root, "Arrow2");
    ASSERT_TRUE(left && right && left->sprite() && right->sprite());
    EXPECT_LT(left->position().x, right->position().x);
    EXPECT_EQ(left->sprite()->name, "DetailMusselQuest_Arrow1");
    EXPECT_EQ(right->sprite()->name, "DetailMusselQuest_Arrow2");
}

TEST_F(BeachRoom2TemplatesTest, ThingsToTakeSparkle) {
    struct Case {
        const char* resource;
        const char* node;
    };
    for (const Case& c :
         {Case{kRoom, "Shine"}, Case{kRoom, "PearlShine"}, Case{kSign, "Hole/Shine"},
          Case{kShip, "CheeseShine"}, Case{kBox, "BananaShine"}}) {
        SCOPED_TRACE(std::string(c.resource) + " " + c.node);
        Node& root = Build(c.resource);
        ASSERT_NO_FATAL_FAILURE(ExpectSparkles(root, c.node));
        root.Destroy();
    }
}

}  // namespace
}  // namespace star::test
