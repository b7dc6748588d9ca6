// starisle — play Star Isle in a window, or run a driver script headless.
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/app.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "engine/version.h"
#include "game/explore/explorer.h"
#include "game/explore/own_process.h"
#include "game/register.h"

namespace {

// Shown as the footer of the command-line help, which is also printed when --headless comes
// without a script. Being a raw string, it prints its line breaks and quotes just as typed here.
const char* kScriptHelp = R"(Driver script commands (one a line, # starts a comment):
  wait S                 run S seconds of frames
  frames N               run N frames
  click NAME             click the topmost active node of that name or slash path
  press NAME | release   hold the pointer down on a node (a frame runs), then let go there
  tap X Y                press and release at reference coordinates (720 x 1280, centre 0,0)
  select N               click the bag slot holding item N
  expect flag NAME 0|1   expect int KEY V       expect scene NAME     expect room N
  expect bag A B C D E   expect active NAME 0|1 expect text NAME TEXT...  expect played NAME
  screenshot FILE [--size WxH]
  display WxH            be a device of that display size (the screens fit it)
  background | foreground | restart | dump
  set KEY V              write a stored value as if saved earlier
  give N                 put item N into the bag
  goto N                 walk into room N as a passage does (a stand-in for rooms not built)
  play                   (window only) hand over to the window's own loop until it is closed
The last line printed is "script ok: N commands" or "script failed at line L: ...".
)";

// Ctrl-C during --explore: stop taking states and report what was explored.
volatile std::sig_atomic_t exploreStop = 0;

// A dead end's script played by this program launched anew, headless, in a fresh data
// directory, with the settings, assets and language the exploring run was given.
bool ReplayInNewLaunch(const std::vector<std::string>& launch, const std::string& script,
                       std::string& output) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // On Linux this link names the running binary whatever the working directory or argv[0] say.
    // Where it does not exist, ec is set and the replay counts as failed, with the reason in
    // output.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        output = "cannot find this program to launch it again: " + ec.message();
        return false;
    }
    // mkstemp writes the unique suffix over the six X characters in place, so name has to be a
    // writable buffer and holds the real path afterwards.
    std::string name = (fs::temp_directory_path() / "starisle-dead-end-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        output = "cannot write the dead end's script to " + name;
        return false;
    }
    // The call was needed only to create a file nobody else has; the script itself is written
    // through a stream opened by name.
    close(fd);
    {
        // The inner block closes the stream, which flushes the script to disk before the new
        // process opens the file.
        std::ofstream out(name);
        out << script;
    }
    // No --data-dir is passed, so the new launch falls back to the headless default of a fresh
    // temporary directory and cannot see saves from the exploring run.
    std::vector<std::string> argv{self.string(), "--headless", "--script", name};
    argv.insert(argv.end(), launch.begin(), launch.end());
    const star::game::explore::ProcessResult r = star::game::explore::RunProgram(argv);
    // The overload taking ec does not throw, so a script file that cannot be removed does not
    // spoil the replay's result.
    fs::remove(name, ec);
    output = r.output;
    // Both signs are required: a good process result and the closing line that the driver prints
    // after a script that ran through.
    return r.Ok() && r.output.find("script ok:") != std::string::npos;
}

// Boots to the title, explores, prints the report; the exit status is ExitStatus's.
int Explore(star::App& app, star::game::ExploreOptions options, const std::string& scriptFile,
            const std::vector<std::string>& launch, bool allowUnfinished) {
    options.stop = &exploreStop;
    // The launch options are captured by value, so the callback does not depend on the caller's
    // vector staying alive.
    options.replay = [launch](const std::string& script, std::string& output) {
        return ReplayInNewLaunch(launch, script, output);
    };
    // The handler does no more than set a flag and restore the default action, because little else
    // is allowed inside a signal handler. The explorer sees the flag through options.stop.
    std::signal(SIGINT, [](int) {
        exploreStop = 1;
        std::signal(SIGINT, SIG_DFL);  // a second Ctrl-C ends it at once
    });
    // Waits at most 600 frames, which is ten seconds of game time at --fps 60. If the title has
    // not appeared by then, exploring starts from whatever screen is current.
    for (int i = 0; i < 600 && app.engine().screens().current() != "TitleScene"; ++i)
        app.engine().RunFrame();
    const star::game::ExploreReport report = star::game::Explore(app.engine(), options, &std::cerr);
    std::cout << report.Text();
    // Without a dead-end script in the report nothing is opened, so a file left by an earlier run
    // keeps its contents.
    if (!scriptFile.empty() && !report.script.empty()) {
        std::ofstream out(scriptFile);
        out << report.script;
        if (!out) {
            std::cerr << "starisle: cannot write " << scriptFile << "\n";
            return 2;
        }
    }
    return star::game::ExitStatus(report, allowUnfinished);
}

}  // namespace

// Parses and checks the options, then builds the app, prepares and boots it, and either explores
// or enters the normal run. Status 2 stands for bad usage or a failed start, apart from the
// exploring results 1, 3 and 4 named in the help.
int main(int argc, char** argv) {
    star::AppOptions options;
    options.argv0 = argc > 0 ? argv[0] : "starisle";
    CLI::App cli{"Star Isle: an island escape game. Without options it opens a window."};
    cli.footer(kScriptHelp);
    cli.set_version_flag("--version", std::string("starisle ") + star::EngineVersion());
    // These texts are collected apart from options so that one not given can be told from one
    // given; the set helper below copies over only those that are not empty.
    std::string script, dataDir, lang, settings, logFile, assets, shots, window, trace,
        exploreScript;
    bool explore = false;
    star::game::ExploreOptions exploreOptions;
    cli.add_flag("--headless", options.headless, "run without a window (needs --script)");
    cli.add_option("--script", script, "driver script to run")->check(CLI::ExistingFile);
    cli.add_option("--data-dir", dataDir,
                   "where saves live (headless default: a fresh temporary directory)");
    cli.add_option("--lang", lang, "device language name, e.g. Japanese or English");
    cli.add_option("--fps", options.fps, "frames per second of the fixed step")
        ->check(CLI::Range(1.0, 1000.0));
    cli.add_option("--settings", settings, "settings file merged over config/settings.json")
        ->check(CLI::ExistingFile);
    cli.add_option("--log", logFile, "write the log to this file");
    cli.add_option("--assets", assets, "assets directory")->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot-dir", shots, "directory for relative screenshot paths");
    cli.add_option("--window", window, "window size in pixels, WxH (default 450x800)")
        ->check([](const std::string& v) -> std::string {
            int w = 0, h = 0;
            char end = 0;
            // The trailing %c catches leftovers: "450x800" converts two items and passes,
            // "450x800px" converts three and "450x" only one, so both are refused.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &end) != 2 || w < 16 || h < 16 ||
                w > 8192 || h > 8192)
                return "expected WxH between 16 and 8192, for example 1080x1920";
            // For a CLI11 check an empty string means the value is accepted; other text becomes
            // the error message.
            return "";
        });
    cli.add_option("--frame-trace", trace,
                   "write one line per window frame: end time (ns), cost (us), presented, screen, "
                   "pixels drawn from pictures");
    cli.add_flag("--explore", explore,
                 "play every action from a new game and prove the ending stays reachable "
                 "(headless; exit status 1 on a dead end or an error line, 3 when a dead "
                 "end's script does not reach it in a launch of its own, 4 when a limited "
                 "run's states did not reach the ending within it)");
    cli.add_option("--explore-max-states", exploreOptions.maxStates,
                   "stop exploring after this many states (0: no limit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--explore-jobs", exploreOptions.jobs,
                   "expand states in this many forked workers at once (0: one a core)")
        ->check(CLI::Range(0, 256));
    bool runAll = false;
    cli.add_flag("--explore-run-all", runAll,
                 "play every action in the game, never recalling the outcome of an equal run "
                 "(slow; checks the recalled outcomes)");
    cli.add_flag("--explore-verbose", exploreOptions.verbose,
                 "print every state found, and how, on the standard error");
    cli.add_option("--explore-script", exploreScript,
                   "write the driver script into the nearest dead end to this file");
    cli.add_option("--explore-resume", exploreOptions.resumeDir,
                   "keep the run in this directory and go on from a run kept there (a stopped "
                   "run, by --explore-max-states or Ctrl-C, resumes where it stopped)");
    bool allowUnfinished = false;
    cli.add_flag("--explore-allow-unfinished", allowUnfinished,
                 "with --explore-max-states: exit 0 when the explored part holds no dead end, "
                 "even though its states did not reach the ending within it (checks only the "
                 "explored part; proves nothing beyond it)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version as parse errors with exit code 0, so those keep their
        // 0. Real errors carry various codes of the library's own, and these are folded into 2.
        const int code = cli.exit(e);
        return e.get_exit_code() == 0 ? code : 2;
    }
    // Has to happen before the app is built from options, since exploring never opens a window.
    if (explore) options.headless = true;
    // The flag is phrased the other way round from the field: recalling outcomes is on unless
    // --explore-run-all is given.
    exploreOptions.remember = !runAll;
    if (options.headless && script.empty() && !explore) {
        std::cerr << "starisle: --headless needs --script FILE\n" << cli.help();
        return 2;
    }
    // An empty text counts as not given, so the target keeps its default; --lang "" therefore acts
    // like no --lang at all.
    auto set = [](const std::string& v, auto& target) {
        if (!v.empty()) target = v;
    };
    set(script, options.script);
    set(dataDir, options.dataDir);
    set(lang, options.language);
    set(settings, options.settingsFile);
    set(logFile, options.logFile);
    set(assets, options.assetsDir);
    set(shots, options.screenshotDir);
    set(trace, options.frameTrace);
    // The check on --window has already accepted this text, so both numbers are sure to convert.
    // Without the option the default size stays.
    if (!window.empty())
        std::sscanf(window.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight);
    if (options.script && !options.headless) {
        // A script in a window runs the same commands against the real window.
    }

#ifdef __EMSCRIPTEN__
    // A browser runs the game's frames after main returns (the window front end hands them to
    // the page): the app lives as long as the page.
    static star::App app(std::move(options), star::game::MakeGameHooks());
#else
    // options is moved from here, so code further down must use the local strings, as the launch
    // list for exploring does.
    star::App app(std::move(options), star::game::MakeGameHooks());
#endif
    // Boot runs only after Prepare has succeeded; on failure the program ends before any frame.
    if (!app.Prepare()) return 2;
    app.Boot();
    if (explore) {
        // Collects what a replayed dead end must share with this run. An option that was not given
        // is left out, so the new launch picks the same default by itself.
        std::vector<std::string> launch;
        if (!lang.empty()) launch.insert(launch.end(), {"--lang", lang});
        if (!settings.empty()) launch.insert(launch.end(), {"--settings", settings});
        if (!assets.empty()) launch.insert(launch.end(), {"--assets", assets});
        return Explore(app, exploreOptions, exploreScript, launch, allowUnfinished);
    }
    return app.Run();
}
