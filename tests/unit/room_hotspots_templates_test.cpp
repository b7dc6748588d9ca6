// Where each room's hotspots take taps and which of its things to take sparkle, one table of
// cases a room: a hotspot's tap area lies over its picture (or holds a small one), and a thing
// to take is drawn and blinks. What else a room's templates must show is in its own
// roomN_templates_test.cpp.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "support/template_checks.h"

namespace star::test {
namespace {

using enum Fit;

// A node below a template that is a thing to take.
struct Sparkle {
    const char* resource;
    // Either a plain name or a path below the template's root, such as "Honey/HoneyShine".
    const char* node;
};

// The parameter of the suite: both tests below run once for each of these. The strings are
// literals, so copying a value around leaves no pointer dangling.
struct RoomCases {
    // Also becomes the last part of the test's name, so it must be unique among the rooms and hold
    // only letters, digits and underscores.
    const char* room;
    std::vector<Hotspot> hotspots;
    // Kept apart from the hotspots because the node that blinks is often not the one that takes
    // the tap: Room3's stump has the hotspot Paper but the sparkle PaperShine.
    std::vector<Sparkle> sparkles;
};

// GoogleTest prints a parameter through this operator when it lists or reports a test; without it
// the output would be a dump of the struct's bytes. It has to stay in the namespace of RoomCases
// to be found.
std::ostream& operator<<(std::ostream& out, const RoomCases& c) {
    return out << c.room;
}

// Puts the lists one after the other in the order given, so that a room can mix rows written out
// in full with those made by Over and CloseUpFrames. An empty part adds nothing. The elements of
// an initializer_list are const, so the rows are copied, which is cheap for tables of this size.
std::vector<Hotspot> Join(std::initializer_list<std::vector<Hotspot>> parts) {
    std::vector<Hotspot> out;
    for (const std::vector<Hotspot>& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A full row gives the template, the node that takes the tap, the node of the picture and how the
// two must fit. The net is small, so the tap area of RaccoonDogShine has to hold it (Around),
// while the other rows ask for an area over the picture (On). That same node is also listed as a
// sparkle.
RoomCases Room3() {
    constexpr const char* kRoom = "Prefabs/Room3/Room3";
    constexpr const char* kTotem = "Prefabs/Room3/Detail_TotemPole";
    constexpr const char* kStump = "Prefabs/Room3/Detail_Stump";
    constexpr const char* kLock = "Prefabs/Room3/Detail_StumpBoxQuest";
    constexpr const char* kBeetle = "Prefabs/Room3/Detail_Beetle";
    constexpr const char* kLadybug = "Prefabs/Room3/Detail_Ladybug";
    // Over is given bare node names, so it suits hotspots that are their own picture; a hotspot
    // with a picture of another name needs a full row. The ladybug's close-up has no such rows and
    // appears only among the frames.
    return {"Room3",
            Join({
                {
                    {kRoom, "TreeCollider", "TreeCollider", On},
                    {kRoom, "TotemPoleHead", "TotemPoleBody1", On},
                    {kRoom, "IceAxe", "IceAxe", On},
                    {kRoom, "Stump", "Stump", On},
                    {kRoom, "RaccoonDogShine", "Net", Around},
                    {kStump, "BoxClose", "BoxClose", On},
                    {kStump, "Paper", "Paper", On},
                    {kStump, "Ladybug", "Ladybug", On},
                    {kBeetle, "Beetle", "Beetle", On},
                    {kBeetle, "BeetleCollider", "BeetleCollider", On},
                    {kTotem, "ButtonOK", "ButtonOK", On},
                    {kLock, "ButtonOK", "ButtonOK", On},
                },
                Over(kTotem, {"Panel1", "Panel2", "Panel3", "Panel4"}),
                Over(kLock, {"Button1_1", "Button1_2", "Button2_1", "Button2_2", "Button3_1",
                             "Button3_2", "Button4_1", "Button4_2"}),
                CloseUpFrames({kTotem, kStump, kLock, kBeetle, kLadybug}),
            }),
            {{kRoom, "TreeShine"}, {kRoom, "RaccoonDogShine"}, {kStump, "PaperShine"}}};
}

// MushRoomCollider has two rows because the one area must serve both pictures: it has to hold the
// small MushRoom1 and lie over the grown MushRoom2. A change to the collider's size or place must
// satisfy both.
RoomCases Room4() {
    constexpr const char* kRoom = "Prefabs/Room4/Room4";
    constexpr const char* kMushRoom = "Prefabs/Room4/Detail_MushRoom";
    constexpr const char* kFlower = "Prefabs/Room4/Detail_Flower";
    constexpr const char* kClock = "Prefabs/Room4/Detail_Clock";
    // The gear has its tap on Gear and its blink on GearShine, so it is named in both lists. The
    // flower's close-up adds nothing but its frame.
    return {"Room4",
            Join({
                {
                    {kRoom, "Arrow", "Arrow", On},
                    {kRoom, "Flower", "Flower", On},
                    {kRoom, "Monkey1", "Monkey1", On},
                    {kRoom, "Firefly", "Firefly", On},
                    // One tap area for the mushroom, small or grown.
                    {kRoom, "MushRoomCollider", "MushRoom1", Around},
                    {kRoom, "MushRoomCollider", "MushRoom2", On},
                    {kMushRoom, "MushRoom2", "MushRoom2", On},
                    {kClock, "Gear", "Gear", On},
                    {kClock, "ButtonOK", "ButtonOK", On},
                },
                Over(kClock, {"Panel1", "Panel2", "Panel3", "Panel4"}),
                CloseUpFrames({kMushRoom, kFlower, kClock}),
            }),
            // The firefly's glow breathes without a pause: it wants the net, it is no sparkle.
            {{kClock, "GearShine"}}};
}

// Shine and Shovel each do two jobs: they take the tap around a smaller picture (Board, OldShovel)
// and they are the nodes that must blink. Renaming either one means changing its row in both
// lists.
RoomCases Room5() {
    constexpr const char* kRoom = "Prefabs/Room5/Room5";
    constexpr const char* kStatue = "Prefabs/Room5/Detail_Statue";
    constexpr const char* kSheep = "Prefabs/Room5/Detail_Sheep";
    return {"Room5",
            Join({
                {
                    {kRoom, "Statue", "Statue", On},
                    {kRoom, "Bear1", "Bear1", On},
                    {kRoom, "Arrow", "Arrow", On},
                    {kRoom, "SheepCollider", "Sheep1", On},
                    {kRoom, "Shine", "Board", Around},
                    {kStatue, "Shovel", "OldShovel", Around},
                    {kStatue, "ButtonOK", "ButtonOK", On},
                },
                Over(kSheep, {"Base1", "Base2", "Base3", "Squirrel"}),
                Over(kStatue, {"Dial1", "Dial2", "Dial3", "Dial4", "Dial5"}),
                CloseUpFrames({kStatue, kSheep}),
            }),
            {{kRoom, "Shine"}, {kStatue, "Shovel"}}};
}

// The doubled braces around the cave's row make a list of one hotspot, as Join takes lists and not
// single rows. The cave's collider is named as its own picture.
RoomCases Room6() {
    constexpr const char* kRoom = "Prefabs/Room6/Room6";
    constexpr const char* kStatue = "Prefabs/Room6/Detail_BirdStatue";
    constexpr const char* kPanel = "Prefabs/Room6/Detail_BirdStatuePanel";
    constexpr const char* kTreeDoor = "Prefabs/Room6/Detail_TreeDoor";
    // The honey is tapped on Honey but blinks on a child of it, hence the path in the sparkles. Of
    // the three close-ups only the panel is passed to CloseUpFrames.
    return {"Room6",
            Join({
                Over(kRoom, {"BirdStatue", "TreeDoorCollider", "Mole1", "Bird1Image", "BirdArrow"}),
                {{kRoom, "CaveCollider", "CaveCollider", Around}},  // the whole cave mouth
                Over(kStatue, {"AnimalPanel"}),
                Over(kTreeDoor, {"DoorClose", "Honey"}),
                CloseUpFrames({kPanel}),
            }),
            {{kTreeDoor, "Honey/HoneyShine"}}};
}

// FenceCollider is one tap area for two pictures, so it is checked against Fence1 and Fence2 in
// turn. RedBall names a node in two templates: at the fence it is its own picture, while at the
// door it surrounds the picture Ball and is also the node that blinks.
RoomCases Room7() {
    constexpr const char* kRoom = "Prefabs/Room7/Room7";
    constexpr const char* kFence = "Prefabs/Room7/Detail_Fence";
    constexpr const char* kFrog = "Prefabs/Room7/Detail_Frog";
    constexpr const char* kDoor = "Prefabs/Room7/Detail_MushRoomDoor";
    constexpr const char* kDoorLock = "Prefabs/Room7/Detail_MushRoomDoorQuest";
    constexpr const char* kFlowerLock = "Prefabs/Room7/Detail_BigFlowerQuest";
    // The seed, the raccoon's lithograph and the second board each blink through a node with Shine
    // in its name; only the door's ball blinks on its hotspot itself. The raccoon's shine, like
    // the ball, is hotspot and sparkle at once.
    return {"Room7",
            Join({
                {
                    {kRoom, "FenceCollider", "Fence1", On},
                    {kRoom, "FenceCollider", "Fence2", On},
                    {kRoom, "Frog1", "Frog1", On},
                    {kRoom, "MushRoom", "MushRoom", On},
                    {kRoom, "Flower1", "Flower1", On},
                    {kRoom, "Bridge1", "Bridge1", On},
                    {kRoom, "FrogPond1", "FrogPond1", On},
                    {kRoom, "Seed", "Seed", Around},
                    {kRoom, "Raccoon1", "Raccoon1", On},
                    {kRoom, "RaccoonShine", "Lithograph", Around},
                    {kFence, "Board1", "Board1", On},
                    {kFence, "Board2", "Board2", On},
                    {kFence, "RedBall", "RedBall", On},
                    {kFrog, "Frog", "Frog", On},
                    {kDoor, "DoorClose", "DoorClose", On},
                    {kDoor, "RedBall", "Ball", Around},
                    {kDoorLock, "ButtonOK", "ButtonOK", On},
                    {kFlowerLock, "ButtonOK", "ButtonOK", On},
                },
                Over(kDoorLock, {"Panel1", "Panel2", "Panel3"}),
                // The flowers take taps on their petals too: rooms7_12_fair_look_test.cpp.
                CloseUpFrames({kFence, kFrog, kDoor, kDoorLock, kFlowerLock}),
            }),
            {{kRoom, "SeedShine"},
             {kRoom, "RaccoonShine"},
             {kFence, "Board2Shine"},
             {kDoor, "RedBall"}}};
}

// These rows pair each hotspot with its own picture. Which one lies on top where several overlap,
// such as Shadow over Arrow or Fense over Child, is the matter of room8_templates_test.cpp, so
// moving a node may call for a look at both files.
RoomCases Room8() {
    constexpr const char* kRoom = "Prefabs/Room8/Room8";
    constexpr const char* kMonument = "Prefabs/Room8/Detail_Monument";
    constexpr const char* kPrison = "Prefabs/Room8/Detail_Prison";
    constexpr const char* kLock = "Prefabs/Room8/Detail_PrisonQuest";
    constexpr const char* kMural = "Prefabs/Room8/Detail_Mural";
    constexpr const char* kStatue = "Prefabs/Room8/Detail_StatueFrogQuest";
    // The lock's panels count from 1 and the statue's keys from 0, so the statue has seven names
    // ending in Panel6. The mural has no hotspot rows and is listed only for its frame.
    return {
        "Room8",
        Join({
            {
                {kRoom, "Shadow", "Shadow", On},
                {kRoom, "Cage", "Cage", On},
                {kRoom, "Arrow", "Arrow", On},
                {kRoom, "Monument", "Monument", On},
                {kRoom, "PrisonCollider", "Prison1", On},
                {kRoom, "StatueFrog", "StatueFrog", On},
                {kMonument, "Ivy", "Ivy", On},
                {kMonument, "PanelCollider", "Stele", On},  // the lantern lights the whole face
                {kPrison, "Base", "Base", On},
                {kPrison, "LightBack", "LightBack", On},
                {kPrison, "Child", "Child", On},
                {kPrison, "Fense", "Fense", On},
                {kLock, "ButtonOK", "ButtonOK", On},
                {kStatue, "Medicine", "Medicine", On},
                {kStatue, "ButtonOK", "ButtonOK", On},
            },
            Over(kLock, {"Panel1", "Panel2", "Panel3", "Panel4"}),
            Over(kStatue, {"Panel0", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"}),
            CloseUpFrames({kMonument, kPrison, kLock, kMural, kStatue}),
        }),
        {{kRoom, "CageShine"}, {kPrison, "ChildShine"}, {kStatue, "MedicineShine"}}};
}

// The same name can mean different things by template: Barrel in the room is matched with the
// picture Ivy, but in the ivy's close-up with Barrel itself. HoleCollider must lie over both the
// empty Hole and the Tablet.
RoomCases Room10() {
    constexpr const char* kRoom = "Prefabs/Room10/Room10";
    constexpr const char* kDoor = "Prefabs/Room10/Detail_Door";
    constexpr const char* kIvy = "Prefabs/Room10/Detail_Ivy";
    constexpr const char* kBarrel = "Prefabs/Room10/Detail_BarrelQuest";
    constexpr const char* kPillar = "Prefabs/Room10/Detail_Pillar";
    // The pillar's panels are given by their path under StonePlate, the barrel's by bare name.
    return {"Room10",
            Join({
                {
                    {kRoom, "PillarCollider", "PillarCollider", On},
                    {kRoom, "Barrel", "Ivy", On},  // the bush the barrel sits in
                    {kRoom, "Mouse", "Mouse", On},
                    {kRoom, "MouseShine", "Spring", Around},
                    {kRoom, "Arrow", "Arrow", On},
                    {kDoor, "GearCollider", "Gear", On},
                    {kDoor, "SpringCollider", "Spring", On},
                    {kIvy, "Ivy", "Ivy", On},
                    {kIvy, "Barrel", "Barrel", On},
                    // The lock's plate, where the hole opens.
                    {kIvy, "BarrelCollider", "BarrelHole", On},
                    {kBarrel, "ButtonOK", "ButtonOK", On},
                    {kPillar, "HoleCollider", "Hole", On},
                    {kPillar, "HoleCollider", "Tablet", On},
                },
                Over(kBarrel, {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"}),
                Over(kPillar, {"StonePlate/Panel1", "StonePlate/Panel2", "StonePlate/Panel3",
                               "StonePlate/Panel4"}),
                CloseUpFrames({kDoor, kIvy, kBarrel, kPillar}),
            }),
            {{kRoom, "MouseShine"}, {kIvy, "BarrelHole/Shine"}}};
}

// TemplateTest brings Build and the checks, and WithParamInterface adds GetParam to a fixture that
// has no parameter of its own. Two tests over seven rooms make fourteen runs.
class RoomHotspotsTest : public TemplateTest, public ::testing::WithParamInterface<RoomCases> {};

TEST_P(RoomHotspotsTest, HotspotsTakeTapsOverTheirPictures) {
    ExpectHotspots(GetParam().hotspots);
}

TEST_P(RoomHotspotsTest, ThingsToTakeSparkle) {
    for (const Sparkle& c : GetParam().sparkles) {
        // Names the template and node in a failure, since one run goes through all the things to
        // take in a room.
        SCOPED_TRACE(std::string(c.resource) + " " + c.node);
        // Each thing gets a fresh copy of its template, even when two share one: Room7 is built
        // once for SeedShine and again for RaccoonShine.
        Node& root = Build(c.resource);
        // A fatal failure inside a helper only returns from that helper; the macro makes it end
        // this test too, instead of going on with the next thing.
        ASSERT_NO_FATAL_FAILURE(ExpectSparkles(root, c.node));
        // Removes the copy before the next one is built, so that the templates do not pile up in
        // the tree.
        root.Destroy();
    }
}

// A room is tested only if its function is called in this list; writing the function alone adds no
// test. The lambda replaces the default index with the room's name, giving for instance
// Rooms/RoomHotspotsTest.ThingsToTakeSparkle/Room8, which a filter can pick out.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomHotspotsTest,
                         ::testing::Values(Room3(), Room4(), Room5(), Room6(), Room7(), Room8(),
                                           Room10()),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace star::test
