// The templates of room 7 and its five close-ups: the seed's places are where the giant frog's
// animations move it, and the two locks and the clue pictures read as their puzzles need. The
// nodes the scripts name, their starting visibility and the room area are checked for every
// room by room_templates_test.cpp; its hotspots and things to take by
// room_hotspots_templates_test.cpp.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "game/island/room7/answers.h"
#include "game/island/room8/answers.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom = "Prefabs/Room7/Room7";
constexpr const char* kDoorLock = "Prefabs/Room7/Detail_MushRoomDoorQuest";
constexpr const char* kFlowerLock = "Prefabs/Room7/Detail_BigFlowerQuest";

std::string ReadSvg(const std::string& sprite) {
    return test::ReadSvg("Room_Texture4", sprite);
}

// True when every text of `inOrder` appears in `svg`, each after the one before.
bool AppearsInOrder(const std::string& svg, const std::vector<std::string>& inOrder) {
    size_t at = 0;
    for (const std::string& s : inOrder) {
        at = svg.find(s, at);
        if (at == std::string::npos) return false;
        at += s.size();
    }
    return true;
}

// True when `svg` draws a `tag` shape ("<rect") filled white: a colour's emblem.
bool HasWhiteShape(const std::string& svg, const std::string& tag) {
    std::istringstream lines(svg);
    for (std::string line; std::getline(lines, line);)
        if (line.find(tag + " ") != std::string::npos &&
            line.find("fill=\"#f8f9fa\"") != std::string::npos)
            return true;
    return false;
}

class Room7TemplatesTest : public TemplateTest {};

// The animations move the seed in their own units: (0, 0.5) is the frog's mouth, where its
// tongue starts, and (-1.3, -2.2) the near bank below the water. Before the flower opens, the
// seed lies in the flower's head, under the shut bud.
TEST_F(Room7TemplatesTest, TheSeedLiesWhereTheFrogsAnimationsMoveIt) {
    Node& root = Build(kRoom);
    Node* seed = Below(root, "Seed");
    Node* tongue = Below(root, "FrogPondTongue");
    Node* bud = Below(root, "Flower1");
    Node* front = Below(root, "PondFront");
    ASSERT_TRUE(seed && tongue && bud && front && bud->LocalRect() && seed->LocalRect());

    const Edges drawnSeed = WorldEdges(*seed, *seed->LocalRect());
    EXPECT_NEAR(drawnSeed.right - drawnSeed.left, seed->LocalRect()->size.x, 0.01f);  // 1:1
    EXPECT_TRUE(drawnSeed.Inside(WorldEdges(*bud, *bud->LocalRect())));
    EXPECT_TRUE(DrawnAfter(root, front, seed));  // the spat-out seed lies on top of the bank
    EXPECT_TRUE(DrawnAfter(root, seed, bud));    // the bud hides it until the flower opens

    seed->SetPosition({0, 0.5f, -4});
    EXPECT_NEAR(At(*seed).x, At(*tongue).x, 0.01f);
    EXPECT_NEAR(At(*seed).y, At(*tongue).y, 0.01f);
    seed->SetPosition({-1.3f, -2.2f, -4});
    const Edges onBank = WorldEdges(*seed, *seed->LocalRect());
    EXPECT_LT(onBank.top, -250.0f);
    EXPECT_TRUE(onBank.Inside(kRoomArea));
    // Clear of the down arrow at the bottom centre.
    EXPECT_GT(onBank.bottom, -400.0f);
}

TEST_F(Room7TemplatesTest, TheLocksReadAsTheirCluesDo) {
    // The petal lock: flowers 1-4 left to right, top to bottom, centres red, blue, yellow,
    // green each with its emblem; petal 1 at the top, the next ones clockwise.
    Node& flowers = Build(kFlowerLock);
    const char* centreColours[] = {kRed, kBlue, kYellow, kGreen};
    const char* emblems[] = {"<circle", "<polygon", "<polygon", "<polygon"};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Node* centre = Below(flowers, "Center" + std::to_string(n));
        ASSERT_TRUE(centre && centre->sprite());
        const std::string svg = ReadSvg(centre->sprite()->name);
        EXPECT_NE(svg.find(centreColours[n - 1]), std::string::npos);
        EXPECT_TRUE(HasWhiteShape(svg, emblems[n - 1]));
        EXPECT_NE(
            ReadSvg("DetailBigFlowerQuest_Panel" + std::to_string(n)).find(centreColours[n - 1]),
            std::string::npos);
        const Vec2 c = At(*centre);
        const Vec2 top = At(*Below(flowers, "Panel" + std::to_string(n) + "_1"));
        const Vec2 right = At(*Below(flowers, "Panel" + std::to_string(n) + "_3"));
        EXPECT_NEAR(top.x, c.x, 0.5f);
        EXPECT_GT(top.y, c.y);
        EXPECT_GT(right.x, c.x);
        EXPECT_NEAR(right.y, c.y, 0.5f);
        for (int k = 1; k <= 8; ++k) {
            Node* petal = Below(flowers, "Panel" + std::to_string(n) + "_" + std::to_string(k));
            ASSERT_TRUE(petal && petal->sprite());
            EXPECT_EQ(petal->sprite()->name, "DetailBigFlowerQuest_PanelBase");
        }
    }
    const Vec2 f1 = At(*Below(flowers, "Center1")), f2 = At(*Below(flowers, "Center2"));
    const Vec2 f3 = At(*Below(flowers, "Center3"));
    EXPECT_LT(f1.x, f2.x);
    EXPECT_GT(f1.y, f3.y);

    // The colour lock: panels left to right; values 1-6 white, blue, yellow, purple, green,
    // red. The mushrooms beside the door grow in the lock's answer's colours from the left.
    Node& door = Build(kDoorLock);
    EXPECT_LT(At(*Below(door, "Panel1")).x, At(*Below(door, "Panel2")).x);
    EXPECT_LT(At(*Below(door, "Panel2")).x, At(*Below(door, "Panel3")).x);
    const char* doorColours[] = {kWhite, kBlue, kYellow, kPurple, kGreen, kRed};
    for (int v = 1; v <= 6; ++v)
        EXPECT_NE(
            ReadSvg("DetailMushRoomDoorQuest_Panel" + std::to_string(v)).find(doorColours[v - 1]),
            std::string::npos)
            << v;
    std::vector<std::string> mushrooms;
    for (int v : game::kMushRoomDoorQuestAnswer) mushrooms.push_back(doorColours[v - 1]);
    EXPECT_TRUE(AppearsInOrder(ReadSvg("DetailMushRoomDoor_Mushrooms"), mushrooms));

    // The frog's song: red then blue, yellow then green; the fence's digits the prison lock's.
    EXPECT_TRUE(AppearsInOrder(ReadSvg("DetailFrog_MusicalNoteOne"), {kRed, kBlue}));
    EXPECT_TRUE(AppearsInOrder(ReadSvg("DetailFrog_MusicalNoteTwo"), {kYellow, kGreen}));
    std::vector<std::string> digits;
    for (int d : game::kPrisonQuestAnswer) digits.push_back(">" + std::to_string(d) + "<");
    EXPECT_TRUE(AppearsInOrder(ReadSvg("DetailFence_Fence"), digits));
}

}  // namespace
}  // namespace star::test
