// The templates of room 1, its crab close-up and room 12: hotspots take taps where their
// pictures are and the things to take sparkle. The nodes the scripts name, their starting
// visibility and the room area are checked for every room by room_templates_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/template_checks.h"

namespace star::test {
namespace {

constexpr const char* kRoom1 = "Prefabs/Room1/Room1";
constexpr const char* kCrab = "Prefabs/Room1/Detail_Crab";
constexpr const char* kRoom12 = "Prefabs/Room12/Room12";

class BeachRoom1TemplatesTest : public TemplateTest {};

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

TEST_F(BeachRoom1TemplatesTest, ThingsToTakeSparkle) {
    Node& root = Build(kRoom1);
    for (const char* name : {"TurtleShine", "JellyfishShine"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(ExpectSparkles(root, name));
    }
}

}  // namespace
}  // namespace star::test
