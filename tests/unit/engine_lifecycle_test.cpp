// The frame contract: hook order, frame order, deferred removal, handles, frame tasks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "support/engine_fixture.h"

namespace star::test {
namespace {

using ::testing::ElementsAre;

// Writes into the hook log from every phase of a frame.
class PhaseProbe : public Component {
  public:
    // Empty until a test sets it, so Update() logs nothing before then. Once the victim has been
    // removed the handle resolves to null, and Update() goes quiet again.
    NodeRef victim;
    // Both are started in the frame that runs Start() and finish in the one after: the task waits
    // for the next frame, and the zero-length fade completes there too. The callback captures
    // `this`, so the probe must outlive the tween.
    void Start() override {
        StartTask(WaitOneFrameThenNote(engine().frame()));
        engine().tweens().Fade(nodeRef(), 0.f, 0.f).OnComplete([this] { Note("tween"); });
    }
    void Update() override {
        if (Node* v = victim.get()) {
            Note("update");
            v->Destroy();
        }
    }
    Task WaitOneFrameThenNote(uint64_t) {
        co_await NextFrame();
        Note("task");
    }
    void Note(const char* what) { Recorder::sink->push_back(what); }
};

// Marks the moment of actual removal, which is later than the call to Destroy().
class Dying : public Component {
  public:
    void OnDestroy() override { Recorder::sink->push_back("destroy"); }
};

// A store that notes each commit.
class CommitProbe : public Prefs {
  public:
    int32_t GetInt(std::string_view, int32_t fallback) const override { return fallback; }
    void SetInt(std::string_view, int32_t) override {}
    bool Has(std::string_view) const override { return false; }
    void DeleteAll() override {}
    // The engine owns this store, so a commit may come while no log is attached. Hence the null
    // check, which PhaseProbe::Note() does without.
    void Commit() override {
        if (Recorder::sink) Recorder::sink->push_back("commit");
    }
    void Checkpoint() override {}
    void CheckpointCommitted() override {}
};

class LifecycleTest : public EngineTest {};

// The victim is set between the two frames, so everything expected falls in frame 2. Update()
// calls Destroy() first of all, yet "destroy" comes after the task and the tween, which shows that
// removal waits for its own phase.
TEST_F(LifecycleTest, OneFrameRunsUpdatesTasksTweensRemovalsThenCommit) {
    Node& probeNode = engine.tree().Create("Probe");
    Node& victim = engine.tree().Create("Victim");
    victim.Add<Dying>();
    auto& probe = probeNode.Add<PhaseProbe>();
    engine.SetPrefs(std::make_unique<CommitProbe>());
    Frames(1);  // Start runs: the task and the tween are created during frame 1
    log.clear();
    probe.victim = victim.ref();
    Frames(1);
    EXPECT_THAT(log, ElementsAre("update", "task", "tween", "destroy", "commit"));
}

// R gets both Awake and OnEnable before A gets either, so the hooks run node by node and not in
// two passes. B logs nothing, not even Awake, and still nothing after a frame has run.
TEST_F(LifecycleTest, HooksOfATemplateUnderAnActiveParent) {
    Build(R"({ "name": "Root", "components": [ { "type": "Recorder", "tag": "R" } ],
               "children": [ { "name": "A", "components": [ { "type": "Recorder", "tag": "A" } ] },
                             { "name": "B", "active": false,
                               "components": [ { "type": "Recorder", "tag": "B" } ] } ] })");
    // Awake and OnEnable run during Instantiate, in tree order; the hidden child sleeps.
    EXPECT_THAT(log, ElementsAre("R.Awake", "R.OnEnable", "A.Awake", "A.OnEnable"));
    log.clear();
    Frames(1);
    EXPECT_THAT(log, ElementsAre("R.Start", "A.Start"));
}

// Two frames under the inactive parent produce no hook at all. Awake then runs once, on the first
// activation. Switching off and on again repeats OnDisable and OnEnable but not Awake, and Start
// still waits for the next frame.
TEST_F(LifecycleTest, HooksOfATemplateUnderAnInactiveParentWaitForActivation) {
    Node& parent = engine.tree().Create("Parent");
    parent.SetActive(false);
    Node* root = Build(
        R"({ "name": "Root", "components": [ { "type": "Recorder", "tag": "R" } ] })", &parent);
    ASSERT_TRUE(root);
    Frames(2);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_THAT(log, ElementsAre("R.Awake", "R.OnEnable"));
    parent.SetActive(false);
    parent.SetActive(true);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable", "R.Start"));
}

// Built between frames 3 and 4, the component gets Start and its first Update together in frame 4.
// Awake and OnEnable already ran inside Build() and are cleared from the log.
TEST_F(LifecycleTest, ComponentMadeDuringAFrameFirstUpdatesInTheNext) {
    Frames(3);
    Build(
        R"({ "name": "Late", "components": [ { "type": "Recorder", "tag": "L", "logUpdates": true } ] })");
    log.clear();
    Frames(2);
    EXPECT_THAT(log, ElementsAre("L.Start", "L.Update@4", "L.Update@5"));
}

TEST_F(LifecycleTest, RemovalIsDeferredToTheEndOfTheFrameAndHarmlessTwice) {
    Node* root = Build(R"({ "name": "Root", "components": [ { "type": "Recorder", "tag": "R" } ],
        "children": [ { "name": "Child", "components": [ { "type": "Recorder", "tag": "C" } ] } ] })");
    // Handles are taken up front because the raw `root` pointer dangles once the frame has removed
    // the node.
    NodeRef rootRef = root->ref();
    NodeRef childRef = root->Find("Child")->ref();
    log.clear();
    root->Destroy();
    root->Destroy();
    // Deactivated at once, still resolvable until the frame ends.
    EXPECT_THAT(log, ElementsAre("R.OnDisable", "C.OnDisable"));
    EXPECT_TRUE(rootRef);
    EXPECT_FALSE(rootRef->activeInHierarchy());
    // A lookup by name already skips a node that waits for removal, while handles to it still
    // resolve.
    EXPECT_EQ(engine.tree().Find("Root"), nullptr);
    Frames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_THAT(log, ElementsAre("R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy"));
}

// B is created right after A's slot came free and so takes it over. The two ids then share the
// slot and differ in generation, which is what keeps the old handle dead.
TEST_F(LifecycleTest, ARecycledSlotNeverAnswersAnOldHandle) {
    Node& a = engine.tree().Create("A");
    NodeRef old = a.ref();
    a.Destroy();
    Frames(1);
    Node& b = engine.tree().Create("B");
    EXPECT_EQ(b.id().slot, old.id().slot);  // the slot was reused…
    EXPECT_FALSE(old);                      // …but the old handle stays dead
    EXPECT_TRUE(b.ref());
}

// Destroys its siblings while the frame walks the components.
class SiblingKiller : public Component {
  public:
    // Destroy() leaves the parent's child list as it is until the frame ends, so looping over that
    // list here is sound. The node needs a parent, since the pointer is not checked.
    void Update() override {
        for (Node* s : node().parent()->children())
            if (s != &node()) s->Destroy();
    }
};

// "After" logs neither Start nor Update, so the frame takes each component through Start and
// Update before it moves on to the next. A node destroyed earlier in the walk is skipped, though
// it still gets OnDisable and OnDestroy.
TEST_F(LifecycleTest, RemovingNodesWhileUpdatesRunIsSafe) {
    Node& parent = engine.tree().Create("Parent");
    engine.tree().Create("Before", &parent).Add<Recorder>().logUpdates = true;
    engine.tree().Create("Killer", &parent).Add<SiblingKiller>();
    engine.tree().Create("After", &parent).Add<Recorder>().logUpdates = true;
    log.clear();
    Frames(2);
    // "Before" updated in frame 1 before the kill; "After" never did.
    EXPECT_THAT(log, ElementsAre("Before.Start", "Before.Update@1", "Before.OnDisable",
                                 "After.OnDisable", "Before.OnDestroy", "After.OnDestroy"));
    EXPECT_EQ(parent.children().size(), 1u);
}

// activeSelf() reports the node's own switch, while activeInHierarchy() also needs every ancestor
// to be on. C's own switch stays on throughout, so moving it to the top level makes it active
// although A is still off.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryAncestor) {
    Node& a = engine.tree().Create("A");
    Node& b = engine.tree().Create("B", &a);
    Node& c = engine.tree().Create("C", &b);
    b.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    b.SetActive(true);
    a.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    c.SetParent(nullptr);
    EXPECT_TRUE(c.activeInHierarchy());
}

// Scale applies first, then rotation, then position: (10, 0) doubles to (20, 0), turns to (0, 20)
// and shifts to (100, 20).
TEST_F(LifecycleTest, WorldTransformComposesThroughParents) {
    Node& a = engine.tree().Create("A");
    a.SetPosition({100, 0, 0});
    a.SetRotation({0, 0, 90});
    a.SetScale({2, 2, 1});
    Node& b = engine.tree().Create("B", &a);
    b.SetPosition({10, 0, 0});
    const Vec3 w = b.WorldPosition();
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 20, 1e-3);
    // The setter has to invert the parent's transform. World (0, 0) lies at (-100, 0) from A;
    // turned back and halved, that gives a local position of (0, 50).
    b.SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(b.WorldPosition().x, 0, 1e-3);
    EXPECT_NEAR(b.WorldPosition().y, 0, 1e-3);
}

TEST_F(LifecycleTest, SetParentRefusesACycle) {
    Node& a = engine.tree().Create("A");
    Node& b = engine.tree().Create("B", &a);
    // Must exist before the refused call, or the message would be missed. The refusal leaves both
    // parent links unchanged.
    LogCapture capture;
    a.SetParent(&b);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(capture.Contains("own descendant"));
}

// ------------------------------------------------------------------ frame tasks

class TaskOwner : public Component {
  public:
    // Frame numbers at which task code ran, in order; the tests read timing from this list.
    std::vector<uint64_t> resumedAt;
    Task WaitFramesThenNote(int frames) {
        co_await WaitFrames(frames);
        resumedAt.push_back(engine().frame());
    }
    Task WaitSecondsThenNote(double seconds) {
        co_await WaitSeconds(seconds);
        resumedAt.push_back(engine().frame());
    }
    // Notes the frame before each wait, so its first entry is the frame in which it was started.
    Task Forever() {
        for (;;) {
            resumedAt.push_back(engine().frame());
            co_await NextFrame();
        }
    }
    // Takes a pointer because the handle does not exist until StartTask() returns, by which time
    // the body has already run to its first wait. It is therefore read only after that wait. The
    // 999 must not show up in the list.
    Task StopsItself(TaskHandle* self) {
        resumedAt.push_back(engine().frame());
        co_await NextFrame();
        StopTask(*self);
        resumedAt.push_back(engine().frame());  // runs: a stop takes effect at the next wait
        co_await NextFrame();
        resumedAt.push_back(999);
    }
};

class TaskTest : public EngineTest {
  protected:
    TaskOwner& owner = engine.tree().Create("Owner").Add<TaskOwner>();
};

TEST_F(TaskTest, WaitsResumeInTheRightFrame) {
    struct Case {
        const char* what;
        double amount;
        bool seconds;
        int startFrame;
        uint64_t resumeFrame;
    };
    const Case cases[] = {
        {"one frame, started before the first frame", 1, false, 0, 1},
        {"one frame, started in frame 5", 1, false, 5, 6},
        {"three frames", 3, false, 2, 5},
        {"zero frames still waits one", 0, false, 2, 3},
        {"one second at 60 fps", 1.0, true, 10, 70},
        {"0.3 s at 60 fps", 0.3, true, 0, 18},
        {"zero seconds resumes next frame", 0.0, true, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case makes its frame count start at 0. At 60 frames per second,
        // one second from frame 10 ends in frame 70 and 0.3 s from frame 0 in frame 18; 80 more
        // frames cover the longest wait.
        Engine e;
        TaskOwner& o = e.tree().Create("O").Add<TaskOwner>();
        for (int i = 0; i < c.startFrame; ++i) e.RunFrame();
        o.StartTask(c.seconds ? o.WaitSecondsThenNote(c.amount)
                              : o.WaitFramesThenNote(static_cast<int>(c.amount)));
        for (int i = 0; i < 80; ++i) e.RunFrame();
        EXPECT_THAT(o.resumedAt, ElementsAre(c.resumeFrame));
    }
}

// The entry for frame 2 is there before another frame runs, so the first part of the body executes
// inside StartTask() itself.
TEST_F(TaskTest, StartingRunsToTheFirstWaitLikeACall) {
    Frames(2);
    owner.StartTask(owner.Forever());
    EXPECT_THAT(owner.resumedAt, ElementsAre(2));
    Frames(2);
    EXPECT_THAT(owner.resumedAt, ElementsAre(2, 3, 4));
}

// The first task logs 0 and 1 and is then stopped. Three more frames bring the count to 4, where
// the second task starts. It logs 4 and 5 and ends at its next wait.
TEST_F(TaskTest, StopByHandleAndStopFromInside) {
    TaskHandle forever = owner.StartTask(owner.Forever());
    Frames(1);
    owner.StopTask(forever);
    EXPECT_TRUE(forever.IsNull());
    Frames(3);
    EXPECT_THAT(owner.resumedAt, ElementsAre(0, 1));

    owner.resumedAt.clear();
    TaskHandle self;
    self = owner.StartTask(owner.StopsItself(&self));
    Frames(3);
    EXPECT_THAT(owner.resumedAt, ElementsAre(4, 5));
    EXPECT_EQ(engine.tasks().Count(), 0u);
}

TEST_F(TaskTest, TasksStopWithTheirOwnerAndNothingHangs) {
    owner.StartTask(owner.Forever());
    owner.node().SetActive(false);
    Frames(2);
    EXPECT_THAT(owner.resumedAt, ElementsAre(0));
    EXPECT_EQ(engine.tasks().Count(), 0u);
    // An inactive owner cannot start tasks.
    EXPECT_TRUE(owner.StartTask(owner.Forever()).IsNull());
}

TEST_F(TaskTest, AwaitingAKilledTaskEnds) {
    TaskHandle forever = owner.StartTask(owner.Forever());
    // The lambda captures nothing and gets what it needs as parameters, which are copied into the
    // coroutine. Captures would live in the lambda object instead, and the task could outlast
    // that.
    auto waiter = [](TaskOwner* o, TaskHandle other) -> Task {
        co_await WaitTask(other);
        // The added 1000 tells the waiter's entry from those of the endless task. The stop comes
        // after frame 2, so the waiter resumes in frame 3 and notes 1003.
        o->resumedAt.push_back(1000 + o->engine().frame());
    };
    owner.StartTask(waiter(&owner, forever));
    Frames(2);
    engine.tasks().Stop(forever);
    Frames(2);
    EXPECT_THAT(owner.resumedAt, ElementsAre(0, 1, 2, 1003));
}

// After the frames have run, `owner` refers to a freed component, so the last check goes through
// the handle taken beforehand.
TEST_F(TaskTest, RemovingTheOwnerNodeStopsItsTasks) {
    owner.StartTask(owner.Forever());
    NodeRef ownerNode = owner.nodeRef();
    owner.node().Destroy();
    EXPECT_EQ(engine.tasks().Count(), 0u);  // stopped at once, before the node is freed
    Frames(3);                              // a resumed task would touch the freed owner
    EXPECT_FALSE(ownerNode);
}

}  // namespace
}  // namespace star::test
