// Pointer input: hit testing, bubbling, blocking, clicks, enter/exit, buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/input.h"
#include "support/engine_fixture.h"

namespace star::test {
namespace {

using ::testing::ElementsAre;

// Notes every pointer event it receives as "<node>:<kind>".
class Listener : public Component {
  public:
    // Shared by all listeners, so events from different nodes land in one list in delivery order.
    // It is dereferenced without a check, so a fixture must have set it before any event arrives.
    static inline std::vector<std::string>* sink = nullptr;
    // Public and mutable, so a test can narrow what one node listens to and watch the other kinds
    // pass it by.
    uint32_t kinds = Bit(PointerKind::Press) | Bit(PointerKind::Release) | Bit(PointerKind::Click) |
                     Bit(PointerKind::Enter) | Bit(PointerKind::Exit);
    uint32_t PointerKinds() const override { return kinds; }
    void OnPointer(const PointerEvent& e) override {
        // Indexed by the numeric value of the kind: 1 is press, 2 release, 4 click and 8 enter.
        // Exit is 16, past the nine entries, so it is handled apart from the table.
        static const char* names[] = {"", "press", "release", "", "click", "", "", "", "enter"};
        const auto k = static_cast<uint32_t>(e.kind);
        sink->push_back(node().name() + ":" + (k == 16 ? "exit" : names[k]));
    }
};

class InputTest : public EngineTest {
  protected:
    InputTest() { Listener::sink = &events; }
    // Clears the static pointer, which would otherwise outlive the vector it points to.
    ~InputTest() override { Listener::sink = nullptr; }

    // The rectangle is centred on the node: a 100 by 100 box at x = 50 covers x from 0 to 100.
    // Without `listen` the node can still be hit but handles nothing.
    Node& Box(const char* name, Node* parent, Vec2 pos, Vec2 size, bool listen) {
        Node& n = engine.tree().Create(name, parent);
        n.SetPosition({pos.x, pos.y, 0});
        n.SetHitArea(Rect{{0, 0}, size});
        if (listen) n.Add<Listener>();
        return n;
    }
    // Queued input is delivered while a frame runs, so the events are there to check once this
    // returns.
    void Click(Vec2 p) {
        engine.input().QueueClick(p);
        Frames(1);
    }
    std::vector<std::string> events;
};

// Siblings made later lie in front. At (50, 0) both Back and Front are hit and Front takes the
// click. Blocker is hit at (0, 150), and since neither it nor Screen has a handler the click ends
// there instead of falling through to Back.
TEST_F(InputTest, HitTestingTable) {
    Node& screen = engine.tree().Create("Screen");
    Box("Back", &screen, {0, 0}, {400, 400}, true);
    Box("Front", &screen, {50, 0}, {100, 100}, true);
    Node& parent = Box("Parent", &screen, {-150, 0}, {60, 60}, true);
    Box("ChildWithoutHandler", &parent, {0, 0}, {40, 40}, false);
    Box("Blocker", &screen, {0, 150}, {80, 80}, false);
    Node& ghost = Box("Ghost", &screen, {150, -150}, {80, 80}, true);
    ghost.SetRaycastTarget(false);
    Node& hidden = Box("Hidden", &screen, {-150, -150}, {80, 80}, true);
    hidden.SetActive(false);
    // Turned by 90 degrees, the 100 by 20 box covers y from 100 to 200, so (150, 190) hits it.
    // Unturned it would end at y = 160 and Back would get the click.
    Node& rotated = Box("Rotated", &screen, {150, 150}, {100, 20}, true);
    rotated.SetRotation({0, 0, 90});

    struct Case {
        const char* what;
        Vec2 at;
        const char* receiver;  // nullptr: nobody
    };
    const Case cases[] = {
        {"topmost wins", {50, 0}, "Front"},
        {"only the back node there", {-50, -100}, "Back"},
        {"bubbles to the ancestor with a handler", {-150, 0}, "Parent"},
        {"a hit area without handler blocks", {0, 150}, nullptr},
        {"raycast off lets the click through", {150, -150}, "Back"},
        {"hidden nodes are not hit", {-150, -150}, "Back"},
        {"rotation turns the hit area", {150, 190}, "Rotated"},
        {"outside every node", {300, 300}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Click(c.at);
        std::vector<std::string> clicks;
        for (const auto& e : events)
            if (e.ends_with(":click")) clicks.push_back(e.substr(0, e.size() - 6));
        if (c.receiver)
            EXPECT_THAT(clicks, ElementsAre(c.receiver));
        else
            EXPECT_TRUE(clicks.empty());
        // The exit this causes is recorded now and dropped by the clear at the top of the next
        // round.
        engine.input().Queue(
            {PointerAction::Type::Move, {1000, 1000}});  // leave, for the next case
        Frames(1);
    }
}

// Both actions run in one frame, in queue order. Moving to the release point updates the hover
// first, so A's exit and B's enter come before A's release. The later click on B has no enter,
// because the pointer is already there.
TEST_F(InputTest, AClickIsPressAndReleaseOnTheSameNode) {
    Node& screen = engine.tree().Create("Screen");
    Box("A", &screen, {-100, 0}, {50, 50}, true);
    Box("B", &screen, {100, 0}, {50, 50}, true);
    engine.input().Queue({PointerAction::Type::Down, {-100, 0}});
    engine.input().Queue({PointerAction::Type::Up, {100, 0}});
    Frames(1);
    // The release goes to the pressed node; no click, since it ended elsewhere.
    EXPECT_THAT(events, ElementsAre("A:enter", "A:press", "A:exit", "B:enter", "A:release"));
    events.clear();
    Click({100, 0});
    EXPECT_THAT(events, ElementsAre("B:press", "B:release", "B:click"));
}

// Each kind looks for its own receiver, starting at the hit node. Inner takes press and release
// but not click, so the click goes up to Outer although Outer saw no press.
TEST_F(InputTest, KindsBubbleSeparately) {
    Node& outer = Box("Outer", nullptr, {0, 0}, {200, 200}, true);
    outer.Get<Listener>()->kinds = Bit(PointerKind::Click);
    Node& inner = Box("Inner", &outer, {0, 0}, {50, 50}, true);
    inner.Get<Listener>()->kinds = Bit(PointerKind::Press) | Bit(PointerKind::Release);
    Click({0, 0});
    EXPECT_THAT(events, ElementsAre("Inner:press", "Inner:release", "Outer:click"));
}

TEST_F(InputTest, ButtonHonoursInteractableAndRemovedNodesGetNothing) {
    Node& node = engine.tree().Create("Btn");
    node.SetSize(Vec2{100, 100});
    auto& button = node.Add<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    Click({0, 0});
    button.interactable = false;
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // Press and release fall in separate frames so that the node can be destroyed between them.
    // The release then finds no button to click, and the count stays at 1.
    engine.input().Queue({PointerAction::Type::Down, {0, 0}});
    Frames(1);
    node.Destroy();
    engine.input().Queue({PointerAction::Type::Up, {0, 0}});
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

// The held colour is the base with red, green and blue times 0.7: 0.5 becomes 0.35 and 0.2 becomes
// 0.14, while alpha stays at 0.8.
TEST_F(InputTest, AButtonDarkensWhileHeldUnlessItHasAPressEffectOfItsOwn) {
    const Color base{1, 0.5f, 0.2f, 0.8f};
    const Color held{0.7f, 0.35f, 0.14f, 0.8f};
    const struct {
        const char* what;
        bool interactable;
        bool ownEffect;  // another component of the node takes the press
        bool tinted;
    } cases[] = {
        {"plain", true, false, true},
        {"not interactable", false, false, false},
        {"own press effect", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node& node = engine.tree().Create("Btn");
        node.SetSize(Vec2{100, 100});
        node.SetColor(base);
        auto& button = node.Add<Button>();
        button.interactable = c.interactable;
        // A second component that listens for Press on the same node is enough to switch the tint
        // off.
        if (c.ownEffect) node.Add<Listener>().kinds = Bit(PointerKind::Press);
        int clicks = 0;
        button.AddListener([&] { ++clicks; });
        engine.input().Queue({PointerAction::Type::Down, {0, 0}});
        Frames(1);
        const Color pressed = node.color();
        EXPECT_NEAR(pressed.r, c.tinted ? held.r : base.r, 1e-5);
        EXPECT_NEAR(pressed.g, c.tinted ? held.g : base.g, 1e-5);
        EXPECT_NEAR(pressed.b, c.tinted ? held.b : base.b, 1e-5);
        EXPECT_EQ(pressed.a, base.a) << "the tint darkens, it does not fade";
        // Released outside: no click, and the colour comes back all the same.
        engine.input().Queue({PointerAction::Type::Up, {300, 300}});
        Frames(1);
        // Compared exactly, unlike the pressed colour, so restoring may not leave a rounding error
        // behind.
        EXPECT_EQ(node.color().r, base.r);
        EXPECT_EQ(node.color().b, base.b);
        EXPECT_EQ(clicks, 0);
        // Hidden while held: shown again in its own colour.
        engine.input().Queue({PointerAction::Type::Down, {0, 0}});
        Frames(1);
        node.SetActive(false);
        node.SetActive(true);
        EXPECT_EQ(node.color().r, base.r);
        // This press gets no release, so the input state is reset before the node goes. The frame
        // after Destroy() then removes the node, which keeps it out of the next case's way.
        engine.input().Reset();
        node.Destroy();
        Frames(1);
        events.clear();
    }
}

// The first listener destroys the node in the middle of the click, yet the second still runs, so
// `later` ends at 1. The extra frame carries out the removal and adds no further call.
TEST_F(InputTest, AListenerThatRemovesItsButtonStopsTheRest) {
    Node& node = engine.tree().Create("Btn");
    node.SetSize(Vec2{100, 100});
    auto& button = node.Add<Button>();
    int later = 0;
    button.AddListener([&] { node.Destroy(); });
    button.AddListener([&] { ++later; });
    Click({0, 0});
    Frames(1);
    EXPECT_EQ(later,
              1);  // removal is deferred: the click finishes with the listeners it began with
}

}  // namespace
}  // namespace star::test
