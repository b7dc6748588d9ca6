// The templates of room 1, its crab close-up and room 12, as their scripts read them: every node
// a script names is there with its starting visibility, hotspots take taps where their
// pictures are, everything is drawn inside the room area, and the things to take sparkle.

#include <gtest/gtest.h>

#include <vector>

#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom1 = "Prefabs/Room1/Room1";
constexpr const char* kCrab = "Prefabs/Room1/Detail_Crab";
constexpr const char* kRoom12 = "Prefabs/Room12/Room12";

class BeachRoom1TemplatesTest : public TemplateTest {};

TEST_F(BeachRoom1TemplatesTest, EveryNodeTheScriptsNameIsThereWithItsStartingVisibility) {
    const std::vector<NamedNode> cases = {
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
    ExpectNamedNodes({kRoom1, kCrab, kRoom12}, cases);
}

TEST_F(BeachRoom1TemplatesTest, HotspotsTakeTapsOverTheirPictures) {
    // Every tap area lies on its picture (Fit::On).
    const std::vector<Hotspot> cases = {
        {kRoom1, "Arrow", "Arrow"},           {kRoom1, "CatCollider", "Cat1"},
        {kRoom1, "CatCollider", "Cat2"},      {kRoom1, "Crab1", "Crab1"},
        {kRoom1, "Turtle", "Turtle"},         {kRoom1, "TurtleShine", "TurtleShine"},
        {kRoom1, "Jellyfish1", "Jellyfish1"}, {kRoom1, "JellyfishShine", "JellyfishShine"},
        {kRoom1, "ShipCollider", "ShipBody"}, {kCrab, "ButtonBatsu", "ButtonBatsu"},
        {kCrab, "Background", "Background"},  // covers the room under the close-up
        {kRoom12, "CatDark", "CatDark"},
    };
    ExpectHotspots(cases);
}

TEST_F(BeachRoom1TemplatesTest, EverythingIsDrawnInsideTheRoomArea) {
    ExpectDrawnInsideTheRoomArea({kRoom1, kCrab, kRoom12});
}

TEST_F(BeachRoom1TemplatesTest, ThingsToTakeSparkle) {
    Node& root = Build(kRoom1);
    for (const char* name : {"TurtleShine", "JellyfishShine"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(ExpectSparkles(root, name));
    }
}

}  // namespace
}  // namespace star::test
