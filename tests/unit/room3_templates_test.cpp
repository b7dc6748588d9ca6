// The templates of room 3 and its five close-ups: the totem pole and the stump box are laid
// out as their clues read, the raccoon dogs share one tap area, the pickaxe drops from the bird
// to the foot of the pole and the steam hangs at the fuming raccoon dog's head. The nodes the
// scripts name, their starting visibility and the room area are checked for every room by
// room_templates_test.cpp; its hotspots and things to take by room_hotspots_templates_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom = "Prefabs/Room3/Room3";
constexpr const char* kTotem = "Prefabs/Room3/Detail_TotemPole";
constexpr const char* kLock = "Prefabs/Room3/Detail_StumpBoxQuest";

std::string Button(int colour, int button) {
    return "Button" + std::to_string(colour) + "_" + std::to_string(button);
}

std::string ReadSvg(const std::string& sprite) {
    return test::ReadSvg("Room_Texture2", sprite);
}

class Room3TemplatesTest : public TemplateTest {};

TEST_F(Room3TemplatesTest, TheRaccoonDogsShareOneTapAreaAndTheSteamRisesOffTheLeftOnesHead) {
    Node& root = Build(kRoom);
    Node* collider = Below(root, "RaccoonDogCollider");
    ASSERT_TRUE(collider && collider->hitArea());
    const Edges hit = WorldEdges(*collider, *collider->hitArea());
    for (const char* figure :
         {"RaccoonDogLeft1", "RaccoonDogLeft2", "RaccoonDogRight1", "RaccoonDogRight2"}) {
        SCOPED_TRACE(figure);
        Node* n = Below(root, figure);
        ASSERT_TRUE(n && n->LocalRect());
        const Edges drawn = WorldEdges(*n, *n->LocalRect());
        const Vec2 centre = At(*n);
        EXPECT_TRUE(centre.x > hit.left && centre.x < hit.right && centre.y > hit.bottom &&
                    centre.y < hit.top);
        EXPECT_GE(std::min(hit.right, drawn.right) - std::max(hit.left, drawn.left),
                  0.8f * (drawn.right - drawn.left));
    }
    // The puffs, at the pose RaccoonDogAnimationController moves them about, rise one either
    // side above the left raccoon dog's head (at its ears they read as white clouds there),
    // about as big as drawn.
    Node* left = Below(root, "RaccoonDogLeft1");
    const Edges figure = WorldEdges(*left, *left->LocalRect());
    const Vec2 one = At(*Below(root, "Steam1"));
    const Vec2 two = At(*Below(root, "Steam2"));
    EXPECT_LT(one.x, At(*left).x);
    EXPECT_GT(two.x, At(*left).x);
    EXPECT_GT(one.x, figure.left - 20);
    EXPECT_LT(two.x, figure.right + 20);
    for (const Vec2& at : {one, two}) {
        EXPECT_GT(at.y, figure.top);
        EXPECT_LT(at.y, figure.top + 60);
    }
    Node* puff = Below(root, "Steam1/Puff");
    ASSERT_TRUE(puff && puff->LocalRect());
    const Edges drawn = WorldEdges(*puff, *puff->LocalRect());
    EXPECT_GT(drawn.right - drawn.left, 30);
    EXPECT_LT(drawn.right - drawn.left, 100);
}

TEST_F(Room3TemplatesTest, ThePickaxeDropsFromTheBirdToTheFootOfThePole) {
    Node& root = Build(kRoom);
    Node* axe = Below(root, "IceAxe");
    Node* pole = Below(root, "TotemPoleBody1");
    ASSERT_TRUE(axe && pole && pole->LocalRect() && axe->parent());
    const Edges body = WorldEdges(*pole, *pole->LocalRect());
    const Vec2 start = At(*axe);
    // In the top part of the pole, where the bird is, and straight above where it lands.
    EXPECT_GT(start.y, body.top - 0.25f * (body.top - body.bottom));
    const Vec2 landed = axe->parent()->WorldTransform().Apply({0, -410});
    EXPECT_FLOAT_EQ(landed.x, start.x);
    EXPECT_LT(landed.y, body.bottom);
    ASSERT_TRUE(axe->LocalRect());
    EXPECT_GE(landed.y - axe->LocalRect()->size.y / 2, kRoomArea.bottom);
}

TEST_F(Room3TemplatesTest, TheTotemPanelsRunDownThePoleAndShowTheBearFirst) {
    Node& root = Build(kTotem);
    float above = 1e9f;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Node* panel = Below(root, "Panel" + std::to_string(n));
        ASSERT_TRUE(panel && panel->sprite());
        EXPECT_EQ(panel->sprite()->name, "DetailTotemPole_Panel1");
        EXPECT_LT(At(*panel).y, above);
        above = At(*panel).y;
    }
}

TEST_F(Room3TemplatesTest, TheStumpBoxRowsAreRedBlueYellowGreenWithLeftThenRight) {
    Node& root = Build(kLock);
    float above = 1e9f;
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        Node* left = Below(root, Button(c, 1));
        Node* right = Below(root, Button(c, 2));
        ASSERT_TRUE(left && right && left->sprite() && right->sprite());
        EXPECT_EQ(left->sprite()->name, "DetailStumpBoxQuest_Button1");
        EXPECT_EQ(right->sprite()->name, "DetailStumpBoxQuest_Button2");
        EXPECT_LT(At(*left).x, At(*right).x);
        EXPECT_FLOAT_EQ(At(*left).y, At(*right).y);
        EXPECT_LT(At(*left).y, above);
        above = At(*left).y;
    }
    // The rows' colours, top to bottom, in the lid's picture.
    const std::string lid = ReadSvg("DetailStumpBoxQuest_Background");
    size_t at = 0;
    for (const char* colour : {"#e63946", "#277da1", "#f9c74f", "#43aa8b"}) {
        SCOPED_TRACE(colour);
        const size_t found = lid.find(colour, at);
        ASSERT_NE(found, std::string::npos);
        at = found;
    }
}

}  // namespace
}  // namespace star::test
