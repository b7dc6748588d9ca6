/*
 * Takes the process from parsed options to an exit status. Prepare must succeed first: it settles
 * the log, data directory, settings, language and front end, which then outlive any one engine.
 * Boot builds an engine from them and needs the front end to exist; Run needs the engine Boot
 * made. Restart swaps the engine for a new one over the same data directory, so what is on disk
 * carries across while the game's in-memory state does not.
 */
#include "engine/app.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>

#include "engine/audio.h"
#include "engine/backend/sdl_audio.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "engine/screen.h"
#include "engine/settings.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "engine/version.h"

namespace star {
namespace {

std::filesystem::path MakeTempDataDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/starisle-XXXXXX";
    // mkdtemp overwrites the six X's in place, so `pattern` then holds the real path. On failure
    // the empty path makes Prepare refuse to start.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

App::App(AppOptions options, GameHooks hooks)
    : options_(std::move(options)), hooks_(std::move(hooks)) {}

App::~App() {
    // The engine goes before its directory, since the commit and checkpoint still write there.
    ShutdownEngine(true);
    if (removeDataDirAtExit_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // Last, so messages logged during teardown still reach the log file.
    ResetLogSink();
}

bool App::Prepare() {
    if (options_.logFile) {
        auto file = std::make_shared<std::ofstream>(*options_.logFile, std::ios::app);
        if (!*file) {
            std::cerr << "starisle: cannot write the log file " << options_.logFile->string()
                      << "\n";
            return false;
        }
        // The lambda shares ownership of the stream, which stays open after Prepare returns, for
        // as long as the sink is held.
        SetLogSink([file](LogLevel level, std::string_view text) {
            const char* tag = level == LogLevel::Info   ? "info"
                              : level == LogLevel::Warn ? "warn"
                                                        : "error";
            *file << "[" << tag << "] " << Printable(text) << "\n";
            file->flush();
        });
    }
    // A directory named in the options wins even when headless, and is then kept at exit; only the
    // temporary one is marked for removal.
    if (options_.dataDir) {
        dataDir_ = *options_.dataDir;
    } else if (options_.headless) {
        dataDir_ = MakeTempDataDir();
        removeDataDirAtExit_ = true;
    } else {
        dataDir_ = DefaultDataDir();
    }
    if (dataDir_.empty()) {
        std::cerr << "starisle: no data directory could be made; give one with --data-dir\n";
        return false;
    }
    // The store and analytics say why they cannot use it, if they cannot.
    std::string ignored;
    MakePrivateDir(dataDir_, ignored);
    // Settings are read once: a file that cannot be read or parsed stops the start, since the
    // game would run on with empty ad keys and dead links.
    if (const auto defaults = FindConfigFile(options_.argv0)) {
        SettingsLoad load = LoadSettings(*defaults, options_.settingsFile);
        if (!load.ok()) {
            std::cerr << "starisle: " << load.error << "\n";
            return false;
        }
        settings_ = std::move(load.settings);
    } else {
        // A missing file, unlike a broken one, does not stop the start: settings_ keeps its
        // default-constructed value.
        LogError("settings.json not found beside the executable or in the source tree");
    }
    language_ = options_.language ? *options_.language : DetectLanguage();
    if (options_.headless) {
        frontEnd_ = MakeHeadlessFrontEnd();
    } else {
        std::string error;
        frontEnd_ = MakeWindowFrontEnd(options_, error);
        if (!frontEnd_) {
            std::cerr << "starisle: " << error << "\n";
            return false;
        }
    }
    return true;
}

void App::Boot() {
    EngineConfig config;
    config.headless = options_.headless;
    // Seconds per frame: 60 fps gives about 0.0167.
    config.fixedDelta = 1.0 / options_.fps;
    engine_ = std::make_unique<Engine>(config);
    Engine& e = *engine_;
    // Must precede the audio: the device backend copies these roots when it is made, so later ones
    // would not reach it.
    e.SetAssets(FindAssetRoots(options_.argv0, options_.assetsDir));
    e.SetSettings(settings_);
    e.SetPrefs(OpenFilePrefs(dataDir_));
    if (hooks_.attachServices) hooks_.attachServices(e, *this);
    // Headless keeps the engine's recording audio; a window plays through the device.
    // The device opens on its own thread once the window shows its first picture (sound
    // servers are slow to probe).
    if (!options_.headless) e.SetAudio(MakeDeviceAudio(e.assets(), true));
    e.SetLanguage(language_);
    if (hooks_.registerTypes) hooks_.registerTypes(e.registry());
    // Repeated at each boot, because the front end survives a restart but the engine it was
    // attached to does not.
    frontEnd_->Attach(e);
    if (e.templates().Exists("Scenes/" + options_.bootScreen)) {
        e.screens().Load(options_.bootScreen);
    } else {
        LogError("boot screen Scenes/" + options_.bootScreen + " not found; starting empty");
    }
}

// Does nothing without an engine, as when the app is destroyed after a failed Prepare.
void App::ShutdownEngine(bool commit) {
    if (!engine_) return;
    if (commit) {
        engine_->prefs().Commit();
        engine_->prefs().Checkpoint();
    } else {
        // A killed process writes nothing more: hooks that run on teardown write nowhere.
        engine_->SetPrefs(MakeMemoryPrefs());
    }
    // Destroyed before the reset, so anything its teardown changes in the game's class-level state
    // is cleared too.
    engine_.reset();
    if (hooks_.resetProcessState) hooks_.resetProcessState();
}

// Prepare is not run again. References obtained from engine() before this call dangle afterwards.
void App::Restart() {
    ShutdownEngine(false);
    Boot();
}

int App::Run() {
    // A script takes precedence over the front end's loop, even with a window.
    if (options_.script) {
        const ScriptResult r = RunScript(*this, *options_.script, std::cout);
        return r.ok ? 0 : 1;
    }
    return frontEnd_->RunLoop(*engine_);
}

// ---------------------------------------------------------------- headless front end

namespace {

class HeadlessFrontEnd final : public FrontEnd {
  public:
    void Attach(Engine&) override {}
    int RunLoop(Engine&) override {
        LogError("headless runs need a script (--script FILE)");
        // Differs from the 1 that Run returns for a failed script.
        return 2;
    }
    std::string Screenshot(Engine& engine, const std::filesystem::path& file, Vec2 size) override {
        return RenderScreenshot(engine, file, size);
    }
};

}  // namespace

std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd() {
    return std::make_unique<HeadlessFrontEnd>();
}

}  // namespace star
