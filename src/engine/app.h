// app.h — the process around the engine: options, services, boot, restart, the main loop.
//
// Index
//   AppOptions   what the command line chose
//   GameHooks    what the game layer gives the app (its services, its types, its class-level
//                state, and the answers the driver asks for)
//   FrontEnd     the device around the loop: window and input, or headless
//   App          owns the engine; boots it, restarts it as a killed process would, runs it
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/settings.h"

namespace star {

class App;
class ComponentRegistry;
class Engine;

// The command line, parsed.
struct AppOptions {
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> language;
    double fps = 60;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> logFile;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> screenshotDir;
    std::string argv0;
    std::string bootScreen = "BootScene";
    // The window's size in pixels (0: the portrait default fitted to the display).
    int windowWidth = 0, windowHeight = 0;
    // One line per window frame: when it ended, what it cost, whether it was presented.
    std::optional<std::filesystem::path> frameTrace;
};

// What the game layer provides. Every member may be empty while the game lacks it.
struct GameHooks {
    // Gives each fresh engine the process's services (analytics, links, push), which live above
    // the engine (src/services/).
    std::function<void(Engine&, const App&)> attachServices;
    std::function<void(ComponentRegistry&)> registerTypes;
    // Returns every class-level value of the game to that of a new process.
    std::function<void()> resetProcessState;
    // Driver questions.
    std::function<std::optional<int>()> currentRoom;
    std::function<std::optional<std::array<int, 5>>()> bag;
    // Puts an item into the bag as the game does without a popup; returns an error or "".
    std::function<std::string(int item)> giveItem;
    // The node path of the bag slot holding `item`, or "" when none does.
    std::function<std::string(int item)> bagSlotOf;
    // Walks into room `room` as a passage does (for ways through rooms not built yet);
    // returns an error or "".
    std::function<std::string(int room)> enterRoom;
};

// The device around the frame loop.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // Connects to a new engine (after boot or restart).
    virtual void Attach(Engine& engine) = 0;
    // Runs frames until the player quits; returns the exit status.
    virtual int RunLoop(Engine& engine) = 0;
    // Renders the current frame to a PNG at `size` (reference size when zero). Returns an
    // error text, or "" on success.
    virtual std::string Screenshot(Engine& engine, const std::filesystem::path& file,
                                   Vec2 size) = 0;
};

// Creates the window front end, or nullptr with `error` set when none can be made.
std::unique_ptr<FrontEnd> MakeWindowFrontEnd(const AppOptions& options, std::string& error);
// Creates the headless front end (renders only for screenshots).
std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd();

class App {
  public:
    App(AppOptions options, GameHooks hooks);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Sets up the log, the data directory and the settings; false (with a printed reason, such
    // as a settings file that cannot be parsed, with its line and column) on failure.
    bool Prepare();
    // Makes a fresh engine with its services and loads the boot screen.
    void Boot();
    // Drops all process state as a killed process would (nothing is saved that was not
    // committed), keeps the data directory, and boots again.
    void Restart();
    // Runs the script or the window; returns the exit status.
    int Run();

    Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }
    const GameHooks& hooks() const { return hooks_; }
    FrontEnd& frontEnd() { return *frontEnd_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    void ShutdownEngine(bool commit);

    AppOptions options_;
    GameHooks hooks_;
    std::unique_ptr<FrontEnd> frontEnd_;
    std::unique_ptr<Engine> engine_;
    std::filesystem::path dataDir_;
    bool removeDataDirAtExit_ = false;
    std::string language_;
    Settings settings_;
};

}  // namespace star
