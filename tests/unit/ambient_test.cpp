// Decorative loops: the drift and wrap of clouds and haze, the chameleon's wiggle and its own
// pause, the blinking sparkle, the raccoon dog's steam, and that nothing outlives its node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/template.h"
#include "game/ambient/ambient_random.h"
#include "game/ambient/chameleon_animation_controller.h"
#include "game/ambient/flashing_animation_controller.h"
#include "game/ambient/raccoon_dog_animation_controller.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

using game::AmbientRandom;
using game::ChameleonAnimationController;
using game::FlashingAnimationController;
using game::RaccoonDogAnimationController;

// Builds templates from JSON and steps the clock of animations started in the first frame.
class AmbientTest : public GameTest {
  protected:
    // GoogleTest builds a new fixture for each test, so each one starts from the same seed and
    // draws the same pauses, whatever ran before it.
    AmbientTest() { AmbientRandom::Seed(20240601); }

    // Text that does not parse counts as a failure here and gives null. ASSERT cannot be used in a
    // function that returns a value, so callers have to stop on null themselves.
    Node* Make(const std::string& json) {
        std::string error;
        auto parsed = TemplateLibrary::Parse(json, "test.json", engine.registry(), error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) return nullptr;
        return engine.templates().Instantiate(*parsed, nullptr, parsed->name);
    }

    // The first frame runs Start; animations built there first advance in the next frame.
    void StartAll() {
        engine.RunFrame();
        // Zero is the moment Start built the animations. RunTo measures from here, and frames run
        // by any other means afterwards are not counted in clock_.
        clock_ = 0;
    }
    // Runs one frame that brings the animations' clock to `t` seconds.
    void RunTo(double t) {
        // Times have to rise strictly, so the tables of moments below are kept in order. A failed
        // ASSERT leaves only this function, not the test that called it.
        ASSERT_GT(t, clock_);
        // The whole gap is one frame: going from w - 0.1 to w + 0.1 is a single step of 0.2 s that
        // crosses the end of the pause. The animations must land right after such leaps too.
        engine.RunFrame(t - clock_);
        clock_ = t;
    }

  private:
    double clock_ = 0;
};

// Degrees folded into (-180, 180].
float Angle(const Node& n) {
    // fmod keeps the sign of its input and stays within one turn, so a single correction is
    // enough: 355 becomes -5, and -355 becomes 5.
    float z = std::fmod(n.rotation().z, 360.0f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
}

// ---------------------------------------------------------------- cloud and haze

struct DriftCase {
    const char* name;
    std::string component;  // the component entry of the template
    float startX;
    int frames;
    float expectedX;
};

// The base already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DriftTest : public AmbientTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(DriftTest, MovesAFixedStepPerSixtiethAndWrapsOnTheLeft) {
    const DriftCase& c = GetParam();
    Node* n = Make(R"({ "name": "Drift", "pos": [)" + std::to_string(c.startX) +
                   R"(, 120, 3], "components": [ )" + c.component + " ] }");
    ASSERT_NE(n, nullptr);
    n->SetPosition({c.startX, 120, 3});  // exact float, not the decimal text
    // These components move in the very first frame, so there is no start frame to leave out:
    // three frames of cloud give -0.3.
    Frames(c.frames);
    EXPECT_NEAR(n->position().x, c.expectedX, 1e-3f);
    // Exact comparison is right here, as the drift must leave y and z untouched rather than write
    // back a rounded value.
    EXPECT_EQ(n->position().y, 120);
    EXPECT_EQ(n->position().z, 3);
}

const char* const kCloud = R"({ "type": "CloudAnimationController" })";
std::string Haze(float speed) {
    return R"({ "type": "HazeAnimationController", "moveSpeed": )" + std::to_string(speed) + " }";
}

// The edge is tested before the step, and strictly. A cloud at -400 is not yet past it and moves
// to -400.1; the next frame finds it past and sets it to 400 without a step. From -400.05 the
// three frames give 400, 399.9 and 399.8. Haze does the same at 650 but has no edge on the right:
// 640 + 100 * 5 = 1140.
INSTANTIATE_TEST_SUITE_P(
    Ambient, DriftTest,
    ::testing::Values(DriftCase{"CloudDriftsLeft", kCloud, 0, 3, -0.3f},
                      DriftCase{"CloudJustPastTheEdgeJumpsWithoutDrifting", kCloud, -400.05f, 1,
                                400},
                      DriftCase{"CloudAtTheEdgeStillMovesFirst", kCloud, -400, 1, -400.1f},
                      DriftCase{"CloudAtTheEdgeJumpsTheFrameAfter", kCloud, -400, 2, 400},
                      DriftCase{"CloudDriftsOnAfterItsJump", kCloud, -400.05f, 3, 399.8f},
                      DriftCase{"HazeWithNoSpeedStandsStill", Haze(0), 12, 120, 12},
                      DriftCase{"HazeMovingRightNeverWraps", Haze(5), 640, 100, 1140},
                      DriftCase{"HazeMovingLeftDrifts", Haze(-3), -600, 4, -612},
                      DriftCase{"HazeAtTheEdgeStillMovesFirst", Haze(-3), -650, 1, -653},
                      DriftCase{"HazePastTheEdgeJumpsToTheRight", Haze(-3), -650, 2, 650},
                      DriftCase{"HazeJumpsEvenWhenStill", Haze(0), -651, 1, 650}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmbientTest, DriftsTheSameDistanceAtAnyFrameRate) {
    // A second of drift at 60, 30 and 7 frames a second (the window's loop when nothing is
    // touched), and one uneven second: a step of 0.1 per 1/60 s is 6 units either way.
    const std::vector<std::vector<double>> seconds = {std::vector<double>(60, 1.0 / 60),
                                                      std::vector<double>(30, 1.0 / 30),
                                                      std::vector<double>(7, 1.0 / 7),
                                                      {0.1, 0.0166, 0.3, 0.0834, 0.5}};
    // Each list adds up to one second, the uneven one as 0.1 + 0.0166 + 0.3 + 0.0834 + 0.5.
    for (const auto& steps : seconds) {
        SCOPED_TRACE(std::to_string(steps.size()) + " frames");
        Node* cloud = Make(R"({ "name": "Cloud", "components": [ { "type":
            "CloudAnimationController" } ] })");
        Node* haze = Make(R"({ "name": "Haze", "components": [ { "type":
            "HazeAnimationController", "moveSpeed": -2 } ] })");
        ASSERT_TRUE(cloud && haze);
        for (const double dt : steps) engine.RunFrame(dt);
        EXPECT_NEAR(cloud->position().x, -6, 1e-3f);
        // Haze covers -2 * 60 = -120 in the second, twenty times the cloud's way, so rounding in
        // the float position gets a wider tolerance.
        EXPECT_NEAR(haze->position().x, -120, 1e-2f);
        cloud->Destroy();
        haze->Destroy();
        // Destroyed nodes leave during a frame, so one is run before the next pair is made.
        Frames(1);
    }
}

// ---------------------------------------------------------------- chameleon

TEST_F(AmbientTest, ChameleonWigglesAfterItsPauseInEveryLoop) {
    Node* n = Make(R"({ "name": "Chameleon",
        "components": [ { "type": "ChameleonAnimationController" } ] })");
    ASSERT_NE(n, nullptr);
    StartAll();
    auto* c = n->Get<ChameleonAnimationController>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->TF, n->ref());
    const double w = c->waitTime;
    // The loop is the pause plus eight turns of 0.2 s.
    const double loop = w + 1.6;
    EXPECT_NEAR(c->wiggle.Duration(), loop, 1e-4);

    // Eight 0.2 s turns, right, back, left, back, twice; out-quad, so half-way is 3/4 there.
    struct Moment {
        double t;
        float angle;
    };
    // Out-quad leaves a quarter of the way at half time: w + 0.1 is 5 * 0.75 = 3.75 going out, and
    // w + 0.3 is 5 * 0.25 = 1.25 coming back. The rows past the first loop use the same w, so the
    // pause must be drawn once and repeated, not drawn anew per loop.
    const Moment moments[] = {
        {w - 0.1, 0},        {w + 0.1, 3.75f},     {w + 0.2, 5},  {w + 0.3, 1.25f},
        {w + 0.4, 0},        {w + 0.6, -5},        {w + 0.8, 0},  {w + 1.0, 5},
        {w + 1.2, 0},        {w + 1.4, -5},        {loop, 0},     {loop + w - 0.1, 0},
        {loop + w + 0.2, 5}, {loop + w + 0.6, -5}, {2 * loop, 0}, {2 * loop + w + 0.2, 5},
    };
    for (const Moment& m : moments) {
        RunTo(m.t);
        EXPECT_NEAR(Angle(*n), m.angle, 1e-3f) << "at " << m.t - w << " s after the pause";
    }
}

TEST_F(AmbientTest, ChameleonsWiggleOutOfStep) {
    Node* room = Make(R"({ "name": "Room", "children": [
        { "name": "ChameleonA", "components": [ { "type": "ChameleonAnimationController" } ] },
        { "name": "ChameleonB", "components": [ { "type": "ChameleonAnimationController" } ] } ] })");
    ASSERT_NE(room, nullptr);
    StartAll();
    Node* a = room->Find("ChameleonA");
    Node* b = room->Find("ChameleonB");
    const float wa = a->Get<ChameleonAnimationController>()->waitTime;
    const float wb = b->Get<ChameleonAnimationController>()->waitTime;
    for (float w : {wa, wb}) {
        EXPECT_GE(w, 2.0f);
        EXPECT_LE(w, 5.0f);
    }
    // With equal pauses there would be no earlier and later one, and the comparison below would
    // mean nothing.
    ASSERT_NE(wa, wb);
    // When the earlier one has finished its first turn, the later one is not there yet.
    Node* early = wa < wb ? a : b;
    Node* late = wa < wb ? b : a;
    RunTo(std::min(wa, wb) + 0.2);
    EXPECT_NEAR(Angle(*early), 5, 1e-3f);
    // The later one has 5 * (1 - r * r) degrees, where r is the share of its first turn still to
    // come. Staying below 4.99 takes pauses about 9 ms apart or more, which the fixed seed settles
    // for good.
    EXPECT_LT(Angle(*late), 4.99f);
}

TEST_F(AmbientTest, PausesStayInRangeAndARebuiltRoomDrawsNewOnes) {
    const std::string json = R"({ "name": "Room", "children": [
        { "name": "Chameleon", "components": [ { "type": "ChameleonAnimationController" } ] },
        { "name": "RaccoonDog", "components": [ { "type": "RaccoonDogAnimationController" } ] },
        { "name": "Steam1" }, { "name": "Steam2" } ] })";
    std::vector<float> chameleon, steam;
    for (int build = 0; build < 40; ++build) {
        Node* room = Make(json);
        ASSERT_NE(room, nullptr);
        // One frame runs Start, after which the pauses can be read.
        Frames(1);
        chameleon.push_back(room->Find("Chameleon")->Get<ChameleonAnimationController>()->waitTime);
        steam.push_back(room->Find("RaccoonDog")->Get<RaccoonDogAnimationController>()->waitTime);
        room->Destroy();
        // The old room has to be gone before the next is built, since the raccoon dog also finds
        // puffs outside its own room and both builds use the same names.
        Frames(1);
    }
    for (float w : chameleon) {
        EXPECT_GE(w, 2.0f);
        EXPECT_LE(w, 5.0f);
    }
    for (float w : steam) {
        EXPECT_GE(w, 2.0f);
        EXPECT_LE(w, 4.0f);
    }
    EXPECT_NE(chameleon[0], chameleon[1]);
    EXPECT_NE(steam[0], steam[1]);
    // Spread over the range, not stuck at one end.
    EXPECT_LT(*std::min_element(chameleon.begin(), chameleon.end()), 2.75f);
    // The limits mark the outer quarters of each range: 2.75 and 4.25 for 2 to 5, 2.5 and 3.5 for
    // 2 to 4. Forty even draws would all miss a given quarter about once in 100,000 tries, and the
    // seed makes the outcome repeatable.
    EXPECT_GT(*std::max_element(chameleon.begin(), chameleon.end()), 4.25f);
    EXPECT_LT(*std::min_element(steam.begin(), steam.end()), 2.5f);
    EXPECT_GT(*std::max_element(steam.begin(), steam.end()), 3.5f);
}

// ---------------------------------------------------------------- flashing

TEST_F(AmbientTest, SparkleFadesOutAndInAfterEachPause) {
    Node* n = Make(R"({ "name": "Shine",
        "components": [ { "type": "FlashingAnimationController",
                          "waitTime": 0.6, "flashTime": 0.4 } ] })");
    ASSERT_NE(n, nullptr);
    StartAll();
    auto* f = n->Get<FlashingAnimationController>();
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->waitTime, 0.6f);
    EXPECT_FLOAT_EQ(f->flashTime, 0.4f);
    EXPECT_EQ(f->flashSR, n->ref());
    // Pause, fade out, pause, fade in: 0.6 + 0.4 + 0.6 + 0.4 = 2 s.
    EXPECT_NEAR(f->blink.Duration(), 2.0, 1e-4);

    struct Moment {
        double t;
        float alpha;
    };
    // The fades are out-quad as well: 0.8 is half-way through fading out, 1 - 0.75 = 0.25, and 1.8
    // half-way through fading in, 0.75. At 1.3 the second pause holds it invisible, and from 2.0
    // the loop repeats.
    const Moment moments[] = {
        {0.3, 1}, {0.8, 0.25f}, {1.0, 0},     {1.3, 0}, {1.8, 0.75f},
        {2.0, 1}, {2.3, 1},     {2.8, 0.25f}, {3.0, 0}, {4.0, 1},
    };
    for (const Moment& m : moments) {
        RunTo(m.t);
        EXPECT_NEAR(n->color().a, m.alpha, 1e-3f) << "at " << m.t << " s";
    }
    EXPECT_EQ(n->color().r, 1);  // only the opacity blinks
}

TEST_F(AmbientTest, HiddenSparkleStartsBlinkingWhenShown) {
    Node* n = Make(R"({ "name": "Shine", "active": false,
        "components": [ { "type": "FlashingAnimationController",
                          "waitTime": 0.5, "flashTime": 0.5 } ] })");
    ASSERT_NE(n, nullptr);
    Frames(120);
    // Two seconds have passed, yet no animation exists: Start waits until the node is active.
    EXPECT_EQ(engine.tweens().CountOf(n->ref()), 0u);
    n->SetActive(true);
    // The clock starts at the first frame in which the node is shown, so 1.0 is the end of the
    // first fade, 0.5 + 0.5, with the hidden time left out.
    StartAll();
    RunTo(1.0);
    EXPECT_NEAR(n->color().a, 0, 1e-3f);
}

// ---------------------------------------------------------------- raccoon dog

TEST_F(AmbientTest, SteamPulsesInFourStepsAfterThePause) {
    // The steam lies elsewhere on the screen than the raccoon dog.
    Node* room = Make(R"({ "name": "Room3", "children": [
        { "name": "RaccoonDog", "components": [ { "type": "RaccoonDogAnimationController" } ] } ] })");
    Node* other = Make(R"({ "name": "Overlay", "children": [
        { "name": "Steam1", "pos": [-210, -320, -12], "scale": [100, 100, 1] },
        { "name": "Steam2", "pos": [-90, -320, -12], "scale": [100, 100, 1] } ] })");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(other, nullptr);
    Node* s1 = other->Find("Steam1");
    Node* s2 = other->Find("Steam2");
    StartAll();
    auto* r = room->Find("RaccoonDog")->Get<RaccoonDogAnimationController>();
    ASSERT_NE(r, nullptr);
    // The puffs are found by name in another tree, not among the raccoon dog's siblings.
    EXPECT_EQ(r->steam1TF, s1->ref());
    EXPECT_EQ(r->steam2TF, s2->ref());
    const double w = r->waitTime;
    const double loop = w + 0.8;
    EXPECT_NEAR(r->puff.Duration(), loop, 1e-4);

    using Pose = RaccoonDogAnimationController::Pose;
    // A pose holds the place of each puff and one scale that both share. The puffs do not move in
    // parallel: towards big, the first goes 10 to the right and the second 5 to the left.
    const Pose start{{-210, -320, -12}, {-90, -320, -12}, {100, 100, 1}};
    const Pose big{{-200, -325, -12}, {-95, -325, -12}, {130, 130, 1}};
    const Pose small{{-194, -330, -12}, {-100, -330, -12}, {120, 120, 1}};
    // Half-way through steps 2 and 4 (out-quad): 3/4 of the way from big to small.
    const Pose between{{-195.5f, -328.75f, -12}, {-98.75f, -328.75f, -12}, {122.5f, 122.5f, 1}};
    struct Moment {
        double t;
        Pose pose;
    };
    // The steps go start to big, big to small, small to big and big to small, so half-way through
    // the second x is -200 + 0.75 * 6 = -195.5. The fourth ends on small, and the next loop jumps
    // back to start instead of going on from there.
    const Moment moments[] = {
        {w - 0.05, start},
        {w + 0.2, big},
        {w + 0.3, between},
        {w + 0.4, small},
        {w + 0.6, big},
        {w + 0.7, between},
        // The next loop starts over from the puffs' first pose, pause included.
        {loop + w - 0.05, start},
        {loop + w + 0.2, big},
        {loop + w + 0.7, between},
    };
    auto near = [](Vec3 a, Vec3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f &&
               std::abs(a.z - b.z) < 1e-3f;
    };
    for (const Moment& m : moments) {
        RunTo(m.t);
        const std::string at = "at " + std::to_string(m.t - w) + " s after the pause";
        EXPECT_TRUE(near(s1->position(), m.pose.steam1)) << at;
        EXPECT_TRUE(near(s2->position(), m.pose.steam2)) << at;
        EXPECT_TRUE(near(s1->scale(), m.pose.scale)) << at;
        EXPECT_TRUE(near(s2->scale(), m.pose.scale)) << at;
    }
}

TEST_F(AmbientTest, SteamWithoutItsPuffsSaysSoAndStaysStill) {
    // The capture has to exist before the room starts, or the message would be missed.
    LogCapture logs;
    Node* room = Make(R"({ "name": "Room3", "children": [
        { "name": "RaccoonDog", "components": [ { "type": "RaccoonDogAnimationController" } ] },
        { "name": "Steam1", "pos": [5, 6, 0] } ] })");
    ASSERT_NE(room, nullptr);
    // 400 frames are over 6 s, longer than the longest pause and puff together, 4.8 s.
    Frames(400);
    EXPECT_TRUE(logs.Contains("Steam2"));
    // With one puff missing no animation is built at all, so the puff that is there does not pulse
    // alone.
    EXPECT_EQ(engine.tweens().Count(), 0u);
    EXPECT_EQ(room->Find("Steam1")->position(), (Vec3{5, 6, 0}));
}

// ---------------------------------------------------------------- lifetime

struct RemovalCase {
    const char* name;
    const char* removed;  // the node taken away mid-animation
    size_t loopsLeft;     // of the three looping animations
    const char* stays;    // a node that was animated with it and must now stand still
};

class RemovalTest : public AmbientTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, RemovingANodeEndsItsLoop) {
    const RemovalCase& c = GetParam();
    Node* room = Make(R"({ "name": "Room", "children": [
        { "name": "Chameleon", "components": [ { "type": "ChameleonAnimationController" } ] },
        { "name": "Shine", "components": [ { "type": "FlashingAnimationController",
                                             "waitTime": 0.1, "flashTime": 0.3 } ] },
        { "name": "Cloud", "components": [ { "type": "CloudAnimationController" } ] },
        { "name": "Haze", "components": [ { "type": "HazeAnimationController", "moveSpeed": -1 } ] },
        { "name": "RaccoonDog", "components": [ { "type": "RaccoonDogAnimationController" } ] },
        { "name": "Steam1" }, { "name": "Steam2" } ] })");
    ASSERT_NE(room, nullptr);
    StartAll();
    // 5.1 s lies beyond the longest pause a chameleon can draw, 5 s, so each of the three loops
    // has begun to move its node.
    RunTo(5.1);  // the chameleon mid-wiggle, the others somewhere in their loops
    // The chameleon, the sparkle and the steam count one each, both puffs sharing one loop. Cloud
    // and haze move without the tween system and add nothing.
    EXPECT_EQ(engine.tweens().Count(), 3u);

    // A NodeRef turns false once its node is gone, which a plain pointer could not show.
    NodeRef gone = std::string(c.removed) == "Room" ? room : room->Find(c.removed);
    ASSERT_TRUE(gone);
    gone->Destroy();
    Frames(1);
    EXPECT_FALSE(gone);
    // The steam loop ends with its raccoon dog or with either puff, because one sequence drives
    // them all.
    EXPECT_EQ(engine.tweens().Count(), c.loopsLeft);

    // When the whole room was removed, room points to a destroyed node; that case names no node to
    // check and has to leave here.
    if (!c.stays) return;
    Node* still = room->Find(c.stays);
    const Vec3 pos = still->position();
    const Vec3 scale = still->scale();
    // Ten seconds against at most 6.6 for the chameleon's loop. The remaining puff must keep the
    // exact pose it had when the loop ended, neither moving on nor snapping back.
    Frames(600);  // longer than any loop
    EXPECT_EQ(still->position(), pos);
    EXPECT_EQ(still->scale(), scale);
}

// In the raccoon dog's case both puffs survive and only their driver goes; in the one-puff case
// the driver survives. Either way two loops remain and Steam2 stands still.
INSTANTIATE_TEST_SUITE_P(Ambient, RemovalTest,
                         ::testing::Values(RemovalCase{"Chameleon", "Chameleon", 2, nullptr},
                                           RemovalCase{"Sparkle", "Shine", 2, nullptr},
                                           RemovalCase{"RaccoonDog", "RaccoonDog", 2, "Steam2"},
                                           RemovalCase{"OnePuff", "Steam1", 2, "Steam2"},
                                           RemovalCase{"WholeRoom", "Room", 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace star::test
