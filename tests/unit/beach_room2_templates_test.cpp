// The templates of room 2 and its six close-ups, as their scripts read them: every node a script
// names is there with its starting visibility, hotspots take taps where their pictures are,
// everything is drawn inside the room area, the box lock is laid out as its clue reads, and the
// things to take sparkle.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/template.h"
#include "game/ambient/drift_animation_controllers.h"
#include "game/ambient/flashing_animation_controller.h"
#include "support/game_fixture.h"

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
const std::vector<const char*> kAll = {kRoom, kSign, kShip, kBox, kLock, kMussel, kShovel};

// A rectangle by its edges, in the template's coordinates (the layer's origin, y up).
struct Edges {
    float left, right, bottom, top;
    float Area() const { return (right - left) * (top - bottom); }
    bool Inside(const Edges& o, float slack = 0.5f) const {
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
};

Edges WorldEdges(const Node& n, const Rect& local) {
    const Affine m = n.WorldTransform();
    Edges e{1e9f, -1e9f, 1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vec2 p =
                m.Apply({local.center.x + sx * local.size.x, local.center.y + sy * local.size.y});
            e = {std::min(e.left, p.x), std::max(e.right, p.x), std::min(e.bottom, p.y),
                 std::max(e.top, p.y)};
        }
    return e;
}

void Walk(Node& n, std::vector<Node*>& out) {
    out.push_back(&n);
    for (Node* c : n.children()) Walk(*c, out);
}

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

class BeachRoom2TemplatesTest : public GameTest {
  protected:
    // Builds a template at its layer's origin; its script does not run (no frame passes).
    Node& Build(const char* resource) {
        Node* root = engine.templates().Instantiate(resource, nullptr);
        EXPECT_TRUE(root) << resource;
        if (!root) return engine.tree().Create("missing");
        return *root;
    }
    // The node at a name or slash path below `root` ("Hole/Shine").
    static Node* Below(Node& root, const std::string& path) {
        std::vector<Node*> all;
        Walk(root, all);
        const std::string last = path.substr(path.rfind('/') + 1);
        for (Node* n : all) {
            if (n == &root || n->name() != last) continue;
            if (last.size() == path.size() ||
                (n->parent() &&
                 n->parent()->name() == path.substr(0, path.size() - last.size() - 1)))
                return n;
        }
        return nullptr;
    }
};

TEST_F(BeachRoom2TemplatesTest, EveryNodeTheScriptsNameIsThereWithItsStartingVisibility) {
    struct Case {
        const char* resource;
        std::string node;
        bool shown;    // active in hierarchy before any display rule runs
        bool ownFlag;  // its own flag: hidden nodes that no rule shows lie inside one that is
    };
    std::vector<Case> cases = {
        {kRoom, "SignBoard", true, true},
        {kRoom, "ShipHoleCollider", true, true},
        {kRoom, "Box", true, true},
        {kRoom, "Shine", true, true},
        {kRoom, "Paper", false, false},
        {kRoom, "Hole", false, false},
        {kRoom, "Mussel", false, false},
        {kRoom, "MusselClose", false, true},  // shows with "Mussel"
        {kRoom, "MusselOpen", false, false},
        {kRoom, "MusselPearl", false, true},  // shows with "MusselOpen"
        {kSign, "Arrow", true, true},
        {kSign, "Paper", false, false},
        {kSign, "HoleCollider", false, false},
        {kSign, "Hole", false, false},
        {kSign, "Hole/Shine", false, true},  // shows with "Hole"
        {kShip, "HoleCollider", true, true},
        {kShip, "Hole", false, false},
        {kShip, "Hole/Cheese", false, true},  // shows with "Hole"
        {kBox, "BoxClose", true, true},
        {kBox, "BoxOpen", false, false},
        {kBox, "BoxOpen/Banana", false, true},  // shows with "BoxOpen"
        {kLock, "BaseCollider", true, true},
        {kLock, "ButtonOK", false, false},
        {kMussel, "Mussel", true, true},
        {kMussel, "Arrow1", true, true},
        {kMussel, "Arrow2", true, true},
        {kMussel, "ButtonOK", true, true},
    };
    for (int c = 1; c <= 4; ++c)
        for (int p = 1; p <= 4; ++p) cases.push_back({kLock, Cell(c, p), true, true});
    for (const char* resource : kCloseUps) cases.push_back({resource, "ButtonBatsu", true, true});

    for (const char* resource : kAll) {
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

TEST_F(BeachRoom2TemplatesTest, TheHullsHoleAndCheeseStartTransparent) {
    Node& root = Build(kShip);
    for (const char* name : {"Hole", "Cheese"}) {
        Node* n = Below(root, name);
        ASSERT_TRUE(n) << name;
        EXPECT_EQ(n->color().a, 0) << name;
    }
}

TEST_F(BeachRoom2TemplatesTest, HotspotsTakeTapsOverTheirPictures) {
    // On: the tap area lies on the picture and fills at least half of it. Around: the tap
    // area holds a small picture (a sparkle's thing) with room to spare.
    enum Fit { On, Around };
    struct Case {
        const char* resource;
        const char* hotspot;
        const char* picture;
        Fit fit;
    };
    std::vector<Case> cases = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " " + c.hotspot);
        Node& root = Build(c.resource);
        Node* hotspot = Below(root, c.hotspot);
        Node* picture = Below(root, c.picture);
        ASSERT_TRUE(hotspot && picture);
        ASSERT_TRUE(hotspot->hitArea());
        EXPECT_TRUE(hotspot->raycastTarget());
        ASSERT_TRUE(picture->sprite() && picture->LocalRect());
        const Edges hit = WorldEdges(*hotspot, *hotspot->hitArea());
        const Edges drawn = WorldEdges(*picture, *picture->LocalRect());
        if (c.fit == On) {
            EXPECT_TRUE(hit.Inside(drawn));
            EXPECT_GE(hit.Area(), 0.5f * drawn.Area());
        } else {
            EXPECT_TRUE(drawn.Inside(hit, 12));
            EXPECT_LE(hit.Area(), 3.0f * drawn.Area());
        }
        root.Destroy();
    }
}

TEST_F(BeachRoom2TemplatesTest, EverythingIsDrawnInsideTheRoomArea) {
    const Edges area{-360, 360, -500, 500};
    for (const char* resource : kAll) {
        Node& root = Build(resource);
        std::vector<Node*> all;
        Walk(root, all);
        int drawn = 0;
        for (Node* n : all) {
            if (!n->sprite() || !n->LocalRect()) continue;
            ++drawn;
            SCOPED_TRACE(n->Path());
            const Edges e = WorldEdges(*n, *n->LocalRect());
            // Clouds and haze drift sideways and come round again off the edges.
            if (n->Get<game::CloudAnimationController>() ||
                n->Get<game::HazeAnimationController>()) {
                EXPECT_GE(e.bottom, area.bottom);
                EXPECT_LE(e.top, area.top);
            } else {
                EXPECT_TRUE(e.Inside(area))
                    << e.left << " " << e.right << " " << e.bottom << " " << e.top;
            }
        }
        EXPECT_GT(drawn, 0) << resource;
        root.Destroy();
    }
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
        Node* n = Below(root, c.node);
        ASSERT_TRUE(n);
        auto* blink = n->Get<game::FlashingAnimationController>();
        ASSERT_TRUE(blink);
        EXPECT_GT(blink->waitTime, 0);
        EXPECT_GT(blink->flashTime, 0);
        EXPECT_TRUE(n->sprite());
        root.Destroy();
    }
}

}  // namespace
}  // namespace star::test
