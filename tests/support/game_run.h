// game_run.h — the whole game started as a launch starts it (headless), driven by a script.
//
// Index
//   ScriptRun  what a run printed and whether every line of its script held
//   HeadlessGame  the options of a headless launch keeping its data in a given directory
//   RunGame    boots a fresh game on a device language with a settings override, runs a script
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "engine/driver.h"
#include "game/register.h"
#include "support/temp_dir.h"

namespace star::test {

// The outcome of one scripted run.
struct ScriptRun {
    std::string out;  // what the driver printed
    bool ok = false;  // every line of the script held
};

// Runs `script` (called `name` in messages) in a fresh game keeping its data in `data`/data, on
// a device of `language`, with `settings` (JSON text, empty for none) merged over the shipped
// settings. `beforeQuit` runs after the script while the game is still up.
// What a headless launch on a device of `language` is given, with its data in `dataDir`.
inline AppOptions HeadlessGame(const std::filesystem::path& dataDir,
                               const std::string& language = "English") {
    AppOptions options;
    options.headless = true;
    options.argv0 = STARISLE_BINARY;
    options.dataDir = dataDir;
    options.language = language;
    return options;
}

inline ScriptRun RunGame(const TempDir& data, const std::string& script, const std::string& name,
                         const std::string& language, const std::string& settings,
                         const std::function<void()>& beforeQuit = {}) {
    AppOptions options = HeadlessGame(data / "data", language);
    if (!settings.empty()) options.settingsFile = data.Write("override.json", settings);
    App app(options, game::MakeGameHooks());
    EXPECT_TRUE(app.Prepare());
    app.Boot();
    std::ostringstream out;
    ScriptRun run;
    run.ok = RunScriptText(app, script, name, out).ok;
    run.out = out.str();
    if (beforeQuit) beforeQuit();
    return run;
}

}  // namespace star::test
