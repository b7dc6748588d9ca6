// Window pointer input: window points to reference coordinates through the letterbox, and which
// mouse and touch events become the game's single pointer.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/backend/sdl_pointer.h"

namespace star::test {
namespace {

// Checks the path from raw SDL events to the game's pointer. WindowToReference turns a window
// point into reference coordinates, with the origin at the centre, y upwards and a range of ±360
// by ±640; PointerTranslator uses such positions for the Move, Down and Up actions it makes from
// mouse and finger events. The translator remembers the press in progress, so the order of events
// matters and each sequence goes through a single translator. Small builders make the events, and
// Feed and ExpectActions run and compare whole sequences.
struct MapCase {
    const char* what;
    Vec2 window;
    Vec2 point;
    std::optional<Vec2> expected;  // nullopt: outside the frame
    Vec2 clamped;                  // where a clamped mapping lands
};

// The scale is the smaller of width / 720 and height / 1280, and the rest becomes bars. For 1000 x
// 800 it is 0.625, so the frame is 450 wide with bars of 275. The point (990, 700) gives x = 715 /
// 0.625 - 360 = 784, outside the frame and clamped to 360, and y = 640 - 700 / 0.625 = -480, which
// is kept.
TEST(WindowToReference, MapsThroughTheLetterbox) {
    const MapCase cases[] = {
        {"reference size, centre", {720, 1280}, {360, 640}, Vec2{0, 0}, {0, 0}},
        {"reference size, top left", {720, 1280}, {0, 0}, Vec2{-360, 640}, {-360, 640}},
        {"reference size, bottom right", {720, 1280}, {720, 1280}, Vec2{360, -640}, {360, -640}},
        {"default window, centre", {450, 800}, {225, 400}, Vec2{0, 0}, {0, 0}},
        {"default window, a button left of centre",
         {450, 800},
         {100, 400},
         Vec2{-200, 0},
         {-200, 0}},
        {"default window, bottom left", {450, 800}, {0, 800}, Vec2{-360, -640}, {-360, -640}},
        {"wide window, centre", {1000, 800}, {500, 400}, Vec2{0, 0}, {0, 0}},
        {"wide window, frame's top left", {1000, 800}, {275, 0}, Vec2{-360, 640}, {-360, 640}},
        {"wide window, left bar", {1000, 800}, {100, 400}, std::nullopt, {-360, 0}},
        {"wide window, right bar low", {1000, 800}, {990, 700}, std::nullopt, {360, -480}},
        {"tall window, frame's top", {450, 1000}, {225, 100}, Vec2{0, 640}, {0, 640}},
        {"tall window, top bar", {450, 1000}, {225, 50}, std::nullopt, {0, 640}},
        {"tall window, frame's bottom", {450, 1000}, {225, 900}, Vec2{0, -640}, {0, -640}},
        {"tall window, below the window", {450, 1000}, {-40, 1200}, std::nullopt, {-360, -640}},
        {"high-DPI sized window, quarter point",
         {1080, 1920},
         {270, 480},
         Vec2{-180, 320},
         {-180, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clamping, a point on a bar gives no value. Points exactly on the frame's edge
        // still count as inside.
        const auto free = WindowToReference(c.point, c.window, false);
        ASSERT_EQ(free.has_value(), c.expected.has_value());
        if (free) {
            EXPECT_NEAR(free->x, c.expected->x, 1.0f);
            EXPECT_NEAR(free->y, c.expected->y, 1.0f);
        }
        // Clamping gives a value for every row, and for points inside the frame it must agree with
        // the unclamped result.
        const auto clamped = WindowToReference(c.point, c.window, true);
        ASSERT_TRUE(clamped.has_value());
        EXPECT_NEAR(clamped->x, c.clamped.x, 1.0f);
        EXPECT_NEAR(clamped->y, c.clamped.y, 1.0f);
    }
}

// One zero dimension is enough to leave no usable scale, so even a clamped mapping returns
// nothing.
TEST(WindowToReference, AWindowWithoutSizeMapsNothing) {
    EXPECT_FALSE(WindowToReference({0, 0}, {0, 0}, true));
    EXPECT_FALSE(WindowToReference({10, 10}, {0, 800}, true));
}

// --- events ---

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // The device id tells a real mouse from SDL_TOUCH_MOUSEID, which SDL puts on mouse events it
    // makes from touches.
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse builders' window
// points. The touch id defaults to an ordinary device; passing SDL_MOUSE_TOUCHID marks a touch
// that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

using Type = PointerAction::Type;
struct Expected {
    Type type;
    Vec2 at;
};

// The game always has SDL's video running; asking about a touch device needs it.
class PointerTranslatorTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The driver must be chosen before the video subsystem starts, since SDL reads the
        // variable at that time.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Feeds events to one translator in a 450 × 800 window; returns what came out, in order.
std::vector<PointerAction> Feed(const std::vector<SDL_Event>& events) {
    // One translator lives through the whole list, so a press begun by one event is still held
    // when the next arrives. Events that yield no action leave no gap in the result.
    PointerTranslator t;
    std::vector<PointerAction> out;
    for (const auto& e : events)
        if (auto a = t.Translate(e, {450, 800})) out.push_back(*a);
    return out;
}

void ExpectActions(const std::vector<PointerAction>& got, const std::vector<Expected>& want) {
    // Stops here on a length mismatch, so the loop never indexes past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].type, want[i].type);
        EXPECT_NEAR(got[i].position.x, want[i].at.x, 1.0f);
        EXPECT_NEAR(got[i].position.y, want[i].at.y, 1.0f);
    }
}

TEST_F(PointerTranslatorTest, MouseClickAndDrag) {
    // At scale 0.625 without bars, x = 350 maps to 350 / 0.625 - 360 = 200. The first Move comes
    // before any press: hovering inside the frame is reported too.
    ExpectActions(Feed({MouseMove(225, 400), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 400),
                        MouseMove(350, 400), MouseButton(SDL_MOUSEBUTTONUP, 350, 400)}),
                  {{Type::Move, {0, 0}},
                   {Type::Down, {-200, 0}},
                   {Type::Move, {200, 0}},
                   {Type::Up, {200, 0}}});
}

TEST_F(PointerTranslatorTest, OnlyTheLeftButtonPresses) {
    ExpectActions(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 225, 400, SDL_BUTTON_RIGHT),
                        MouseButton(SDL_MOUSEBUTTONUP, 225, 400, SDL_BUTTON_RIGHT)}),
                  {});
}

TEST_F(PointerTranslatorTest, MouseEventsSynthesisedFromTouchAreIgnored) {
    ExpectActions(
        Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 225, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
              MouseMove(230, 400, SDL_TOUCH_MOUSEID),
              MouseButton(SDL_MOUSEBUTTONUP, 225, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
        {});
}

// Finger 1 owns the pointer from its press to its release, and the finger id decides which events
// count. In this window 0.75 across is 337.5 points, which maps to 337.5 / 0.625 - 360 = 180.
// Finger 2's first press is not queued: after finger 1 lifts, it needs a new press to take over.
TEST_F(PointerTranslatorTest, TouchFollowsTheFirstFingerOnly) {
    ExpectActions(
        Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
              Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),  // second finger: ignored
              Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f),
              Finger(SDL_FINGERUP, 2, 0.2f, 0.2f), Finger(SDL_FINGERUP, 1, 0.75f, 0.5f),
              Finger(SDL_FINGERDOWN, 2, 0.25f, 0.25f)}),  // free again: takes it
        {{Type::Down, {0, 0}},
         {Type::Move, {180, 0}},
         {Type::Up, {180, 0}},
         {Type::Down, {-180, 320}}});
}

TEST_F(PointerTranslatorTest, TouchCopiesOfMouseEventsAreIgnored) {
    ExpectActions(Feed({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                        Finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}),
                  {});
}

// The finger arrives while the mouse holds the press, so neither its press nor its release may
// come out. If the release did, it would end the mouse's drag early.
TEST_F(PointerTranslatorTest, MouseAndFingerDoNotShareAPress) {
    ExpectActions(
        Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 225, 400), Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f),
              Finger(SDL_FINGERUP, 1, 0.1f, 0.1f), MouseButton(SDL_MOUSEBUTTONUP, 225, 400)}),
        {{Type::Down, {0, 0}}, {Type::Up, {0, 0}}});
}

TEST_F(PointerTranslatorTest, PressesOnTheBarsAreIgnoredAndDragsOntoThemClamp) {
    // Driven by hand instead of through Feed, which fixes the window at 450 x 800 and does not
    // expose the translator's pressed state.
    PointerTranslator t;
    const Vec2 tall{450, 1000};  // bars of 100 points above and below the frame
    // A press on the top bar starts nothing, and its release sends nothing either.
    EXPECT_FALSE(t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 225, 50), tall));
    EXPECT_FALSE(t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 225, 50), tall));
    // Hovering over the bar: nothing to hover.
    EXPECT_FALSE(t.Translate(MouseMove(225, 40), tall));
    // A press in the frame dragged onto the bottom bar and released there still ends, pinned
    // to the frame's edge.
    ASSERT_TRUE(t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 225, 500), tall));
    // Unclamped, y would be 640 - (980 - 100) / 0.625 = -768, below the frame. A held press
    // switches to clamping, giving -640, whereas the hover over a bar above gave nothing.
    const auto move = t.Translate(MouseMove(225, 980), tall);
    ASSERT_TRUE(move);
    EXPECT_NEAR(move->position.y, -640, 1.0f);
    const auto up = t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 225, 990), tall);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, Type::Up);
    EXPECT_NEAR(up->position.y, -640, 1.0f);
    // The release on the bar must also clear the held state, or later moves would still be treated
    // as a drag.
    EXPECT_FALSE(t.pressed());
}

}  // namespace
}  // namespace star::test
