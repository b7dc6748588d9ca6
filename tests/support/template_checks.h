// template_checks.h — a room's templates as their scripts read them: nodes by name or path,
// picture and tap areas in room coordinates, and the checks every room's templates pass.
//
// Index
//   Edges              a rectangle by its edges, in the template's coordinates (origin, y up)
//   WorldEdges / At    the edges of a node's local rectangle after its world transform; where
//                      its origin lands
//   ReadSvg / Count    a room picture's SVG text; how often a text stands in it
//   kRed …             the colours the clues are drawn in (tools/art/kit.py)
//   Walk / Below       every node below a root; the node at a name or slash path below it;
//                      DrawnAfter, which of two is drawn over the other
//   Fit / Hotspot      how a tap area must lie over its picture; a hotspot and its picture;
//                      Over / CloseUpFrames, the hotspots that are their own pictures
//   TemplateTest       GameTest that builds templates and checks tables of Hotspot, the room
//                      area and the sparkles of things to take
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engine/template.h"
#include "game/ambient/drift_animation_controllers.h"
#include "game/ambient/flashing_animation_controller.h"
#include "support/game_fixture.h"

namespace star::test {

// A rectangle by its edges, in the template's coordinates (the layer's origin, y up).
struct Edges {
    float left, right, bottom, top;
    float Area() const { return (right - left) * (top - bottom); }
    bool Inside(const Edges& o, float slack = 0.5f) const {
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
    // They share some area (touching edges do not count).
    bool Overlaps(const Edges& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// The room area every picture of a room or close-up is drawn in.
inline constexpr Edges kRoomArea{-360, 360, -500, 500};

// The bounding edges of `local` (a node's rectangle) once `n`'s world transform is applied.
inline Edges WorldEdges(const Node& n, const Rect& local) {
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

// Where `n`'s origin lands in the template's coordinates.
inline Vec2 At(const Node& n) {
    return n.WorldTransform().Apply({0, 0});
}

// The SVG text of the picture `sprite` in the texture folder `texture` ("Room_Texture3"), or
// "" when there is none.
inline std::string ReadSvg(const std::string& texture, const std::string& sprite) {
    std::ifstream in(std::string(STARISLE_SOURCE_ASSETS) + "/Images/" + texture + "/" + sprite +
                     ".svg");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// How many times `what` stands in `text`, overlaps counted.
inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The colours the clues are drawn in, as the art kit writes them.
inline constexpr const char* kRed = "#e63946";
inline constexpr const char* kBlue = "#277da1";
inline constexpr const char* kYellow = "#f9c74f";
inline constexpr const char* kGreen = "#43aa8b";
inline constexpr const char* kPurple = "#7b2cbf";
inline constexpr const char* kWhite = "#f8f9fa";

// `n` and everything below it, depth first, into `out`.
inline void Walk(Node& n, std::vector<Node*>& out) {
    out.push_back(&n);
    for (Node* c : n.children()) Walk(*c, out);
}

// `top` is drawn after `under` (both below `root`), so it takes the taps where they overlap.
inline bool DrawnAfter(Node& root, Node* under, Node* top) {
    std::vector<Node*> all;
    Walk(root, all);
    const auto a = std::find(all.begin(), all.end(), under);
    const auto b = std::find(all.begin(), all.end(), top);
    return a != all.end() && b != all.end() && a < b;
}

// The node at a name or slash path below `root` ("Hole/Shine"), or nullptr.
inline Node* Below(Node& root, const std::string& path) {
    std::vector<Node*> all;
    Walk(root, all);
    const std::string last = path.substr(path.rfind('/') + 1);
    for (Node* n : all) {
        if (n == &root || n->name() != last) continue;
        if (last.size() == path.size() ||
            (n->parent() && n->parent()->name() == path.substr(0, path.size() - last.size() - 1)))
            return n;
    }
    return nullptr;
}

// On: the tap area lies on the picture and fills at least half of it. Around: the tap area
// holds a small picture (a sparkle's thing) with room to spare.
enum class Fit { On, Around };

// A node that takes taps and the drawn node its tap area must fit.
struct Hotspot {
    const char* resource;
    const char* hotspot;
    const char* picture;
    Fit fit = Fit::On;
};

// Hotspots of `resource` that take taps over themselves: each name is both.
inline std::vector<Hotspot> Over(const char* resource, std::initializer_list<const char*> names) {
    std::vector<Hotspot> out;
    for (const char* name : names) out.push_back({resource, name, name, Fit::On});
    return out;
}

// What every close-up has: its close button and the background that covers what lies under.
inline std::vector<Hotspot> CloseUpFrames(std::initializer_list<const char*> closeUps) {
    std::vector<Hotspot> out;
    for (const char* resource : closeUps)
        for (const Hotspot& h : Over(resource, {"ButtonBatsu", "Background"})) out.push_back(h);
    return out;
}

class TemplateTest : public GameTest {
  protected:
    // Builds a template at its layer's origin; its script does not run (no frame passes).
    Node& Build(const char* resource) {
        Node* root = engine.templates().Instantiate(resource, nullptr);
        EXPECT_TRUE(root) << resource;
        if (!root) return engine.tree().Create("missing");
        return *root;
    }

    // Builds each case's template and checks its hotspot takes taps over its picture.
    void ExpectHotspots(const std::vector<Hotspot>& cases) {
        for (const Hotspot& c : cases) {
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
            if (c.fit == Fit::On) {
                EXPECT_TRUE(hit.Inside(drawn));
                EXPECT_GE(hit.Area(), 0.5f * drawn.Area());
            } else {
                EXPECT_TRUE(drawn.Inside(hit, 12));
                EXPECT_LE(hit.Area(), 3.0f * drawn.Area());
            }
            root.Destroy();
        }
    }

    // Builds each of `resources` and checks every picture in it lies inside the room area.
    void ExpectDrawnInsideTheRoomArea(const std::vector<const char*>& resources) {
        for (const char* resource : resources) {
            Node& root = Build(resource);
            std::vector<Node*> all;
            Walk(root, all);
            int drawn = 0;
            for (Node* n : all) {
                if (!n->sprite() || !n->LocalRect()) continue;
                ++drawn;
                SCOPED_TRACE(n->Path());
                const Edges e = WorldEdges(*n, *n->LocalRect());
                // Clouds, haze and mist drift sideways and come round again off the edges.
                if (n->Get<game::CloudAnimationController>() ||
                    n->Get<game::HazeAnimationController>()) {
                    EXPECT_GE(e.bottom, kRoomArea.bottom);
                    EXPECT_LE(e.top, kRoomArea.top);
                } else {
                    EXPECT_TRUE(e.Inside(kRoomArea))
                        << e.left << " " << e.right << " " << e.bottom << " " << e.top;
                }
            }
            EXPECT_GT(drawn, 0) << resource;
            root.Destroy();
        }
    }

    // The node at `path` below `root` is drawn and blinks: it is a thing to take.
    static void ExpectSparkles(Node& root, const std::string& path) {
        Node* n = Below(root, path);
        ASSERT_TRUE(n);
        auto* blink = n->Get<game::FlashingAnimationController>();
        ASSERT_TRUE(blink);
        EXPECT_GT(blink->waitTime, 0);
        EXPECT_GT(blink->flashTime, 0);
        EXPECT_TRUE(n->sprite());
    }
};

}  // namespace star::test
