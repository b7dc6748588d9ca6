// The window front end on SDL's dummy video driver (a real SDL window and software renderer,
// no display needed): events posted to SDL reach the game as a player's would, going to the
// background saves at once, quitting ends the loop after a checkpoint, screenshots come from the
// window's renderer, and driver scripts run against the window.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "support/picture.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using ::testing::ElementsAre;

// A memory store that writes down how it was used.
class TracingPrefs final : public Prefs {
  public:
    // Only a reference is kept, so the vector must outlive the store; the fixture declares its
    // trace ahead of the app for that reason.
    explicit TracingPrefs(std::vector<std::string>& trace) : trace_(trace) {}
    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        return inner_->GetInt(key, fallback);
    }
    void SetInt(std::string_view key, int32_t value) override {
        trace_.push_back("set " + std::string(key));
        inner_->SetInt(key, value);
        pending_ = true;
    }
    bool Has(std::string_view key) const override { return inner_->Has(key); }
    void DeleteAll() override { inner_->DeleteAll(); }
    // Traced only when a SetInt has come since the last Commit or Checkpoint, so commits with
    // nothing to write don't clutter the exact lists the tests compare. The inner store is
    // committed either way.
    void Commit() override {
        if (pending_) trace_.push_back("commit");
        pending_ = false;
        inner_->Commit();
    }
    // Pending writes show up as a "commit" just before the "checkpoint", so one SetInt followed by
    // a Checkpoint reads "set K", "commit", "checkpoint". A later Checkpoint with no new write
    // adds "checkpoint" alone.
    void Checkpoint() override {
        if (pending_) trace_.push_back("commit");
        pending_ = false;
        trace_.push_back("checkpoint");
    }
    void CheckpointCommitted() override { trace_.push_back("checkpoint committed"); }

  private:
    std::vector<std::string>& trace_;
    std::unique_ptr<Prefs> inner_ = MakeMemoryPrefs();
    // True from a SetInt until the next Commit or Checkpoint; DeleteAll leaves it as it is.
    bool pending_ = false;
};

class WindowFrontEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The driver variables must be set before the app starts SDL; the final 1 overwrites
        // values already in the environment.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        AppOptions options;
        options.argv0 = STARISLE_BINARY;
        options.assetsDir = std::filesystem::path(STARISLE_TEST_DIR) / "fixtures/window";
        options.dataDir = data.path();
        app = std::make_unique<App>(options, GameHooks{});
        ASSERT_TRUE(app->Prepare());
        app->Boot();
        // Swapped in after Boot, so the trace holds nothing that booting wrote. The listeners
        // below also have to wait for Boot, since they need the scene's nodes to exist.
        engine().SetPrefs(std::make_unique<TracingPrefs>(trace));
        for (const char* name : {"Left", "Right"}) {
            Node* node = engine().tree().Find(name);
            ASSERT_TRUE(node && node->Get<Button>()) << name;
            // The name is captured as a pointer, which stays valid after the loop because it
            // points at a string literal.
            node->Get<Button>()->AddListener([this, name] { clicks.push_back(name); });
        }
        window = FindWindow();
        ASSERT_TRUE(window);
    }

    // Asks the app each time instead of keeping a reference, because a restart replaces the
    // engine.
    Engine& engine() { return app->engine(); }

    static SDL_Window* FindWindow() {
        // SDL numbers windows from 1 and returns null for an unknown id, so the first hit is the
        // app's window as long as it is the only one open.
        for (Uint32 id = 1; id < 256; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        return nullptr;
    }

    // Where a reference point lies in the window, by the letterbox rule.
    SDL_Point WindowPoint(Vec2 ref) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // The reference frame is 720 by 1280 with its origin in the centre and y pointing up. In
        // an 800 by 800 window the scale is min(1.11, 0.625) = 0.625, so the frame is 450 wide
        // with 175 pixel bars, and (-200, 0) lands at 175 + 160 * 0.625 = 275 across and 400 down.
        const float s = std::min(w / 720.f, h / 1280.f);
        return {static_cast<int>((w - 720 * s) / 2 + (ref.x + 360) * s),
                static_cast<int>((h - 1280 * s) / 2 + (640 - ref.y) * s)};
    }

    // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it and a
    // negative value is an error, so both fail here.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushMouse(Uint32 type, SDL_Point p, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = p.x;
        e.button.y = p.y;
        Push(e);
    }
    void PushClick(SDL_Point p, Uint32 which = 0) {
        PushMouse(SDL_MOUSEBUTTONDOWN, p, which);
        PushMouse(SDL_MOUSEBUTTONUP, p, which);
    }
    static SDL_Event Event(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    SDL_Event WindowEvent(Uint8 what) const {
        SDL_Event e = Event(SDL_WINDOWEVENT);
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = what;
        return e;
    }

    // Declared before the app, which writes into them until it is gone.
    TempDir data;
    std::vector<std::string> trace;
    std::vector<std::string> clicks;
    std::unique_ptr<App> app;
    // Looked up in SetUp and not owned; the fixture never destroys it.
    SDL_Window* window = nullptr;
};

TEST_F(WindowFrontEndTest, ClicksReachTheButtonUnderThem) {
    PushClick(WindowPoint({200, 0}));
    PushClick(WindowPoint({-200, 0}),
              SDL_TOUCH_MOUSEID);  // SDL's copy of a touch: the touch counts
    engine().RunFrame(1 / 60.0);
    EXPECT_THAT(clicks, ElementsAre("Right"));

    // A square window letterboxes at the sides; the buttons move with the frame.
    SDL_SetWindowSize(window, 800, 800);
    // At this size the left bar is 175 pixels wide, so x = 40 is outside the frame.
    PushClick({40, 400});  // on the left bar: not a press
    // WindowPoint reads the window size on every call, so this already follows the resize. The
    // clicks list is never cleared, which is why "Right" stays in front.
    PushClick(WindowPoint({-200, 0}));
    engine().RunFrame(1 / 60.0);
    EXPECT_THAT(clicks, ElementsAre("Right", "Left"));
}

TEST_F(WindowFrontEndTest, GoingToTheBackgroundSavesAtOnceAndPauses) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> leave;
        SDL_Event back;
    };
    const Case cases[] = {
        {"phone",
         {Event(SDL_APP_WILLENTERBACKGROUND), Event(SDL_APP_DIDENTERBACKGROUND)},
         Event(SDL_APP_DIDENTERFOREGROUND)},
        {"desktop minimise",
         {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
         WindowEvent(SDL_WINDOWEVENT_RESTORED)},
    };
    std::vector<bool> pauses;
    engine().AddPauseListener([&](bool paused) {
        pauses.push_back(paused);
        // This write leaves the store pending, so the trace can show whether the frame that pauses
        // also commits it.
        if (paused) engine().prefs().SetInt("SavedOnPause", 1);  // as the game saves
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pauses.clear();
        trace.clear();
        // Only the first event is posted before the check, and no frame has run yet, so the store
        // has to be reached while the event is being pushed.
        Push(c.leave.front());
        // Posting the event already made the earlier frames durable: a phone may stop the
        // process before another frame runs.
        EXPECT_THAT(trace, ElementsAre("checkpoint committed"));
        for (size_t i = 1; i < c.leave.size(); ++i) Push(c.leave[i]);
        // Drops what the pushes traced, leaving the next expectation to cover the frame alone.
        trace.clear();
        engine().RunFrame(1 / 60.0);
        EXPECT_TRUE(engine().paused());
        EXPECT_THAT(pauses, ElementsAre(true)) << "paused once, however many events say so";
        // What the pause itself saved is durable by the end of the frame.
        EXPECT_THAT(trace, ElementsAre("set SavedOnPause", "commit", "checkpoint"));
        // The pauses list is kept from the first half, so the final check sees the whole sequence:
        // one pause, then one resume.
        Push(c.back);
        engine().RunFrame(1 / 60.0);
        EXPECT_FALSE(engine().paused());
        EXPECT_THAT(pauses, ElementsAre(true, false));
    }
}

TEST_F(WindowFrontEndTest, QuittingEndsTheLoopAfterACheckpoint) {
    struct Case {
        const char* what;
        SDL_Event event;
    };
    const Case cases[] = {{"SDL_QUIT", Event(SDL_QUIT)},
                          {"window close", WindowEvent(SDL_WINDOWEVENT_CLOSE)}};
    // Both cases use the same app, so Run also has to work again after an earlier Run has ended.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        engine().prefs().SetInt("Unsaved", 1);
        // Queued before Run starts, as nothing else would end the loop.
        Push(c.event);
        EXPECT_EQ(app->Run(), 0);
        ASSERT_FALSE(trace.empty());
        // Only the last entry is checked, since what the loop traces before it is not fixed.
        EXPECT_EQ(trace.back(), "checkpoint");
    }
}

TEST_F(WindowFrontEndTest, ScreenshotsComeFromTheWindowsRenderer) {
    engine().RunFrame(1 / 60.0);
    struct Case {
        Vec2 size;
        int w, h;
    };
    // A size of {0, 0} yields the full 720 by 1280 picture. The 400 by 400 case has a different
    // shape from the frame, yet the file must still have exactly that size.
    for (const Case& c :
         {Case{{0, 0}, 720, 1280}, Case{{360, 640}, 360, 640}, Case{{400, 400}, 400, 400}}) {
        SCOPED_TRACE(c.w);
        const auto file = data / ("shot" + std::to_string(c.w) + ".png");
        // Screenshot returns an error text, and an empty one means success.
        EXPECT_EQ(app->frontEnd().Screenshot(engine(), file, c.size), "");
        const auto picture = ReadPicture(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, c.w);
        EXPECT_EQ(picture->height, c.h);
        EXPECT_GT(picture->colours, 100u) << "sky gradient, sand, sun, buttons and title";
    }
    const std::string error =
        app->frontEnd().Screenshot(engine(), data / "missing/dir/shot.png", {0, 0});
    EXPECT_THAT(error, ::testing::HasSubstr("missing/dir/shot.png"));
}

TEST_F(WindowFrontEndTest, F11TogglesFullScreen) {
    SDL_Event key = Event(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_F11;
    Push(key);
    engine().RunFrame(1 / 60.0);
    // SDL's desktop full screen flag includes this bit, so the mask matches either kind of full
    // screen.
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
    // The same key-down goes in again with no key-up between, so each press event toggles by
    // itself.
    Push(key);
    engine().RunFrame(1 / 60.0);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(WindowFrontEndTest, DriverScriptsRunAgainstTheWindow) {
    std::ostringstream out;
    // The second click comes after the restart, on a new engine whose buttons have no test
    // listener, so it must succeed in the script without adding "Left" to the list.
    const auto result = RunScriptText(*app,
                                      "frames 3\n"
                                      "click Right\n"
                                      "screenshot " +
                                          (data / "script.png").string() +
                                          "\n"
                                          "restart\n"
                                          "click Left\n"
                                          "expect scene BootScene\n",
                                      "window.star", out);
    EXPECT_TRUE(result.ok) << out.str();
    EXPECT_THAT(clicks, ElementsAre("Right"))
        << "the listener belonged to the engine before the restart";
    const auto picture = ReadPicture(data / "script.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colours, 100u);
}

}  // namespace
}  // namespace star::test
