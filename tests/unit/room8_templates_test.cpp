// The templates of room 8 and its five close-ups: what must not be reached yet lies under what
// covers it (the dark, the ivy, the fence), and the crystals and the statue's keys are laid out
// as their clues read. The nodes the scripts name, their starting visibility and the room area
// are checked for every room by room_templates_test.cpp; its hotspots and things to take by
// room_hotspots_templates_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "game/island/room4/answers.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom = "Prefabs/Room8/Room8";
constexpr const char* kMonument = "Prefabs/Room8/Detail_Monument";
constexpr const char* kPrison = "Prefabs/Room8/Detail_Prison";
constexpr const char* kLock = "Prefabs/Room8/Detail_PrisonQuest";
constexpr const char* kStatue = "Prefabs/Room8/Detail_StatueFrogQuest";

std::string ReadSvg(const std::string& sprite) {
    return test::ReadSvg("Room_Texture5", sprite);
}

class Room8TemplatesTest : public TemplateTest {};

TEST_F(Room8TemplatesTest, InTheDarkOnlyTheLanternOnTheFloorIsWithinReach) {
    Node& root = Build(kRoom);
    Node* shadow = Below(root, "Shadow");
    ASSERT_TRUE(shadow && shadow->hitArea());
    const Edges dark = WorldEdges(*shadow, *shadow->hitArea());
    EXPECT_TRUE(kRoomArea.Inside(dark));  // the whole room
    for (const char* hotspot : {"Arrow", "Monument", "PrisonCollider", "StatueFrog"}) {
        SCOPED_TRACE(hotspot);
        EXPECT_TRUE(DrawnAfter(root, Below(root, hotspot), shadow));
    }
    EXPECT_TRUE(DrawnAfter(root, shadow, Below(root, "Cage")));
    // The light's fade starts from the dark's full colour.
    EXPECT_EQ(shadow->color().a, 1);
    EXPECT_EQ(Below(root, "Shadow1")->color().a, 1);
}

TEST_F(Room8TemplatesTest, TheIvyAndTheFenceCoverWhatTheyHide) {
    struct Case {
        const char* resource;
        const char* cover;
        const char* hidden;
    };
    // The monument's lantern spot is its whole face; the ivy covers the crystals (below).
    for (const Case& c : {Case{kPrison, "Fense", "Child"}, Case{kPrison, "LightBack", "Base"}}) {
        SCOPED_TRACE(std::string(c.resource) + " " + c.cover);
        Node& root = Build(c.resource);
        Node* cover = Below(root, c.cover);
        Node* hidden = Below(root, c.hidden);
        ASSERT_TRUE(cover && hidden && cover->hitArea() && hidden->hitArea());
        EXPECT_TRUE(DrawnAfter(root, hidden, cover));
        EXPECT_TRUE(
            WorldEdges(*hidden, *hidden->hitArea()).Inside(WorldEdges(*cover, *cover->hitArea())));
        root.Destroy();
    }
}

TEST_F(Room8TemplatesTest, TheCrystalsStandAsTheClocksHandsWithTheirShapesAndDigits) {
    Node& root = Build(kMonument);
    Node* panel = Below(root, "PanelCollider");
    ASSERT_TRUE(panel && panel->hitArea());
    const Edges area = WorldEdges(*panel, *panel->hitArea());
    const Vec2 middle = At(*panel);
    Node* ivy = Below(root, "Ivy");
    ASSERT_TRUE(ivy && ivy->hitArea());
    const Edges ivyArea = WorldEdges(*ivy, *ivy->hitArea());
    struct Case {
        const char* node;
        float side, height;  // -1 left / +1 right, +1 upper / -1 lower
        const char* colour;
        int clock;  // the clock whose digit it shows, 0 upper left .. 3 lower right
    };
    for (const Case& c :
         {Case{"PanelGreen2", -1, 1, "#43aa8b", 0}, Case{"PanelRed2", 1, 1, "#e63946", 1},
          Case{"PanelYellow2", 1, -1, "#f9c74f", 3}}) {
        SCOPED_TRACE(c.node);
        Node* crystal = Below(root, c.node);
        ASSERT_TRUE(crystal && crystal->sprite());
        EXPECT_FALSE(crystal->hitArea());  // taps go through to the panel
        EXPECT_EQ(crystal->color().a, 0);
        const Vec2 at = At(*crystal);
        EXPECT_GT((at.x - middle.x) * c.side, 0);
        EXPECT_GT((at.y - middle.y) * c.height, 0);
        EXPECT_TRUE(WorldEdges(*crystal, *crystal->LocalRect()).Inside(area, 10));
        EXPECT_TRUE(WorldEdges(*crystal, *crystal->LocalRect()).Inside(ivyArea, 10));
        const std::string svg = ReadSvg(crystal->sprite()->name);
        EXPECT_NE(svg.find(c.colour), std::string::npos);
        EXPECT_NE(svg.find(">" + std::to_string(game::kClockQuestAnswer[c.clock]) + "<"),
                  std::string::npos);
    }
}

TEST_F(Room8TemplatesTest, TheStatuesKeysAndEyesAreAsTheFrogsSongReads) {
    Node& root = Build(kStatue);
    Node* half = Below(root, "Panel0");
    Node* quarter = Below(root, "Panel1");
    ASSERT_TRUE(half && quarter);
    EXPECT_EQ(At(*half).x, At(*quarter).x);  // the board's key lies in its place
    EXPECT_EQ(At(*half).y, At(*quarter).y);
    for (int n = 2; n <= 6; ++n) {  // the half-note key at the upper left
        Node* key = Below(root, "Panel" + std::to_string(n));
        ASSERT_TRUE(key);
        EXPECT_LE(At(*half).x, At(*key).x) << n;
        EXPECT_GE(At(*half).y, At(*key).y) << n;
    }
    const char* eyes[] = {"#e63946", "#277da1", "#f9c74f", "#43aa8b"};  // Eye1..Eye4
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(ReadSvg("DetailStatueFrogQuest_Eye" + std::to_string(i)).find(eyes[i - 1]),
                  std::string::npos)
            << i;
    // The notes entered run left to right, Panel1 .. Panel4 of the lock likewise.
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(At(*Below(root, "MusicalNote" + std::to_string(i))).x,
                  At(*Below(root, "MusicalNote" + std::to_string(i + 1))).x);
    root.Destroy();
    Node& lock = Build(kLock);
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(At(*Below(lock, "Panel" + std::to_string(i))).x,
                  At(*Below(lock, "Panel" + std::to_string(i + 1))).x);
}

}  // namespace
}  // namespace star::test
