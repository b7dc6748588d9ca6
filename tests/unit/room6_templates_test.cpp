// The templates of room 6 and its close-ups: the mole's walk (fixed in
// Room6Controller::MoleAnimation) ends at the rock and in the cave mouth, the statue's one eye
// hotspot covers both eyes, and nothing the player taps lies under the down arrow. The nodes
// the scripts name, their starting visibility and the room area are checked for every room by
// room_templates_test.cpp; its hotspots and the insect extract's sparkle by
// room_hotspots_templates_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom6 = "Prefabs/Room6/Room6";
constexpr const char* kStatue = "Prefabs/Room6/Detail_BirdStatue";

class Room6TemplatesTest : public TemplateTest {
  protected:
    // Where `n`'s picture would be drawn with its node at local position `at`.
    static Edges DrawnAt(Node& n, Vec3 at) {
        const Vec3 was = n.position();
        n.SetPosition(at);
        const Edges e = WorldEdges(n, *n.LocalRect());
        n.SetPosition(was);
        return e;
    }
};

TEST_F(Room6TemplatesTest, TheMoleStrikesFromBesideTheRockAndWalksIntoTheCave) {
    Node& root = Build(kRoom6);
    Node* mole = Below(root, "Mole/Mole2");
    Node* rock = Below(root, "Rock");
    Node* cave = Below(root, "CaveCollider");
    ASSERT_TRUE(mole && rock && cave && mole->LocalRect() && rock->LocalRect());
    const Edges rockAt = WorldEdges(*rock, *rock->LocalRect());
    const Edges strike = DrawnAt(*mole, {-65, -410, -10});
    // It stands left of the rock, its pickaxe over the rock's edge.
    EXPECT_LT(strike.left, rockAt.left);
    EXPECT_GT(strike.right, rockAt.left);
    EXPECT_LT(strike.bottom, rockAt.top);
    EXPECT_GT(strike.top, rockAt.bottom);
    // It ends where the rock stood, in the mouth of the cave that opens there.
    const Edges exit = DrawnAt(*mole, {80, -380, -10});
    const Edges mouth = WorldEdges(*cave, *cave->hitArea());
    const float x = (exit.left + exit.right) / 2, y = (exit.bottom + exit.top) / 2;
    EXPECT_TRUE(x > rockAt.left && x < rockAt.right && y > rockAt.bottom && y < rockAt.top);
    EXPECT_TRUE(x > mouth.left && x < mouth.right) << x;
    root.Destroy();
}

TEST_F(Room6TemplatesTest, OneEyeHotspotTakesBothRedBalls) {
    Node& root = Build(kStatue);
    Node* collider = Below(root, "EyeCollider");
    ASSERT_TRUE(collider && collider->hitArea());
    const Edges hit = WorldEdges(*collider, *collider->hitArea());
    for (const char* eye : {"Eye1", "Eye2"}) {
        SCOPED_TRACE(eye);
        Node* n = Below(root, eye);
        ASSERT_TRUE(n && n->LocalRect());
        EXPECT_TRUE(WorldEdges(*n, *n->LocalRect()).Inside(hit));
    }
    // The panel is part of the open door, so it is reached only through it.
    Node* panel = Below(root, "DoorOpen/AnimalPanel");
    ASSERT_TRUE(panel);
    root.Destroy();
}

TEST_F(Room6TemplatesTest, NothingToTapLiesUnderTheDownArrow) {
    // The game screen's down arrow, in room coordinates (GameScene: DownButton, 140 x 88).
    const Edges arrow{-70, 70, -492, -404};
    Node& root = Build(kRoom6);
    std::vector<Node*> all;
    Walk(root, all);
    for (Node* n : all) {
        if (!n->hitArea()) continue;
        SCOPED_TRACE(n->Path());
        EXPECT_FALSE(WorldEdges(*n, *n->hitArea()).Overlaps(arrow));
    }
    // Nor where the mole waits, walks or strikes.
    Node* mole = Below(root, "Mole/Mole2");
    ASSERT_TRUE(mole && mole->LocalRect());
    EXPECT_FALSE(WorldEdges(*mole, *mole->LocalRect()).Overlaps(arrow));
    root.Destroy();
}

}  // namespace
}  // namespace star::test
