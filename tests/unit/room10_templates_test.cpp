// The templates of room 10 and its four close-ups: the doorway is where the leaves close it,
// the barrel's panels stand in the crab's two rows, and the pillar's plates rest where the
// script puts them back. The nodes the scripts name, their starting visibility and the room
// area are checked for every room by room_templates_test.cpp; its hotspots and things to take
// by room_hotspots_templates_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/island/room10/detail_pillar_controller.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom = "Prefabs/Room10/Room10";
constexpr const char* kBarrel = "Prefabs/Room10/Detail_BarrelQuest";
constexpr const char* kPillar = "Prefabs/Room10/Detail_Pillar";

class Room10TemplatesTest : public TemplateTest {
  protected:
    Edges Drawn(Node& root, const std::string& path) {
        Node* n = Below(root, path);
        EXPECT_TRUE(n && n->LocalRect()) << path;
        return n && n->LocalRect() ? WorldEdges(*n, *n->LocalRect()) : Edges{};
    }
    Edges Hit(Node& root, const std::string& path) {
        Node* n = Below(root, path);
        EXPECT_TRUE(n && n->hitArea()) << path;
        return n && n->hitArea() ? WorldEdges(*n, *n->hitArea()) : Edges{};
    }
};

TEST_F(Room10TemplatesTest, TheDoorwayIsWhereTheClosedLeavesStandAndTheyEndBehindTheJambs) {
    Node& root = Build(kRoom);
    const Edges left = Drawn(root, "DoorLeft");
    const Edges right = Drawn(root, "DoorRight");
    for (const char* collider : {"DoorCloseCollider", "DoorOpenCollider"}) {
        SCOPED_TRACE(collider);
        const Edges hit = Hit(root, collider);
        EXPECT_NEAR(hit.left, left.left, 1);
        EXPECT_NEAR(hit.right, right.right, 1);
        EXPECT_NEAR(hit.top, left.top, 1);
        EXPECT_NEAR(hit.bottom, left.bottom, 1);
    }
    EXPECT_NEAR(left.right, right.left, 1);  // shut, they meet in the middle
    // Slid to (-60, 0) and (60, 0), each leaf lies within the frame drawn over it.
    Node* leaf = Below(root, "DoorLeft");
    Node* other = Below(root, "DoorRight");
    leaf->SetPosition({-60, 0, -10});
    other->SetPosition({60, 0, -10});
    const Edges frame = Drawn(root, "DoorFrame");
    const Edges doorway = Hit(root, "DoorOpenCollider");
    for (Node* n : {leaf, other}) {
        const Edges open = WorldEdges(*n, *n->LocalRect());
        EXPECT_TRUE(open.Inside(frame));
        EXPECT_TRUE(open.right <= doorway.left + 1 || open.left >= doorway.right - 1);
    }
}

TEST_F(Room10TemplatesTest, TheBarrelPanelsStandInTwoRowsOfThreeAsTheCrabsFace) {
    Node& root = Build(kBarrel);
    std::vector<Vec2> at;
    for (int n = 1; n <= 6; ++n) {
        Node* panel = Below(root, "Panel" + std::to_string(n));
        ASSERT_TRUE(panel);
        EXPECT_FLOAT_EQ(panel->rotation().z, 0);  // "<" until the stored turn is shown
        at.push_back(At(*panel));
    }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const Vec2 p = at[row * 3 + col];
            EXPECT_FLOAT_EQ(p.y, at[row * 3].y);  // one row
            if (col > 0) {
                EXPECT_GT(p.x, at[row * 3 + col - 1].x);  // left to right
            }
            if (row > 0) {
                EXPECT_LT(p.y, at[col].y);  // below the first row
            }
        }
}

TEST_F(Room10TemplatesTest, ThePlatesRestWhereTheScriptPutsThemBack) {
    Node& root = Build(kPillar);
    for (int n = 1; n <= game::DetailPillarController::kPlates; ++n) {
        Node* plate = Below(root, "StonePlate/Panel" + std::to_string(n));
        ASSERT_TRUE(plate && plate->sprite());
        EXPECT_EQ(plate->position(), game::DetailPillarController::panelPosition[n]);
        EXPECT_EQ(plate->sprite()->name, "DetailPillar_Panel" + std::to_string(n));
    }
}

}  // namespace
}  // namespace star::test
