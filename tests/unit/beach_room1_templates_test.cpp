// The templates of room 1, its crab close-up and room 12, as their scripts read them: every node
// a script names is there with its starting visibility, hotspots take taps where their
// pictures are, everything is drawn inside the room area, and the things to take sparkle.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/template.h"
#include "game/ambient/drift_animation_controllers.h"
#include "game/ambient/flashing_animation_controller.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

constexpr const char* kRoom1 = "Prefabs/Room1/Room1";
constexpr const char* kCrab = "Prefabs/Room1/Detail_Crab";
constexpr const char* kRoom12 = "Prefabs/Room12/Room12";

// A rectangle by its edges, in room coordinates (the room layer's origin, y up).
struct Box {
    float left, right, bottom, top;
    float Area() const { return (right - left) * (top - bottom); }
    bool Inside(const Box& o, float slack = 0.5f) const {
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
};

Box WorldBox(const Node& n, const Rect& local) {
    const Affine m = n.WorldTransform();
    Box b{1e9f, -1e9f, 1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vec2 p =
                m.Apply({local.center.x + sx * local.size.x, local.center.y + sy * local.size.y});
            b = {std::min(b.left, p.x), std::max(b.right, p.x), std::min(b.bottom, p.y),
                 std::max(b.top, p.y)};
        }
    return b;
}

void Walk(Node& n, std::vector<Node*>& out) {
    out.push_back(&n);
    for (Node* c : n.children()) Walk(*c, out);
}

class BeachRoom1TemplatesTest : public GameTest {
  protected:
    // Builds a template at the room layer's origin; its script does not run (no frame passes).
    Node& Build(const char* resource) {
        Node* root = engine.templates().Instantiate(resource, nullptr);
        EXPECT_TRUE(root) << resource;
        if (!root) return engine.tree().Create("missing");
        return *root;
    }
    static Node* Below(Node& root, const std::string& name) {
        std::vector<Node*> all;
        Walk(root, all);
        for (Node* n : all)
            if (n != &root && n->name() == name) return n;
        return nullptr;
    }
};

TEST_F(BeachRoom1TemplatesTest, EveryNodeTheScriptsNameIsThereWithItsStartingVisibility) {
    struct Case {
        const char* resource;
        const char* node;
        bool shown;    // active in hierarchy before any display rule runs
        bool ownFlag;  // its own flag: hidden nodes that no rule shows lie inside one that is
    };
    const std::vector<Case> cases = {
        {kRoom1, "Arrow", true, true},
        {kRoom1, "CatCollider", true, true},
        {kRoom1, "Crab1", true, true},
        {kRoom1, "Turtle", true, true},
        {kRoom1, "TurtleFukidashi", true, true},
        {kRoom1, "TurtleShine", false, false},
        {kRoom1, "Jellyfish1", true, true},
        {kRoom1, "Jellyfish1Fukidashi", false, false},
        {kRoom1, "Jellyfish2", false, false},
        {kRoom1, "Jellyfish3", true, true},
        {kRoom1, "JellyfishShine", false, true},  // shows with "Jellyfish2"
        {kRoom1, "Cat1", true, true},
        {kRoom1, "Cat2", false, false},
        {kRoom1, "Ship", false, false},
        {kRoom1, "ShipCollider", false, true},  // lies on the ship
        {kRoom1, "Anchor", false, true},
        {kCrab, "ButtonBatsu", true, true},
        {kRoom12, "DarkObject", true, true},
        {kRoom12, "CatDark", true, true},
        {kRoom12, "LightObject", false, false},
    };
    for (const char* resource : {kRoom1, kCrab, kRoom12}) {
        Node& root = Build(resource);
        for (const Case& c : cases) {
            if (std::string(c.resource) != resource) continue;
            SCOPED_TRACE(std::string(resource) + " " + c.node);
            Node* n = Below(root, c.node);
            ASSERT_TRUE(n);
            EXPECT_EQ(n->activeInHierarchy(), c.shown);
            EXPECT_EQ(n->activeSelf(), c.ownFlag);
        }
        root.Destroy();
    }
}

TEST_F(BeachRoom1TemplatesTest, HotspotsTakeTapsOverTheirPictures) {
    struct Case {
        const char* resource;
        const char* hotspot;
        const char* picture;  // the drawn node the tap area must lie on
    };
    const std::vector<Case> cases = {
        {kRoom1, "Arrow", "Arrow"},           {kRoom1, "CatCollider", "Cat1"},
        {kRoom1, "CatCollider", "Cat2"},      {kRoom1, "Crab1", "Crab1"},
        {kRoom1, "Turtle", "Turtle"},         {kRoom1, "TurtleShine", "TurtleShine"},
        {kRoom1, "Jellyfish1", "Jellyfish1"}, {kRoom1, "JellyfishShine", "JellyfishShine"},
        {kRoom1, "ShipCollider", "ShipBody"}, {kCrab, "ButtonBatsu", "ButtonBatsu"},
        {kCrab, "Background", "Background"},  // covers the room under the close-up
        {kRoom12, "CatDark", "CatDark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " " + c.hotspot);
        Node& root = Build(c.resource);
        Node* hotspot = Below(root, c.hotspot);
        Node* picture = Below(root, c.picture);
        ASSERT_TRUE(hotspot && picture);
        ASSERT_TRUE(hotspot->hitArea());
        EXPECT_TRUE(hotspot->raycastTarget());
        ASSERT_TRUE(picture->sprite() && picture->LocalRect());
        const Box hit = WorldBox(*hotspot, *hotspot->hitArea());
        const Box drawn = WorldBox(*picture, *picture->LocalRect());
        EXPECT_TRUE(hit.Inside(drawn));
        EXPECT_GE(hit.Area(), 0.5f * drawn.Area());  // at least half the picture takes the tap
        root.Destroy();
    }
}

TEST_F(BeachRoom1TemplatesTest, EverythingIsDrawnInsideTheRoomArea) {
    const Box room{-360, 360, -500, 500};
    for (const char* resource : {kRoom1, kCrab, kRoom12}) {
        Node& root = Build(resource);
        std::vector<Node*> all;
        Walk(root, all);
        int drawn = 0;
        for (Node* n : all) {
            if (!n->sprite() || !n->LocalRect()) continue;
            ++drawn;
            SCOPED_TRACE(n->Path());
            const Box b = WorldBox(*n, *n->LocalRect());
            // Clouds, haze and mist drift sideways and come round again off the edges.
            const bool drifts =
                n->Get<game::CloudAnimationController>() || n->Get<game::HazeAnimationController>();
            if (drifts) {
                EXPECT_GE(b.bottom, room.bottom);
                EXPECT_LE(b.top, room.top);
            } else {
                EXPECT_TRUE(b.Inside(room))
                    << b.left << " " << b.right << " " << b.bottom << " " << b.top;
            }
        }
        EXPECT_GT(drawn, 0) << resource;
        root.Destroy();
    }
}

TEST_F(BeachRoom1TemplatesTest, ThingsToTakeSparkle) {
    Node& root = Build(kRoom1);
    for (const char* name : {"TurtleShine", "JellyfishShine"}) {
        SCOPED_TRACE(name);
        Node* n = Below(root, name);
        ASSERT_TRUE(n);
        auto* blink = n->Get<game::FlashingAnimationController>();
        ASSERT_TRUE(blink);
        EXPECT_GT(blink->waitTime, 0);
        EXPECT_GT(blink->flashTime, 0);
        EXPECT_TRUE(n->sprite());
    }
}

}  // namespace
}  // namespace star::test
