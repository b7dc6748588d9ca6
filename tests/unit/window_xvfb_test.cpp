// The game's window on a real X server (Xvfb): it opens under its title, a real X pointer click
// made with xdotool reaches the button under it through the letterbox, a screenshot of the
// window shows the picture, the starisle executable opens, runs scripts in and closes its
// window, and a window minimised under a window manager (openbox) saves at once, so a kill -9
// right after loses nothing. Xvfb, xdotool and openbox are test dependencies
// (tools/install-deps.sh --test installs them); without them these tests skip.
//
// The click test runs the app in this process (App with the window front end, as main() does),
// so it can put a listener on the fixture's button: the engine itself has no click effect to
// observe from outside, and the fixture stays plain engine nodes.
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app.h"
#include "engine/backend/sdl_renderer_maker.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "game/register.h"
#include "support/picture.h"
#include "support/temp_dir.h"

extern char** environ;

// LeakSanitizer: libdbus, which SDL's X11 video loads, keeps a buffer it never frees. (Read by
// LeakSanitizer in sanitizer builds; unused otherwise.)
constexpr const char* kLeakSuppressions = "leak:libdbus-1.so\n";
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return kLeakSuppressions;
}

namespace star::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Output {
    int status = -1;
    std::string text;  // stdout and stderr
};

Output Shell(const std::string& command) {
    Output out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.text.append(buffer, n);
    const int status = pclose(p);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

bool Installed(const char* tool) {
    return Shell(std::string("command -v ") + tool).status == 0;
}

std::string Quote(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// A private X server for one test.
class Xvfb {
  public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                              "1280x1024x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        const int rc =
            posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            pid_ = 0;
            close(fds[0]);
            return;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&pfd, 1, 30000) > 0) {
            char c[16];
            const ssize_t n = read(fds[0], c, sizeof c);
            if (n <= 0) break;
            number.append(c, n);
        }
        close(fds[0]);
        if (number.find('\n') != std::string::npos)
            display_ = ":" + number.substr(0, number.find('\n'));
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = 0;
    std::string display_;
};

class WindowUnderX : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Installed("Xvfb") || !Installed("xdotool"))
            GTEST_SKIP()
                << "Xvfb or xdotool is not installed (tools/install-deps.sh --test installs "
                   "both); the window is not tested on a real X server";
        x = std::make_unique<Xvfb>();
        ASSERT_FALSE(x->display().empty()) << "Xvfb did not start";
        SDL_setenv("DISPLAY", x->display().c_str(), 1);
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // Xvfb has no sound card
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL driver leaves allocations in a module it unloads, which LeakSanitizer can
        // neither name nor suppress: sanitizer runs draw in software without GL.
        SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
        SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
        // The game started from here gets the same suppressions as this process.
        const auto suppressions = data / "lsan.supp";
        std::ofstream(suppressions) << kLeakSuppressions;
        const char* lsan = std::getenv("LSAN_OPTIONS");
        const std::string options = std::string(lsan && *lsan ? std::string(lsan) + ":" : "") +
                                    "suppressions=" + suppressions.string();
        SDL_setenv("LSAN_OPTIONS", options.c_str(), 1);
    }

    std::string Game() const {
        return std::string(STARISLE_BINARY) + " --assets " + Quote(fixture) + " --data-dir " +
               Quote(data.path());
    }

    std::unique_ptr<Xvfb> x;
    TempDir data;
    const std::filesystem::path fixture =
        std::filesystem::path(STARISLE_TEST_DIR) / "fixtures/window";
};

// The window point of a reference point, by the letterbox rule.
std::pair<int, int> WindowPoint(int w, int h, float refX, float refY) {
    const float s = std::min(w / 720.f, h / 1280.f);
    return {static_cast<int>((w - 720 * s) / 2 + (refX + 360) * s),
            static_cast<int>((h - 1280 * s) / 2 + (640 - refY) * s)};
}

int ShellValue(const std::string& text, const std::string& key) {
    const size_t at = text.find(key + "=");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size() + 1);
}

// Frames a frame trace (--frame-trace) shows presented: lines "<ns> <us> 1 <screen>".
int PresentedFrames(const std::filesystem::path& trace) {
    std::ifstream in(trace);
    int presented = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        long long end = 0;
        double cost = 0;
        int shown = 0;
        if (fields >> end >> cost >> shown && shown == 1) ++presented;
    }
    return presented;
}

// Polls `done` until it holds; false only if it never did within a minute (a hang, not a slow
// machine: a loaded one takes seconds where an idle one takes milliseconds).
template <class F>
bool Eventually(F done) {
    for (int i = 0; i < 600; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

// The game takes taps once its loop has presented a frame: the events queued before it, a
// resize among them, have then been handled.
bool AwaitPresentedFrame(const std::filesystem::path& trace) {
    return Eventually([&] { return PresentedFrames(trace) > 0; });
}

TEST_F(WindowUnderX, ARealPointerClickReachesTheButtonUnderIt) {
    AppOptions options;
    options.argv0 = STARISLE_BINARY;
    options.assetsDir = fixture;
    options.dataDir = data.path();
    options.frameTrace = data / "frames.txt";
    auto app = std::make_unique<App>(options, GameHooks{});
    ASSERT_TRUE(app->Prepare());
    app->Boot();
    std::vector<std::string> clicks;
    std::atomic<bool> clicked{false};
    for (const char* name : {"Left", "Right"}) {
        Node* node = app->engine().tree().Find(name);
        ASSERT_TRUE(node && node->Get<Button>());
        node->Get<Button>()->AddListener([&, name] {
            clicks.push_back(name);
            app->engine().prefs().SetInt("Clicks", static_cast<int>(clicks.size()));
            clicked = true;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    }

    // The player's side, while the main thread runs the game's loop. The loop starts once the
    // window has its new size, so the first frame it presents already fits that size.
    std::string problem;
    std::promise<void> resized;
    std::thread player([&] {
        bool told = false;
        auto loopMayStart = [&] {
            if (!told) resized.set_value();
            told = true;
        };
        auto giveUp = [&](std::string why) {
            problem = std::move(why);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            loopMayStart();
        };
        const Output found = Shell("timeout 30 xdotool search --sync --name '^Star Isle$'");
        const std::string id = found.text.substr(0, found.text.find('\n'));
        if (found.status != 0 || id.empty())
            return giveUp("no window titled Star Isle: " + found.text);
        // Wider than the frame: the picture is letterboxed with bars at the sides.
        Shell("xdotool windowsize --sync " + id + " 640 800");
        const Output geometry = Shell("xdotool getwindowgeometry --shell " + id);
        const int w = ShellValue(geometry.text, "WIDTH"), h = ShellValue(geometry.text, "HEIGHT");
        if (w <= 0 || h <= 0) return giveUp("no window geometry: " + geometry.text);
        loopMayStart();
        if (!AwaitPresentedFrame(options.frameTrace.value()))
            return giveUp("the game never presented a frame");
        const auto [px, py] = WindowPoint(w, h, 200, 0);  // the Right button's centre
        const Output click = Shell("xdotool mousemove --window " + id + " " + std::to_string(px) +
                                   " " + std::to_string(py) + " click 1");
        if (click.status != 0) return giveUp("xdotool could not click: " + click.text);
        if (!Eventually([&] { return clicked.load(); })) giveUp("the click never reached a button");
    });
    resized.get_future().wait();
    const int status = app->Run();
    player.join();
    EXPECT_EQ(problem, "");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(clicks, ElementsAre("Right"));

    const auto shot = data / "window.png";
    EXPECT_EQ(app->frontEnd().Screenshot(app->engine(), shot, {0, 0}), "");
    const auto picture = ReadPicture(shot);
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colours, 100u) << "the window's picture is not blank";

    // The click's write survived the quit.
    app.reset();
    EXPECT_EQ(OpenFilePrefs(data.path())->GetInt("Clicks", 0), 1);
}

// The whole game in its window: resized by the X server to phone and desktop shapes, the game
// screen keeps its hint button and bag inside the window, and a real pointer click on bag
// slot 1 reaches it. Frames run on this thread; xdotool works the X server from outside.
TEST_F(WindowUnderX, AfterAResizeARealClickReachesBagSlotOne) {
    AppOptions options;
    options.argv0 = STARISLE_BINARY;
    options.dataDir = data.path();
    options.language = "English";
    auto app = std::make_unique<App>(options, game::MakeGameHooks());
    ASSERT_TRUE(app->Prepare());
    app->Boot();
    Engine& engine = app->engine();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1 / 60.0);
    };
    engine.prefs().SetInt("TutorialFinish", 1);
    frames(60);
    ASSERT_EQ(engine.screens().current(), "TitleScene");
    engine.input().QueueClick(*InputSystem::ScreenCenter(*engine.tree().Find("ButtonStart")));
    frames(60);
    ASSERT_EQ(engine.screens().current(), "GameScene");
    Node* slot = engine.tree().Find("ItemButton_1");
    ASSERT_TRUE(slot && slot->Get<Button>());
    int clicks = 0;
    slot->Get<Button>()->AddListener([&] { ++clicks; });

    const Output found = Shell("timeout 30 xdotool search --sync --name '^Star Isle$'");
    const std::string id = found.text.substr(0, found.text.find('\n'));
    ASSERT_EQ(found.status, 0) << found.text;
    for (const auto& [w, h] : {std::pair{450, 1000}, {300, 900}, {800, 600}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Shell("xdotool windowsize --sync " + id + " " + std::to_string(w) + " " +
              std::to_string(h));
        frames(10);
        const Output geometry = Shell("xdotool getwindowgeometry --shell " + id);
        const int ww = ShellValue(geometry.text, "WIDTH"), wh = ShellValue(geometry.text, "HEIGHT");
        ASSERT_EQ(ww, w);
        ASSERT_EQ(wh, h);
        // Where the fit puts slot 1 and the hint button (0 fits the width, 1 the height).
        const float s = engine.canvasMatch() == 0 ? w / 720.f : h / 1280.f;
        auto toWindow = [&](Vec2 p) {
            return Vec2{(w - 720 * s) / 2 + (p.x + 360) * s, (h - 1280 * s) / 2 + (640 - p.y) * s};
        };
        for (const char* name : {"ItemButton_1", "ItemButton_5", "HintButton"}) {
            const Vec2 c = toWindow(*InputSystem::ScreenCenter(*engine.tree().Find(name)));
            EXPECT_TRUE(c.x > 0 && c.x < w && c.y > 0 && c.y < h)
                << name << " at " << c.x << "," << c.y;
        }
        const Vec2 at = toWindow(*InputSystem::ScreenCenter(*slot));
        const int before = clicks;
        const Output click =
            Shell("xdotool mousemove --window " + id + " " + std::to_string(std::lround(at.x)) +
                  " " + std::to_string(std::lround(at.y)) + " click 1");
        ASSERT_EQ(click.status, 0) << click.text;
        for (int i = 0; i < 300 && clicks == before; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(clicks, before + 1) << "the click on slot 1 reached it";
    }
}

// Under X11 the renderer is made on a thread of its own while the game boots; the thread
// that takes it draws with it. Given up before it is taken (the game quit during its first
// frame), it is waited for and destroyed.
TEST_F(WindowUnderX, ARendererMadeBesideTheBootDrawsOnTheThreadThatTakesIt) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const bool taken : {true, false}) {
        SDL_Window* window = SDL_CreateWindow("maker", 0, 0, 64, 48, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        {
            sdl::RendererMaker maker(window);
            if (taken) {
                for (int i = 0; i < 500 && maker.Busy(); ++i) SDL_Delay(10);
                EXPECT_NE(SDL_GetRenderer(window), nullptr) << "made before it was taken";
                sdl::RendererMaker::Made made = maker.Take();
                EXPECT_FALSE(maker.Busy());
                ASSERT_TRUE(made.renderer) << made.error;
                SDL_Renderer* r = made.renderer.get();
                SDL_SetRenderDrawColor(r, 200, 30, 60, 255);
                ASSERT_EQ(SDL_RenderClear(r), 0) << SDL_GetError();
                Uint32 pixel = 0;
                const SDL_Rect at{10, 10, 1, 1};
                ASSERT_EQ(SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
                    << SDL_GetError();
                EXPECT_EQ(pixel & 0xffffff, 0xc81e3cu) << "drawn on this thread";
            }
        }
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(WindowUnderX, TheGameOpensItsWindowAndQuitsCleanly) {
    const auto log = data / "game.log";
    // SIGTERM is how a desktop session ends a program; SDL turns it into SDL_QUIT.
    const Output run =
        Shell("sh -c '" + Game() + " --log " + Quote(log) +
              " & game=$!; "
              "if ! timeout 30 xdotool search --sync --name \"^Star Isle$\" >/dev/null; then "
              "kill -9 $game; exit 90; fi; "
              "kill -TERM $game; wait $game'");
    EXPECT_NE(run.status, 90) << "no window titled Star Isle appeared: " << run.text;
    EXPECT_EQ(run.status, 0) << run.text;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_THAT(text.str(), HasSubstr("window: 450x800"));
    EXPECT_THAT(text.str(), HasSubstr("window: closed"));
}

TEST_F(WindowUnderX, TheGameRunsADriverScriptInItsWindow) {
    const auto script = data / "window.star";
    std::ofstream(script) << "frames 5\nexpect scene BootScene\nclick Right\nscreenshot shot.png\n";
    const Output run = Shell("timeout 120 " + Game() + " --screenshot-dir " + Quote(data.path()) +
                             " --script " + Quote(script));
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_THAT(run.text, HasSubstr("script ok: 4 commands"));
    const auto picture = ReadPicture(data / "shot.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 720);
    EXPECT_GT(picture->colours, 100u);
}

// --------------------------------------------------------------------- minimised, then killed

constexpr const char* kKilledPlayerDataVar = "STARISLE_KILLED_PLAYER_DATA";

// The player the test below kills: the window fixture, whose Right button saves a count.
TEST(WindowKilledPlayer, DISABLED_PlaysUntilKilled) {
    const char* data = std::getenv(kKilledPlayerDataVar);
    if (!data) GTEST_SKIP() << "started by WindowUnderX.MinimisedThenKilledKeepsTheLastFrame";
    AppOptions options;
    options.argv0 = STARISLE_BINARY;
    options.assetsDir = std::filesystem::path(STARISLE_TEST_DIR) / "fixtures/window";
    options.dataDir = data;
    options.frameTrace = std::filesystem::path(data) / "frames.txt";
    App app(options, GameHooks{});
    ASSERT_TRUE(app.Prepare());
    app.Boot();
    Node* right = app.engine().tree().Find("Right");
    ASSERT_TRUE(right && right->Get<Button>());
    int clicks = 0;
    right->Get<Button>()->AddListener([&] { app.engine().prefs().SetInt("Clicks", ++clicks); });
    app.Run();
}

// "Clicks" as the store file holds it, read without writing; -1 when it holds none. With
// `withoutLog` the file is read alone, as a copy without its write-ahead log: what a checkpoint
// has put into the file itself.
int StoredClicks(const std::filesystem::path& data, bool withoutLog) {
    std::filesystem::path file = data / "prefs.sqlite3";
    const std::filesystem::path copy = data / "alone" / "prefs.sqlite3";
    if (withoutLog) {
        std::error_code ec;
        std::filesystem::create_directories(copy.parent_path(), ec);
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (ec) return -1;
        file = copy;
    }
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Clicks'", -1, &stmt,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

// A process started from here, killed with SIGKILL when the test ends.
class Child {
  public:
    Child(std::vector<std::string> args, const std::vector<std::string>& extraEnv) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { Kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    // SIGKILL, as the system ends an app in the background; true when it was still running.
    bool Kill() {
        if (pid_ <= 0) return false;
        const bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        return running;
    }

  private:
    pid_t pid_ = 0;
};

TEST_F(WindowUnderX, MinimisedThenKilledKeepsTheLastFrame) {
    if (!Installed("openbox"))
        GTEST_SKIP() << "openbox is not installed (tools/install-deps.sh --test installs it); "
                        "minimising a window needs a window manager";
    const auto ready = data / "openbox.ready";
    Child wm({"openbox", "--startup", "touch " + ready.string()}, {});
    ASSERT_TRUE(wm.started());
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(ready); }))
        << "openbox did not start";

    const auto saves = data / "saves";
    Child game({"/proc/self/exe", "--gtest_filter=WindowKilledPlayer.DISABLED_PlaysUntilKilled",
                "--gtest_also_run_disabled_tests"},
               {std::string(kKilledPlayerDataVar) + "=" + saves.string()});
    ASSERT_TRUE(game.started());
    const Output found = Shell("timeout 30 xdotool search --sync --name '^Star Isle$'");
    const std::string id = found.text.substr(0, found.text.find('\n'));
    ASSERT_TRUE(found.status == 0 && !id.empty()) << "no window titled Star Isle: " << found.text;

    // The last frame before going to the background saves a click, once the game takes taps.
    ASSERT_TRUE(AwaitPresentedFrame(saves / "frames.txt")) << "the game never presented a frame";
    const Output geometry = Shell("xdotool getwindowgeometry --shell " + id);
    const int w = ShellValue(geometry.text, "WIDTH"), h = ShellValue(geometry.text, "HEIGHT");
    ASSERT_TRUE(w > 0 && h > 0) << geometry.text;
    const auto [px, py] = WindowPoint(w, h, 200, 0);
    ASSERT_EQ(Shell("xdotool mousemove --window " + id + " " + std::to_string(px) + " " +
                    std::to_string(py) + " click 1")
                  .status,
              0);
    ASSERT_TRUE(Eventually([&] { return StoredClicks(saves, false) == 1; }))
        << "the click was never committed";
    EXPECT_EQ(StoredClicks(saves, true), -1)
        << "committed frames wait in the log until a checkpoint";

    // Minimised by the window manager: the game goes to the background and forces the frame
    // into the store file itself.
    const Output minimise = Shell("xdotool windowminimize --sync " + id);
    ASSERT_EQ(minimise.status, 0) << minimise.text;
    EXPECT_TRUE(Eventually([&] { return StoredClicks(saves, true) == 1; }))
        << "going to the background did not checkpoint the store";

    EXPECT_TRUE(game.Kill()) << "the game had ended before it was killed";
    OpenedPrefs reopened = OpenFilePrefsWithReport(saves);
    EXPECT_EQ(reopened.report.outcome, PrefsOpenReport::Outcome::Opened) << reopened.report.problem;
    EXPECT_EQ(reopened.prefs->GetInt("Clicks", 0), 1);
}

}  // namespace
}  // namespace star::test
