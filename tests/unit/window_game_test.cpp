// The whole game in a window (SDL's dummy video driver: a real window and renderer, no display
// needed): the first picture presented is the activated title, and the game screen's fit
// follows the window as it is resized, so the controls stay on screen and clicks reach them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "game/register.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

class WindowGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        AppOptions options;
        options.argv0 = STARISLE_BINARY;
        options.dataDir = data.path();
        options.language = "English";
        app = std::make_unique<App>(options, game::MakeGameHooks());
        ASSERT_TRUE(app->Prepare());
        app->Boot();
        for (Uint32 id = 1; id < 256 && !window; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_TRUE(window);
    }

    Engine& engine() { return app->engine(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine().RunFrame(1 / 60.0);
    }
    Node* N(std::string_view name) { return engine().tree().Find(name); }

    // Where a reference point shows in the window, by the engine's canvas match (0 fits the
    // width, 1 the height, between blends in log space, negative fits whole).
    Vec2 WindowPoint(Vec2 ref) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const float byW = w / 720.f, byH = h / 1280.f, m = app->engine().canvasMatch();
        const float s =
            m < 0 ? std::min(byW, byH) : std::exp2((1 - m) * std::log2(byW) + m * std::log2(byH));
        return {(w - 720 * s) / 2 + (ref.x + 360) * s, (h - 1280 * s) / 2 + (640 - ref.y) * s};
    }
    // The node's tap area in window pixels: top-left and bottom-right corners.
    std::pair<Vec2, Vec2> WindowRect(const Node& n) const {
        const std::optional<Rect> r = n.hitArea() ? n.hitArea() : n.LocalRect();
        const Affine t = n.WorldTransform();
        const Vec2 a =
            WindowPoint(t.Apply({r->center.x - r->size.x / 2, r->center.y + r->size.y / 2}));
        const Vec2 b =
            WindowPoint(t.Apply({r->center.x + r->size.x / 2, r->center.y - r->size.y / 2}));
        return {a, b};
    }
    void PushClick(Vec2 p) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
    }

    TempDir data;
    std::unique_ptr<App> app;
    SDL_Window* window = nullptr;
};

// Whether the window has shown anything yet: the dummy driver's window surface is what the
// software renderer presents into, black until the first present.
bool Presented(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || SDL_LockSurface(s) != 0) return false;
    bool any = false;
    for (int y = 0; y < s->h && !any; y += 7) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w && !any; x += 7) any = (row[x] & 0xffffff) != 0;
    }
    SDL_UnlockSurface(s);
    return any;
}

// The drawn sprites that have an English version the device should see instead.
std::vector<std::string> JapaneseSprites(Engine& engine) {
    const auto overseas = std::filesystem::path(STARISLE_SOURCE_ASSETS) / "Images/Overseas";
    std::vector<std::string> english;
    for (const auto& f : std::filesystem::recursive_directory_iterator(overseas))
        english.push_back(f.path().stem().string());
    std::vector<std::string> found;
    std::vector<Node*> todo = engine.tree().Roots();
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (!n->activeInHierarchy()) continue;
        todo.insert(todo.end(), n->children().begin(), n->children().end());
        if (!n->sprite()) continue;
        const std::string& resource = n->sprite()->resource;
        if (resource.find("/Overseas/") == std::string::npos &&
            std::find(english.begin(), english.end(), n->sprite()->name) != english.end())
            found.push_back(n->Path() + " = " + resource);
    }
    return found;
}

TEST_F(WindowGameTest, TheFirstPresentedFrameIsTheActivatedTitle) {
    ASSERT_FALSE(Presented(window));
    int frames = 0;
    while (!Presented(window) && frames < 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(Presented(window)) << "nothing was presented in two seconds";
    EXPECT_EQ(engine().screens().current(), "TitleScene");
    EXPECT_EQ(JapaneseSprites(engine()), std::vector<std::string>{})
        << "presented after " << frames << " frames";
}

TEST_F(WindowGameTest, ResizingTheGameScreenKeepsEveryControlInTheWindow) {
    engine().prefs().SetInt("TutorialFinish", 1);
    Frames(60);
    ASSERT_EQ(engine().screens().current(), "TitleScene");
    engine().input().QueueClick(*InputSystem::ScreenCenter(*N("ButtonStart")));
    Frames(60);
    ASSERT_EQ(engine().screens().current(), "GameScene");
    int slotClicks = 0;
    ASSERT_TRUE(N("ItemButton_1") && N("ItemButton_1")->Get<Button>());
    N("ItemButton_1")->Get<Button>()->AddListener([&] { ++slotClicks; });

    struct Size {
        int w, h;
    };
    for (const Size size : {Size{450, 1000}, Size{300, 900}, Size{800, 600}, Size{450, 800}}) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        SDL_SetWindowSize(window, size.w, size.h);
        Frames(1);  // the new size is seen and the fit follows in the same frame
        for (const char* name : {"LeftButton", "HintButton", "ItemButton_1", "ItemButton_2",
                                 "ItemButton_3", "ItemButton_4", "ItemButton_5"}) {
            const Node* n = N(name);
            ASSERT_TRUE(n && n->activeInHierarchy()) << name << " is not shown";
            const auto [a, b] = WindowRect(*n);
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= size.w && b.y <= size.h)
                << name << " spans " << a.x << "," << a.y << " .. " << b.x << "," << b.y;
        }
        const int before = slotClicks;
        const auto [a, b] = WindowRect(*N("ItemButton_1"));
        PushClick({(a.x + b.x) / 2, (a.y + b.y) / 2});
        Frames(2);
        EXPECT_EQ(slotClicks, before + 1) << "a click on slot 1 reaches it";
    }
}

}  // namespace
}  // namespace star::test
