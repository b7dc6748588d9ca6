// Tween service: property tweens, delays, loops, sequence timing, exact carry-over of long
// steps, kills, removed nodes and callbacks that change the service while it advances.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"

namespace star {
namespace {

// Drives the tween service by hand: a test makes nodes, starts tweens or sequences, passes time
// with Advance, and compares node values, the callback log and the state of the handles. Most
// tests bypass the frame loop so that they choose the exact step; the last one uses RunFrame to
// check the order within a frame. Tween and Sequence are handles, and their chained settings are
// made before the first Advance. Appending a tween to a sequence hands it over, and the sequence
// plays it from then on.
constexpr float kTol = 1e-4f;

class TweenTest : public ::testing::Test {
  protected:
    Node& Make(const char* name) { return engine.tree().Create(name); }

    // Advances in equal steps until `seconds` have passed.
    void Run(double seconds, float step = 0.25f) {
        // The small margin keeps rounding in the sum from adding one step too many. Time passes in
        // whole steps, so 0.3 s with the default step would really advance 0.5 s; callers use
        // multiples of the step.
        for (double t = 0; t + 1e-9 < seconds; t += step) tweens.Advance(step);
    }

    // A callback that appends `what` to the log.
    std::function<void()> Note(std::string what) {
        // The text is copied into the callback because it runs long after this call has returned.
        return [this, what] { log.push_back(what); };
    }

    // Declared before `tweens`, which is bound to the service inside it.
    Engine engine;
    TweenService& tweens = engine.tweens();
    std::vector<std::string> log;
};

// ---------------------------------------------------------------- single tweens

TEST_F(TweenTest, EachPropertyRunsFromItsStartValueToTheTarget) {
    struct Case {
        const char* name;
        // Starts a tween of one second, so the two steps of 0.5 below land on the middle and the
        // end.
        std::function<Tween(TweenService&, Node&)> make;
        std::function<std::vector<float>(const Node&)> read;
        // Expected values in the order `read` returns them, at 0.5 s and at 1 s.
        std::vector<float> half, end;
    };
    // Lives outside the node tree; the "Float" case reaches it through a getter and a setter.
    float volume = 0.2f;
    const std::vector<Case> cases{
        {"Move",
         [](TweenService& s, Node& n) {
             // From the start (10, 10, 4) set below, half way is (15, -15, 6).
             return s.Move(&n, {20, -40, 8}, 1);
         },
         [](const Node& n) {
             return std::vector{n.position().x, n.position().y, n.position().z};
         },
         {15, -15, 6},
         {20, -40, 8}},
        {"MoveX keeps y and z",
         [](TweenService& s, Node& n) { return s.MoveX(&n, 30, 1); },
         [](const Node& n) {
             return std::vector{n.position().x, n.position().y, n.position().z};
         },
         {20, 10, 4},
         {30, 10, 4}},
        {"MoveY",
         [](TweenService& s, Node& n) { return s.MoveY(&n, 0, 1); },
         [](const Node& n) {
             return std::vector{n.position().x, n.position().y};
         },
         {10, 5},
         {10, 0}},
        {"MoveZ",
         [](TweenService& s, Node& n) { return s.MoveZ(&n, -12, 1); },
         [](const Node& n) { return std::vector{n.position().z}; },
         {-4},
         {-12}},
        {"Rotate",
         [](TweenService& s, Node& n) {
             return s.Rotate(&n, {0, 0, -15}, 1);
         },
         [](const Node& n) { return std::vector{n.rotation().z}; },
         {-7.5f},
         {-15}},
        {"Scale",
         [](TweenService& s, Node& n) {
             // A new node has scale 1, so half way to 120 is (1 + 120) / 2 = 60.5, while z stays
             // at 1.
             return s.Scale(&n, {120, 120, 1}, 1);
         },
         [](const Node& n) {
             return std::vector{n.scale().x, n.scale().y, n.scale().z};
         },
         {60.5f, 60.5f, 1},
         {120, 120, 1}},
        {"Tint",
         [](TweenService& s, Node& n) {
             // The node starts out white and opaque, so green is half way from 1 to 0.5, which is
             // 0.75, and blue does not move.
             return s.Tint(&n, {0, 0.5f, 1, 0}, 1);
         },
         [](const Node& n) {
             const Color c = n.color();
             return std::vector{c.r, c.g, c.b, c.a};
         },
         {0.5f, 0.75f, 1, 0.5f},
         {0, 0.5f, 1, 0}},
        {"Fade keeps rgb",
         [](TweenService& s, Node& n) { return s.Fade(&n, 0, 1); },
         [](const Node& n) {
             const Color c = n.color();
             return std::vector{c.r, c.a};
         },
         {1, 0.5f},
         {1, 0}},
        {"Float",
         [&volume](TweenService& s, Node& n) {
             // Half way from 0.2 to 1 is 0.6.
             return s.Float(
                 &n, [&volume] { return volume; }, [&volume](float v) { volume = v; }, 1.f, 1);
         },
         [&volume](const Node&) { return std::vector{volume}; },
         {0.6f},
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        volume = 0.2f;
        Node& n = Make(c.name);
        // None of the coordinates is zero, so a single-axis move that reset the other axes would
        // be noticed.
        n.SetPosition({10, 10, 4});
        // The default ease would be at three quarters of the way at half time; linear keeps the
        // expected numbers simple.
        Tween t = c.make(tweens, n).SetEase(Ease::Linear);
        tweens.Advance(0.5f);
        const auto half = c.read(n);
        for (size_t i = 0; i < c.half.size(); ++i) EXPECT_NEAR(half[i], c.half[i], kTol) << i;
        tweens.Advance(0.5f);
        // Compared without tolerance: the last step has to store the target itself, not an
        // interpolated value close to it.
        EXPECT_EQ(c.read(n), c.end);  // exactly the target
        EXPECT_FALSE(t.IsActive());
    }
}

// Each axis turns by the difference brought into the range above -180 up to and including 180
// degrees. From -135 to -90 that is +45, with -112.5 half way; from 0 to 720 nothing is left to
// turn.
TEST_F(TweenTest, RotationTakesTheShortestWayAndLandsOnTheTarget) {
    struct Case {
        float from, to, half;
    };
    const Case cases[]{
        {350, 10, 360},                          // +20 through 0, not -340
        {10, 350, 0},                            // -20
        {-135, -90, -112.5f}, {170, -170, 180},  // +20 across the half turn
        {0, 180, 90},                            // a half turn goes the positive way
        {0, 720, 0},                             // already there: no spin
        {45, 45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node& n = Make("Dial");
        // All three axes get the same angles, so each must find its short way by itself.
        n.SetRotation({c.from, c.from, c.from});
        tweens.Rotate(&n, {c.to, c.to, c.to}, 1).SetEase(Ease::Linear);
        tweens.Advance(0.5f);
        EXPECT_NEAR(n.rotation().x, c.half, kTol);
        EXPECT_NEAR(n.rotation().y, c.half, kTol);
        EXPECT_NEAR(n.rotation().z, c.half, kTol);
        tweens.Advance(0.5f);
        // The angle ends as the target was written. From 350 to 10 it passes 360 half way, yet the
        // stored result is 10, not 370; from 0 to 720 it ends at 720 although nothing turned.
        EXPECT_EQ(n.rotation(), (Vec3{c.to, c.to, c.to}));
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Node& n = Make("Button");
    tweens.Scale(&n, {0.9f, 0.9f, 1}, 0.2f);
    tweens.Advance(0.05f);  // a quarter of the way
    EXPECT_NEAR(n.scale().x, 1 - 0.1f * Evaluate(Ease::OutQuad, 0.25f), 1e-5f);
    // The line above compares with the engine's own curve; this one fixes the number, 1 - 0.75 *
    // 0.75 = 0.4375, so a wrong curve cannot confirm itself.
    EXPECT_NEAR(n.scale().x, 1 - 0.1f * 0.4375f, 1e-5f);
}

TEST_F(TweenTest, DelayCountsFromTheFirstAdvanceAndTheStartValueIsReadAfterIt) {
    Node& n = Make("Anchor");
    // OnStart is logged when the delay ends, not when the tween is made, so the log is still empty
    // after the first 0.25 s.
    tweens.MoveX(&n, 100, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
    tweens.Advance(0.25f);
    n.SetPosition({50, 0, 0});  // moved by a script while the tween waits
    EXPECT_TRUE(log.empty());
    tweens.Advance(0.25f);  // the delay is over: starts from 50
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(n.position().x, 50);
    tweens.Advance(0.5f);
    // The start value was read as 50 after the delay, so half way to 100 is 75. A value read at
    // creation would give 50.
    EXPECT_NEAR(n.position().x, 75, kTol);
}

TEST_F(TweenTest, LoopsPlayTheGivenNumberOfTimes) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // Times count from the start of the tween and are multiples of 0.25, so the default step
        // of Run meets them exactly.
        std::vector<std::pair<double, float>> samples;  // time, x
        double completeAt;                              // < 0: never
    };
    const Case cases[]{
        {"restart x3", 3, LoopType::Restart, {{0.5, 50}, {1.5, 50}, {2.5, 50}, {2.75, 75}}, 3.0},
        {"yoyo x2", 2, LoopType::Yoyo, {{0.5, 50}, {1.0, 100}, {1.25, 75}, {1.75, 25}}, 2.0},
        {"yoyo x3", 3, LoopType::Yoyo, {{1.5, 50}, {2.25, 25}}, 3.0},
        {"endless", -1, LoopType::Restart, {{0.5, 50}, {10.5, 50}, {20.75, 75}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& n = Make("Ball");
        int completions = 0;
        Tween t = tweens.MoveX(&n, 100, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completions; });
        double now = 0;
        for (const auto& [at, x] : c.samples) {
            // Run takes a length of time, so only the distance from the previous sample is passed.
            Run(at - now);
            now = at;
            EXPECT_NEAR(n.position().x, x, kTol) << "t=" << at;
            EXPECT_EQ(completions, 0) << "t=" << at;
        }
        if (c.completeAt < 0) {
            // An endless tween has no completion to wait for; it stays active until it is killed.
            Run(100);
            EXPECT_EQ(completions, 0);
            EXPECT_TRUE(t.IsActive());
            t.Kill();
            continue;
        }
        // Stops one step short of the end, to show that completion does not come early. It may
        // have nothing to run: "restart x3" is already at 2.75 of 3.0.
        Run(c.completeAt - now - 0.25);
        EXPECT_EQ(completions, 0);
        Run(0.25);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
        // Each yoyo pass turns round, so an even number of passes ends back at the start, 0, and
        // an odd number ends at 100.
        EXPECT_FLOAT_EQ(n.position().x, c.type == LoopType::Yoyo && c.loops % 2 == 0 ? 0 : 100);
        // Completion must not be reported again once the tween is over.
        Run(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, PausedTweensWaitAndResume) {
    Node& n = Make("Cloud");
    Tween t = tweens.MoveX(&n, 100, 1).SetEase(Ease::Linear);
    tweens.Advance(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // A paused tween is still alive, which is why IsActive and IsPlaying differ here.
    EXPECT_TRUE(t.IsActive());
    Run(3);
    EXPECT_NEAR(n.position().x, 25, kTol);
    t.Play();
    tweens.Advance(0.25f);
    // The three paused seconds are lost, not caught up: 25 plus another quarter of the way gives
    // 50.
    EXPECT_NEAR(n.position().x, 50, kTol);
}

// ---------------------------------------------------------------- sequences

// A small scripted animation using every way of placing a step (all linear):
//   A: after 1.0, move x to 100 over 1.0                 (1.0 - 2.0)
//   A: after 0.5, rotate z to -20 over 0.5               (2.5 - 3.0)
//   callback "at2.5" inserted at 2.5
//   B: joined, fade to 0 over 0.5                        (2.5 - 3.0, with the rotation)
//   interval 1.0, then callback "end"                    (4.0)
//   B: inserted at 0.5, move y to 50 over 1.0            (0.5 - 1.5)
Sequence BuildScripted(TweenService& s, Node& owner, Node& a, Node& b,
                       const std::function<std::function<void()>(std::string)>& note) {
    // Append puts a step at the current end, while Join goes back to the start of the step
    // appended last; the callback inserted in between does not change that step. Insert places its
    // tween at a fixed time and leaves the end alone when it fits inside. The length is the sum of
    // the appended parts: 1 + 1 + 0.5 + 0.5 + 1 = 4 s.
    return s.NewSequence(&owner)
        .OnStart(note("start"))
        .Append(s.MoveX(&a, 100, 1).SetDelay(1).SetEase(Ease::Linear))
        .Append(s.Rotate(&a, {0, 0, -20}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear))
        .InsertCallback(2.5f, note("at2.5"))
        .Join(s.Fade(&b, 0, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(1)
        .AppendCallback(note("end"))
        .Insert(0.5f, s.MoveY(&b, 50, 1).SetEase(Ease::Linear))
        .OnComplete(note("complete"));
}

TEST_F(TweenTest, SequenceTimingTable) {
    Node& owner = Make("Room");
    Node& a = engine.tree().Create("A", &owner);
    Node& b = engine.tree().Create("B", &owner);
    // Note belongs to the fixture, so a lambda passes it on to the free function that builds the
    // sequence.
    Sequence seq = BuildScripted(tweens, owner, a, b, [this](std::string w) { return Note(w); });
    EXPECT_FLOAT_EQ(seq.Duration(), 4.0f);
    EXPECT_EQ(tweens.Count(), 1u);  // the nested tweens no longer run on their own

    struct Sample {
        double t;
        float ax, az, by, balpha;
        // Number of log entries so far; it shows when a callback came, while the list at the end
        // shows the order.
        size_t notes;
    };
    const Sample samples[]{
        // t, A.x, A.rotation.z, B.y, B.alpha, notes so far
        {0.25, 0, 0, 0, 1, 1},         // started
        {0.5, 0, 0, 0, 1, 1},          // B's inserted move begins
        {1.0, 0, 0, 25, 1, 1},         // A's delay is over
        {1.5, 50, 0, 50, 1, 1},        // B's move done
        {2.0, 100, 0, 50, 1, 1},       // A's move done; the rotation waits 0.5
        {2.5, 100, 0, 50, 1, 2},       // the inserted callback
        {2.75, 100, -10, 50, .5f, 2},  // rotation and joined fade half way
        {3.0, 100, -20, 50, 0, 2},     // both done; the interval runs
        {3.75, 100, -20, 50, 0, 2},    //
        {4.0, 100, -20, 50, 0, 4},     // the last callback, then completion
    };
    double now = 0;
    for (const Sample& s : samples) {
        Run(s.t - now);
        now = s.t;
        SCOPED_TRACE(testing::Message() << "t=" << s.t);
        EXPECT_NEAR(a.position().x, s.ax, kTol);
        EXPECT_NEAR(a.rotation().z, s.az, kTol);
        EXPECT_NEAR(b.position().y, s.by, kTol);
        EXPECT_NEAR(b.color().a, s.balpha, kTol);
        EXPECT_EQ(log.size(), s.notes);
        // The sequence ends within the step that reaches 4.0, not in the one after it.
        EXPECT_EQ(seq.IsActive(), s.t < 4.0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"start", "at2.5", "end", "complete"}));
}

TEST_F(TweenTest, OneLongStepRunsTheWholeSequenceInOrder) {
    Node& owner = Make("Room");
    Node& a = engine.tree().Create("A", &owner);
    Node& b = engine.tree().Create("B", &owner);
    BuildScripted(tweens, owner, a, b, [this](std::string w) { return Note(w); });
    // Far longer than the 4 s timeline. The callbacks still come in timeline order, the values end
    // exactly on their targets, and the remaining time has no effect.
    tweens.Advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "at2.5", "end", "complete"}));
    EXPECT_EQ(a.position().x, 100);
    EXPECT_EQ(a.rotation().z, -20);
    EXPECT_EQ(b.position().y, 50);
    EXPECT_EQ(b.color().a, 0);
    EXPECT_EQ(tweens.Count(), 0u);
}

// Joined steps run together with the step they join, after that step's delay: a fade joined
// to a delayed move fades while it moves.
TEST_F(TweenTest, JoinStartsWithTheJoinedStepAfterItsDelay) {
    Node& owner = Make("Room");
    Node& mole = engine.tree().Create("Mole2", &owner);
    Sequence seq = tweens.NewSequence(&owner)
                       .Append(tweens.MoveX(&mole, 80, 0.8f).SetDelay(0.5f).SetEase(Ease::Linear))
                       .Join(tweens.Fade(&mole, 0, 0.5f).SetEase(Ease::Linear))
                       .Join(tweens.Scale(&mole, {2, 2, 1}, 0.5f).SetDelay(0.25f));
    // The delayed move decides the length, 0.5 + 0.8 = 1.3. The joined fade ends at 1.0 and the
    // joined scale at 1.25, both earlier.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.3f);
    // Brings the sequence to the end of the move's delay. The fade has no delay of its own but has
    // not begun before this moment.
    Run(0.5);
    EXPECT_EQ(mole.color().a, 1);
    EXPECT_EQ(mole.scale().x, 1);
    Run(0.25);
    EXPECT_NEAR(mole.color().a, 0.5f, kTol);
    // At 0.75 s the move has run 0.25 of its 0.8 s, so it stands at 80 * 0.25 / 0.8 = 25.
    EXPECT_NEAR(mole.position().x, 25, kTol);
    EXPECT_EQ(mole.scale().x, 1);  // its own delay counts from the joined step's start
    // Reaches 1.25 s, the end of the scale: 0.5 for the joined step, 0.25 for its own delay and
    // 0.5 to run.
    Run(0.5);
    EXPECT_EQ(mole.color().a, 0);
    EXPECT_EQ(mole.scale().x, 2);
}

TEST_F(TweenTest, LongStepsCarryLeftoversAndCaptureEachStartInTurn) {
    Node& owner = Make("Room");
    Node& n = engine.tree().Create("Bubble", &owner);
    Sequence seq = tweens.NewSequence(&owner).OnComplete(Note("complete"));
    // Ten moves of 0.1 s and 10 units each, so the position is the elapsed time times 100 and each
    // step must begin where the one before it ended.
    for (int i = 1; i <= 10; ++i) {
        seq.Append(tweens.MoveX(&n, 10.f * i, 0.1f)
                       .SetEase(Ease::Linear)
                       .OnComplete(Note(std::to_string(i))));
        // A step without duration still has to set its value and report completion once, in its
        // place between steps 5 and 6, without adding to the length.
        if (i == 5) seq.Append(tweens.MoveY(&n, 5, 0).OnComplete(Note("zero")));
    }
    seq.InsertCallback(0.25f, Note("cb"));
    EXPECT_NEAR(seq.Duration(), 1.0f, 1e-6f);

    tweens.Advance(0.35f);
    // Step 4 runs from 30 (where step 3 ended), not from where the node was before the step.
    EXPECT_NEAR(n.position().x, 35, kTol);
    EXPECT_EQ(n.position().y, 0);
    // One advance crosses the ends at 0.1, 0.2 and 0.3 s, and the callback at 0.25 s has to fall
    // between the second and the third.
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "cb", "3"}));
    tweens.Advance(0.35f);
    // 0.7 s is exactly the end of step 7, which must count as reached in spite of rounding in the
    // added times.
    EXPECT_EQ(n.position().x, 70);
    EXPECT_EQ(n.position().y, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "cb", "3", "4", "5", "zero", "6", "7"}));
    tweens.Advance(0.29f);
    EXPECT_NEAR(n.position().x, 99, kTol);
    EXPECT_TRUE(seq.IsActive());
    tweens.Advance(0.01f);  // 1.0 s in all
    EXPECT_EQ(n.position().x, 100);
    EXPECT_FALSE(seq.IsActive());
    // Ten moves, the step without duration, the inserted callback and the completion make 13
    // entries.
    ASSERT_EQ(log.size(), 13u);
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(TweenTest, SequenceLoopsReplayFromTheFirstPassStartValues) {
    Node& owner = Make("Room");
    Node& n = engine.tree().Create("Ship", &owner);
    int starts = 0, completions = 0;
    Sequence seq = tweens.NewSequence(&owner)
                       .Append(tweens.MoveX(&n, 100, 1).SetDelay(0.5f).SetEase(Ease::Linear))
                       .SetLoops(2)
                       .SetDelay(1)  // waits once, not per loop
                       .OnStart([&] { ++starts; })
                       .OnComplete([&] { ++completions; });
    // Two seconds cover 1 s of sequence delay, 0.5 s of step delay and half of the move. One pass
    // lasts 1.5 s, so the second runs from 2.5 to 4.0.
    Run(2);
    EXPECT_NEAR(n.position().x, 50, kTol);
    Run(0.75);  // second pass, in the step's delay: back at the first pass's start
    // The second pass puts the node back at its start while the step's own delay is still running.
    EXPECT_EQ(n.position().x, 0);
    n.SetPosition({40, 0, 0});  // a script moves it meanwhile
    Run(0.5);
    // At 3.25 s the move has run for a quarter of its second. Starting again from the script's 40
    // would give 55 instead of 25.
    EXPECT_NEAR(n.position().x, 25, kTol);  // replays 0 -> 100, as on the first pass
    Run(0.5);
    EXPECT_NEAR(n.position().x, 75, kTol);
    EXPECT_TRUE(seq.IsActive());
    Run(0.25);
    EXPECT_EQ(n.position().x, 100);
    EXPECT_FALSE(seq.IsActive());
    // Start and completion belong to the sequence as a whole, not to each pass.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessSequencesRepeatStepDelaysAndCallbacksEveryLoop) {
    Node& owner = Make("Frog");
    Node& chameleon = engine.tree().Create("Chameleon", &owner);
    // A wiggle after a wait, and two callbacks at 1.0 and 2.0 (the end of each pass).
    Sequence wiggle =
        tweens.NewSequence(&owner)
            .Append(tweens.Rotate(&chameleon, {0, 0, 5}, 0.2f).SetDelay(1).SetEase(Ease::Linear))
            .Append(tweens.Rotate(&chameleon, {0, 0, 0}, 0.2f).SetEase(Ease::Linear))
            .SetLoops(-1);
    // The wait belongs to each pass: 1 + 0.2 + 0.2 = 1.4 s.
    EXPECT_FLOAT_EQ(wiggle.Duration(), 1.4f);
    int completions = 0;
    tweens.NewSequence(&owner)
        .InsertCallback(1, Note("one"))
        .InsertCallback(2, Note("two"))
        .SetLoops(-1)
        .OnComplete([&] { ++completions; });

    // At 1.9 s the second pass is 0.5 s old and still inside its one-second wait.
    Run(1.4 + 0.5, 0.05f);  // second pass, still waiting
    EXPECT_NEAR(chameleon.rotation().z, 0, kTol);
    Run(0.6, 0.05f);  // 2.5 s: half way up in the second pass
    // 2.5 s is 1.1 s into the second pass, half way through the 0.2 s turn to 5 degrees. The wider
    // tolerance allows for the rounding of many small steps.
    EXPECT_NEAR(chameleon.rotation().z, 2.5f, 1e-3f);
    // The callback sequence lasts 2 s per pass, so its second "one" is not due before 3.0 s.
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two"}));

    // From 2.5 to 8.0 s "one" is due at 3, 5 and 7 and "two" at 4, 6 and 8. None may be skipped,
    // and the callback lying exactly on the end of the last pass counts as well.
    tweens.Advance(5.5f);  // 8.0 s, one long step across several passes
    EXPECT_EQ(log,
              (std::vector<std::string>{"one", "two", "one", "two", "one", "two", "one", "two"}));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.Count(), 2u);
}

TEST_F(TweenTest, SequencesOwnTheirTweens) {
    // Refused calls do not throw; they leave things as they are and log a message, so the test
    // looks for part of its text.
    LogCapture capture;
    Node& owner = Make("Room");
    Node& n = engine.tree().Create("Star", &owner);
    Tween nested = tweens.Fade(&n, 0, 1);
    Sequence seq = tweens.NewSequence(&owner).Append(nested);
    // The fade was counted on its own until Append took it over; now only the sequence counts.
    EXPECT_EQ(tweens.Count(), 1u);
    EXPECT_TRUE(nested.IsActive());

    nested.Kill();  // only the sequence may end it
    EXPECT_TRUE(capture.Contains("kill the sequence instead"));
    EXPECT_TRUE(nested.IsActive());

    // A tween that already plays on its own cannot be taken into a sequence.
    Tween running = tweens.MoveX(&n, 10, 1);
    // Starts both the free tween and `seq`, which is why neither can be taken or extended
    // afterwards.
    tweens.Advance(0.1f);
    tweens.NewSequence(&owner).Append(running);
    EXPECT_TRUE(capture.Contains("already plays"));
    // Nor can a sequence be changed once it plays.
    seq.AppendInterval(5);
    EXPECT_TRUE(capture.Contains("already playing"));
    // The refused interval would have made the length 6.
    EXPECT_FLOAT_EQ(seq.Duration(), 1);

    // Ends the nested fade with its sequence, but leaves alone the tween that was never taken in.
    seq.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(running.IsActive());
}

// ---------------------------------------------------------------- kills and removal

TEST_F(TweenTest, KillStopsWithoutCompletionAndKillCompleteJumpsToTheEnd) {
    Node& n = Make("Door");
    int completions = 0;
    Tween a = tweens.MoveX(&n, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    tweens.Advance(0.5f);
    a.Kill();
    tweens.Advance(1);
    // A plain kill leaves the value where it was, half way at 50, and does not report completion.
    EXPECT_NEAR(n.position().x, 50, kTol);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(a.IsActive());

    Tween b = tweens.MoveY(&n, 40, 1).OnComplete([&] { ++completions; });
    // Works before any Advance: the tween still writes its target and reports completion.
    b.Kill(true);
    EXPECT_EQ(n.position().y, 40);
    EXPECT_EQ(completions, 1);
    b.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completions, 1);

    // Kill(true) of a sequence runs the rest of its timeline in order.
    Sequence s = tweens.NewSequence(&n)
                     .AppendCallback(Note("first"))
                     .Append(tweens.MoveZ(&n, -5, 1))
                     .AppendCallback(Note("last"))
                     .OnComplete(Note("complete"));
    tweens.Advance(0.25f);
    // "first" was logged during the advance above and must not be repeated; only the remaining
    // steps run.
    s.Kill(true);
    EXPECT_EQ(n.position().z, -5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "complete"}));
}

TEST_F(TweenTest, HandlesOfDeadTweensNeverReachNewOnes) {
    Node& n = Make("Panel");
    Tween old = tweens.MoveX(&n, 100, 1);
    old.Kill();
    Tween fresh = tweens.MoveX(&n, 100, 1).SetEase(Ease::Linear);  // may reuse the slot
    // None of these calls may reach `fresh`. A leaked delay would hold it at 0, and a leaked pause
    // would stop it.
    old.SetDelay(10).SetLoops(-1).Pause();
    old.Kill();
    EXPECT_TRUE(fresh.IsPlaying());
    tweens.Advance(0.5f);
    EXPECT_NEAR(n.position().x, 50, kTol);
    // A handle that never belonged to a tween accepts the same calls and does nothing.
    Tween none;
    none.SetEase(Ease::InBack).Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, KillByNodeEndsEverythingThatTouchesIt) {
    Node& room = Make("Room");
    Node& a = engine.tree().Create("A", &room);
    Node& b = engine.tree().Create("B", &room);
    tweens.MoveX(&a, 10, 1);
    tweens.Fade(&b, 0, 1).SetLink(&a);
    tweens.NewSequence(&room).Append(tweens.Scale(&a, {2, 2, 2}, 1));
    Tween other = tweens.MoveX(&b, 10, 1);
    // Three different ties to the node count: being its target, being linked to it, and being a
    // sequence with a step that moves it. `other` moves only `b` and survives the kill.
    EXPECT_EQ(tweens.CountOf(&a), 3u);
    EXPECT_EQ(tweens.Kill(&a), 3);
    EXPECT_EQ(tweens.Count(), 1u);
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, RemovedNodesEndTheirTweensWithoutCallbacks) {
    // The ways in which a tween can depend on a node: as target, as link, as owner of a sequence,
    // and as target of a step inside a sequence.
    enum class Gone { Target, Link, Owner, NestedTarget };
    for (Gone gone : {Gone::Target, Gone::Link, Gone::Owner, Gone::NestedTarget}) {
        // Destroy only marks a node, and FlushDestroyed frees it. The service may meet either
        // state at its next Advance, so both are tried.
        for (bool freed : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "case " << static_cast<int>(gone) << ", freed " << freed);
            log.clear();
            Node& owner = Make("Owner");
            Node& target = engine.tree().Create("Target", &owner);
            Node& link = Make("Link");
            Node& doomed = gone == Gone::Target || gone == Gone::NestedTarget ? target
                           : gone == Gone::Link                               ? link
                                                                              : owner;
            // This reference notices when the node is freed, so it can be asked safely after the
            // flush; `doomed` itself could not.
            const NodeRef doomedRef = &doomed;
            if (gone == Gone::Target || gone == Gone::Link) {
                tweens.MoveX(&target, 100, 1).SetLink(&link).OnComplete(Note("complete"));
            } else {
                tweens.NewSequence(&owner)
                    .Append(tweens.MoveX(&target, 100, 1).OnComplete(Note("nested")))
                    .AppendCallback(Note("callback"))
                    .OnComplete(Note("complete"));
            }
            tweens.Advance(0.5f);
            // Read while the node certainly exists, for the comparison after the removal.
            const float x = target.position().x;
            doomed.Destroy();
            if (freed) engine.tree().FlushDestroyed();
            tweens.Advance(1);
            EXPECT_EQ(tweens.Count(), 0u);
            EXPECT_TRUE(log.empty());
            // After a flush the target may be gone, so its position is looked at only while it is
            // still allocated.
            if (!freed) {
                EXPECT_EQ(target.position().x, x);  // still allocated, not touched
            }
            engine.tree().FlushDestroyed();
            tweens.Advance(1);
            EXPECT_FALSE(doomedRef);
            // Empties the tree so that nodes of this round are not left over for the next one.
            engine.tree().Clear();
        }
    }
}

TEST_F(TweenTest, SequenceEndsWhenACallbackRemovesOneOfItsNodes) {
    Node& owner = Make("Room");
    Node& seed = engine.tree().Create("Seed", &owner);
    Node& frog = engine.tree().Create("Frog", &owner);
    // The callback sits at time 0 and removes the node of the step right after it, within the same
    // advance. The whole sequence must stop there: the joined move of the living `frog` does not
    // run either, and completion is not reported.
    tweens.NewSequence(&owner)
        .AppendCallback([&] { seed.Destroy(); })
        .Append(tweens.MoveX(&seed, 100, 1))
        .Join(tweens.MoveX(&frog, 100, 1))
        .OnComplete(Note("complete"));
    tweens.Advance(2);
    EXPECT_EQ(seed.position().x, 0);
    EXPECT_EQ(frog.position().x, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.Count(), 0u);
}

// ---------------------------------------------------------------- changes during Advance

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensWhileTheServiceAdvances) {
    Node& n = Make("Mussel");
    Node& m = Make("Arrow");
    // A completion that starts a follow-up: the new tween waits for the next Advance.
    tweens.MoveX(&n, 10, 0.5f).OnComplete([&] {
        // The first move ends at 0.5 s of a 0.75 s step. The remaining 0.25 s is not passed on, so
        // this one is still at its start, 10, when the step is over.
        tweens.MoveX(&n, 20, 0.5f).SetEase(Ease::Linear);
    });
    // A start callback that kills a later tween and itself.
    Tween self, victim;
    // Both handles are captured by reference and declared beforehand, because the callback needs
    // the values assigned after it was written.
    self = tweens.MoveX(&m, 10, 1).OnStart([&] {
        victim.Kill();
        self.Kill();
    });
    // Made after `self`, so its turn in the advance comes later and the kill arrives before it has
    // moved anything.
    victim = tweens.MoveY(&m, 10, 1);
    tweens.Advance(0.75f);
    EXPECT_EQ(n.position().x, 10);
    EXPECT_EQ(m.position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Advance(0.25f);
    // A quarter of a second is half of the follow-up, from 10 to 20, which gives 15.
    EXPECT_NEAR(n.position().x, 15, kTol);

    // Killing everything from inside a callback, then starting afresh.
    tweens.KillAll();
    tweens.MoveX(&n, 0, 1).OnComplete([&] {
        // Also ends the tween whose completion is being reported, and the later MoveY. The fade
        // created afterwards must survive, so the count below is 1.
        tweens.KillAll();
        tweens.Fade(&m, 0, 1);
    });
    tweens.MoveY(&n, 50, 5);
    tweens.Advance(1);
    EXPECT_EQ(tweens.Count(), 1u);
    EXPECT_EQ(n.position().y, 0);  // killed before its turn in the same Advance
}

// A component whose first Update starts a tween: it first moves in the next frame.
class Spawner : public Component {
  public:
    void Update() override {
        // Update runs each frame, so without this guard a new tween would be started every time.
        if (started) return;
        started = true;
        engine().tweens().MoveX(&node(), 60, 1).SetEase(Ease::Linear);
    }
    // Public, so that the test can tell in which frame the tween was made.
    bool started = false;
};

TEST_F(TweenTest, TweensMadeDuringAFrameStartInTheNextFrame) {
    Node& n = Make("Haze");
    Spawner& spawner = n.Add<Spawner>();
    // Runs up to and including the frame with the first Update. The limit of five keeps the test
    // from hanging if none comes, and the ASSERT then reports it.
    for (int i = 0; i < 5 && !spawner.started; ++i) engine.RunFrame();
    ASSERT_TRUE(spawner.started);
    // The tween exists but has not moved: time from the frame in which it was made does not count
    // for it.
    EXPECT_EQ(n.position().x, 0);
    engine.RunFrame();  // 1/60 s of a 1 s tween
    // 60 units in one second at 1/60 s per frame make one unit per frame.
    EXPECT_NEAR(n.position().x, 1, kTol);
    engine.RunFrame();
    EXPECT_NEAR(n.position().x, 2, kTol);
}

}  // namespace
}  // namespace star
