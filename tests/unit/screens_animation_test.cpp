// Template animations: tracks, start values, loops, events that reach scripts, and what bad
// template values do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/template.h"
#include "game/screens/animation_clip.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

using game::AnimationClip;

// Records which event arrived in which frame.
class Probe : public Component {
  public:
    // The vector keeps arrival order, so two events of the same frame can still be told apart; the
    // frame number beside the name lets a test check the timing as well.
    std::vector<std::pair<std::string, uint64_t>> calls;
    void A() { calls.emplace_back("A", engine().frame()); }
    void B() { calls.emplace_back("B", engine().frame()); }
    // Destroys the node the probe sits on from inside an event call, so a clip on the same node
    // loses its own node while it is running its events.
    void Remove() { node().Destroy(); }
};

class AnimationTest : public GameTest {
  protected:
    // The names given here are what the templates refer to: "Probe" as a component type and
    // "Probe.A" as an event. They have to be registered before Make, because the parser is handed
    // this registry.
    AnimationTest() {
        engine.registry()
            .Register<Probe>("Probe")
            .Method("A", &Probe::A)
            .Method("B", &Probe::B)
            .Method("Remove", &Probe::Remove);
    }
    // Parses the text and creates it as a root, with no parent. A parse error is recorded with the
    // parser's message and gives nullptr; ASSERT_* cannot be used here because the function
    // returns a value, so callers check the pointer themselves.
    Node* Make(std::string_view json) {
        std::string error;
        auto parsed = TemplateLibrary::Parse(json, "test.json", engine.registry(), error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) return nullptr;
        return engine.templates().Instantiate(*parsed, nullptr, parsed->name);
    }
};

TEST_F(AnimationTest, EventsReachTheirReceiverInTimeOrder) {
    // The two lists pair up by index and are deliberately unsorted: B at 0.5, A at 0.1, A at 0.5.
    // Sorted by time this gives A, B, A, where the last two keep their list order.
    Node* root = Make(R"({ "name": "Root", "components": [ { "type": "Probe" } ],
        "children": [ { "name": "Anim", "components": [ { "type": "AnimationClip",
            "eventTimes": [0.5, 0.1, 0.5], "events": ["Probe.B", "Probe.A", "Probe.A"] } ] } ] })");
    ASSERT_NE(root, nullptr);
    const uint64_t made = engine.frame();
    Frames(40);
    const auto& calls = root->Get<Probe>()->calls;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "A");
    EXPECT_EQ(calls[1].first, "B");  // same moment: the order of the list
    EXPECT_EQ(calls[2].first, "A");
    // First advanced in the frame after it was made; then an event runs in the first frame
    // that reaches its time (0.1 s = 6 frames, 0.5 s = 30 frames at 60 fps).
    EXPECT_EQ(calls[0].second, made + 1 + 5);
    // The advance in frame made + 1 is already the first of the thirty, so the thirtieth comes 29
    // frames later.
    EXPECT_EQ(calls[1].second, made + 1 + 29);
    EXPECT_EQ(calls[2].second, calls[1].second);
}

TEST_F(AnimationTest, StartValuesShowAtOnceAndTracksEndOnTheirTargets) {
    // The relative track adds its values to the node's own position: 300 + 500 puts y at 800 to
    // begin with, and the target offset of 0 brings it back to 300. Its start value shows during
    // the 0.2 s delay too.
    Node* root = Make(R"({ "name": "Logo", "pos": [10, 300, 0], "components": [
        { "type": "AnimationClip" },
        { "type": "AnimationTrack", "property": "position", "relative": true, "from": [0, 500],
          "to": [0, 0], "start": 0.2, "duration": 0.5 },
        { "type": "AnimationTrack", "property": "scale", "from": [0, 0], "to": [2, 2], "duration": 0.5 },
        { "type": "AnimationTrack", "property": "alpha", "from": [0], "to": [1], "duration": 0.5 } ],
      "children": [ { "name": "Badge", "components": [
        { "type": "AnimationTrack", "property": "active", "from": [0], "to": [1], "start": 0.6 } ] } ] })");
    ASSERT_NE(root, nullptr);
    Node* badge = root->Find("Badge");
    // Before any frame is drawn.
    EXPECT_EQ(root->position(), (Vec3{10, 800, 0}));
    // The track gives two values, so z keeps its 1.
    EXPECT_EQ(root->scale(), (Vec3{0, 0, 1}));
    EXPECT_EQ(root->color().a, 0);
    EXPECT_FALSE(badge->activeSelf());
    // The position track is 0.2 s into its 0.5 s here and still above its target, while the
    // badge's track waits for 0.6 s.
    Wait(0.4);
    EXPECT_GT(root->position().y, 300);
    EXPECT_FALSE(badge->activeSelf());
    // Now at 0.9 s, past the last end of the position track (0.2 + 0.5 = 0.7 s) and past the
    // badge's start. The badge has no clip of its own: the clip on the root runs its track, which
    // is how an inactive node can be switched on.
    Wait(0.5);
    EXPECT_EQ(root->position(), (Vec3{10, 300, 0}));
    EXPECT_EQ(root->scale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(root->color().a, 1);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(root->Get<AnimationClip>()->IsPlaying());
}

TEST_F(AnimationTest, ALoopingTrackJumpsToItsStartValueWhenItsTurnComes) {
    // A cloud drifts off to the right, comes back in from the left, and loops.
    Node* cloud = Make(R"({ "name": "Cloud", "components": [
        { "type": "AnimationClip", "loops": -1 },
        { "type": "AnimationTrack", "property": "position", "to": [100, 0], "duration": 1, "ease": "Linear" },
        { "type": "AnimationTrack", "property": "position", "from": [-100, 0], "to": [0, 0],
          "start": 1, "duration": 1, "ease": "Linear" } ] })");
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->position().x, 0);  // the later track's start value does not show first
    // At 60 fps, 30 frames are half of the first track's second, and linear ease puts x halfway
    // from 0 to 100.
    Frames(30);                         // made outside a frame: it advances from the first frame on
    EXPECT_NEAR(cloud->position().x, 50, 0.5);
    // 61 frames are one frame into the second track: x has jumped from 100 to -100 and moved on by
    // 100/60, to about -98.
    Frames(31);
    EXPECT_LT(cloud->position().x, -90);
    // At 121 frames the 2 s pass is over and the next has just begun near 0. The tolerance of 4
    // leaves room for a step or two of about 1.7 per frame.
    Frames(60);
    EXPECT_NEAR(cloud->position().x, 0, 4);
    Frames(30);
    EXPECT_NEAR(cloud->position().x, 50, 4);  // the second pass
}

TEST_F(AnimationTest, ANearerClipOfTheSameNameKeepsItsOwnTracks) {
    // The %s is filled in by snprintf below, so no other percent sign may appear in this text.
    // Neither clip plays, since the test compares lengths alone.
    const char* json = R"({ "name": "Outer", "components": [
        { "type": "AnimationClip", "playOnEnable": false },
        { "type": "AnimationTrack", "property": "scale", "to": [1, 1], "duration": 1 } ],
      "children": [ { "name": "Inner", "components": [
        { "type": "AnimationClip", "clip": "%s", "playOnEnable": false },
        { "type": "AnimationTrack", "property": "scale", "to": [1, 1], "duration": 3 } ] } ] })";
    // When the inner clip is called "Other", the 3 s track beside it counts for the outer clip,
    // whose length becomes 3; otherwise the outer clip has just its own track of 1 s.
    const struct {
        const char* innerName;
        float outerLength;
    } cases[] = {{"", 1}, {"Other", 3}};
    for (const auto& c : cases) {
        char text[1024];
        // A text longer than the buffer would be cut off rather than overrun it, and the broken
        // JSON would then show up as a parse error in Make.
        std::snprintf(text, sizeof text, json, c.innerName);
        Node* outer = Make(text);
        ASSERT_NE(outer, nullptr);
        EXPECT_EQ(outer->Get<AnimationClip>()->Length(), c.outerLength)
            << '"' << c.innerName << '"';
        // The tree is removed and a frame run before the next case creates nodes of the same
        // names.
        outer->Destroy();
        Frames(1);
    }
}

TEST_F(AnimationTest, DeactivatingStopsItAndShowingAgainReplaysIt) {
    Node* root = Make(R"({ "name": "Root", "components": [ { "type": "Probe" } ],
        "children": [ { "name": "Anim", "components": [ { "type": "AnimationClip",
            "eventTimes": [0.5], "events": ["Probe.A"] } ] } ] })");
    Node* anim = root->Find("Anim");
    Wait(0.25);
    anim->SetActive(false);
    // 0.75 s have passed since the start, so an event at 0.5 s would have run had the clip kept
    // counting while inactive.
    Wait(0.5);
    EXPECT_TRUE(root->Get<Probe>()->calls.empty());
    anim->SetActive(true);
    Wait(0.6);
    EXPECT_EQ(root->Get<Probe>()->calls.size(), 1u);
}

TEST_F(AnimationTest, AnEventThatRemovesTheAnimationEndsItQuietly) {
    // The first event destroys the node that holds the probe, the clip and the track. The second
    // event is due at the same moment and the third later, so the clip has to drop both.
    Node* root = Make(R"({ "name": "Root", "components": [ { "type": "Probe" },
        { "type": "AnimationClip", "eventTimes": [0.1, 0.1, 0.3], "events": ["Probe.Remove", "Probe.A", "Probe.B"] },
        { "type": "AnimationTrack", "property": "position", "to": [50, 0], "duration": 1 } ] })");
    // A plain pointer would dangle once the event has run; the reference can still be asked
    // whether the node exists.
    const NodeRef ref = root;
    Wait(0.5);
    EXPECT_FALSE(ref.get());
    // The position track lasts 1 s and would still be running at 0.5 s, so a count of zero shows
    // that its tween went with the node.
    EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(AnimationTest, BadValuesAreLoggedWithTheNodeAndTheRestStillPlays) {
    // Capturing has to begin before Make, as the messages are checked before a single frame has
    // run.
    LogCapture log;
    Node* root = Make(R"({ "name": "Root", "components": [ { "type": "Probe" },
        { "type": "AnimationClip", "eventTimes": [0.1, 0.2], "events": ["Probe.Missing", "Probe.A", "Probe.B"] },
        { "type": "AnimationTrack", "property": "wobble", "to": [1] },
        { "type": "AnimationTrack", "property": "scale", "to": [1] },
        { "type": "AnimationTrack", "property": "alpha", "to": [0], "ease": "Bouncy" },
        { "type": "AnimationTrack", "property": "position", "to": [40, 0], "duration": 0.1 } ] })");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Contains("unknown property \"wobble\""));
    EXPECT_TRUE(log.Contains("\"to\" of scale needs 2 or 3 values"));
    EXPECT_TRUE(log.Contains("unknown ease \"Bouncy\""));
    EXPECT_TRUE(log.Contains("Probe.Missing"));
    EXPECT_TRUE(log.Contains("3 events but 2 event times"));
    EXPECT_TRUE(log.Contains("animation track on Root"));
    Wait(0.5);
    EXPECT_EQ(root->position().x, 40);
    // The track with the unknown ease is left out rather than played with another one, so alpha
    // stays at 1 instead of heading for 0.
    EXPECT_EQ(root->color().a, 1);
    // The missing method at 0.1 s does not keep the event at 0.2 s from running.
    ASSERT_EQ(root->Get<Probe>()->calls.size(), 1u);  // A; B has no time
    EXPECT_EQ(root->Get<Probe>()->calls[0].first, "A");
}

}  // namespace
}  // namespace star::test
