// The headless driver: every command, its failure messages, and the executable's command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/screen.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The fixture screen's script: counts clicks in the store and plays "tap".
class Tally : public Component {
  public:
    // Counts in the prefs store and not in a field, so the tally outlives both the script's
    // restart and the whole app. On an empty store the default 0 makes the first click write 1.
    void Add() {
        engine().prefs().SetInt("Tally", engine().prefs().GetInt("Tally", 0) + 1);
        engine().audio().PlayEffect("Sounds/SE/tap", 1);
    }
    void Next() { engine().screens().Load("Second"); }
};

// Each test gets a new fixture, but all Run calls inside one test share its data directory and
// bag. What one script saves or is given is therefore there for the next one.
class DriverTest : public ::testing::Test {
  protected:
    // Runs `script` in a fresh app on the fixture screens; returns everything printed.
    std::string Run(const std::string& script, bool* ok = nullptr) {
        AppOptions options;
        options.headless = true;
        options.argv0 = STARISLE_BINARY;
        options.assetsDir = std::filesystem::path(STARISLE_TEST_DIR) / "fixtures/driver";
        options.dataDir = data.path();
        GameHooks hooks;
        // Nothing here calls Add or Next directly: clicks in the fixture screens reach them
        // through these registered names, so a name changed here no longer matches the screens'
        // data.
        hooks.registerTypes = [](ComponentRegistry& r) {
            r.Register<Tally>("Tally").Method("Add", &Tally::Add).Method("Next", &Tally::Next);
        };
        hooks.currentRoom = [] { return std::optional<int>(2); };
        // The hooks read and change the fixture's own bag through this; the app using them is
        // local to Run, so it is gone before the fixture is.
        hooks.bag = [this] { return std::optional<std::array<int, 5>>(bag); };
        // Returns the reason for a refusal, or an empty string once the item is stored. The range
        // check also keeps out 0, which marks an empty slot.
        hooks.giveItem = [this](int item) -> std::string {
            if (item < 1 || item > 38) return "no item " + std::to_string(item);
            // The first empty slot takes the item: give 4 and then give 9 leave 4 9 0 0 0. The
            // comma expression stores the item and then returns the empty string.
            for (int& slot : bag)
                if (slot == 0) return slot = item, "";
            return "the bag is full";
        };
        // Names the node to press for an item, empty when the bag lacks it. Every held item maps
        // to Plus, so a select shows up as one more click in the tally: select 9 takes it from 3
        // to 4.
        hooks.bagSlotOf = [this](int item) -> std::string {
            for (int i = 0; i < 5; ++i)
                if (bag[i] == item) return "Plus";
            return "";
        };
        App app(options, hooks);
        EXPECT_TRUE(app.Prepare());
        app.Boot();
        std::ostringstream out;
        const ScriptResult r = RunScriptText(app, script, "test.star", out);
        if (ok) *ok = r.ok;
        return out.str();
    }

    static std::string LastLine(const std::string& out) {
        std::string s = out;
        while (!s.empty() && s.back() == '\n') s.pop_back();
        // With no newline left, rfind gives npos and npos + 1 wraps to 0, so a single line is
        // returned whole.
        return s.substr(s.rfind('\n') + 1);
    }

    TempDir data;
    // Five item numbers in slot order, 0 for an empty slot.
    std::array<int, 5> bag{};
};

// The tally follows the presses on Plus: click 1, tap at its position 2, click by path 3, select
// 4, press and release 5. It rises on release, not on press, and a restart keeps it.
TEST_F(DriverTest, EveryCommandHolds) {
    bool ok = false;
    const std::string out = Run(R"(# a comment line
frames 2
wait 0.5              # trailing comment
click Plus
expect int Tally 1
expect flag Tally 1
expect played tap
expect scene BootScene
expect room 2
expect active Plus 1
expect active Hidden 0
expect active NoSuchNode 0
expect text Label Hello\nWorld
tap -200 0
wait 1.1
click BootScene/Plus
expect int Tally 3
click Under
expect int Tally 3
set Score 7
expect int Score 7
give 4
give 9
expect bag 4 9 0 0 0
select 9
expect int Tally 4
wait 1.1
press Plus
expect int Tally 4
release
expect int Tally 5
background
foreground
restart
expect int Tally 5
expect scene BootScene
dump
click Next
wait 0.1
expect scene Second
expect text Label Second screen
)",
                                &ok);
    EXPECT_TRUE(ok) << out;
    // Comment lines and trailing comments are not counted as commands.
    EXPECT_EQ(LastLine(out), "script ok: 40 commands");
    EXPECT_THAT(out, HasSubstr("  Plus  pos=(-200, 0)  hit"));  // from dump
}

TEST_F(DriverTest, FailuresNameTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"click Nope", "script failed at line 1: no node named \"Nope\""},
        {"frames 1\nclick Hidden",
         "line 2: \"Hidden\" exists but is not active (BootScene/Hidden)"},
        {"expect int Tally 3", "line 1: int Tally expected 3, found none (reads 0)"},
        {"expect flag Tally 1", "flag Tally expected 1, found stored value none"},
        {"# c\n\nfrobnicate", "line 3: unknown command \"frobnicate\""},
        {"wait soon", "expected seconds (a number), found \"soon\""},
        {"wait -1", "wait needs a time of 0 or more seconds"},
        {"expect played tap", "expected tap to have played, found nothing played"},
        {"expect text Label Bye", "text of Label expected \"Bye\", found \"Hello\\nWorld\""},
        {"expect scene Second", "scene expected Second, found BootScene"},
        {"expect room 3", "room expected 3, found 2"},
        {"expect bag 1 0 0 0 0", "bag expected 1 0 0 0 0, found 0 0 0 0 0"},
        {"expect active Plus 0", "active Plus expected 0, found active (BootScene/Plus)"},
        {"expect active Plus 2", "expected 0 or 1, found \"2\""},
        {"select 5", "no bag slot holds item 5 (bag: 0 0 0 0 0)"},
        {"give 40", "no item 40"},
        {"goto 7", "goto needs the game screen, which is not built"},
        {"expect colour Plus", "unknown expectation \"colour\""},
        {"tap 1", "usage: tap X Y"},
        {"release", "release needs a press first"},
        {"display 100", "display expects WxH"},
        {"screenshot a.png --size 0x3", "--size expects WxH"},
        // Numbers out of range: no overflow into "no frame" or "forever", no cast out of range.
        {"wait 1e18", "line 1: seconds out of range (0 to 86400), found \"1e18\""},
        {"frames 1\nwait 9.3e15", "line 2: seconds out of range"},
        {"wait 1e400", "seconds out of range"},
        {"frames 2000000000", "a frame count out of range (0 to 5184000)"},
        {"frames 99999999999", "a frame count out of range"},
        {"tap 1e39 0", "x out of range (-1000000 to 1000000), found \"1e39\""},
        {"tap 0 -2e6", "y out of range"},
        {"set Score 4294967296", "a value out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Starts as true so that only a result really reported as failed passes the check below.
        bool ok = true;
        const std::string out = Run(c.script, &ok);
        EXPECT_FALSE(ok);
        EXPECT_THAT(LastLine(out), HasSubstr(c.expected));
        EXPECT_THAT(LastLine(out), ::testing::StartsWith("script failed at line "));
    }
}

TEST_F(DriverTest, SavesLiveInTheDataDirectoryAcrossRuns) {
    // Two clicks store 2. This result is not checked here; had the script failed, the second run
    // would find another tally.
    Run("frames 1\nclick Plus\nwait 1.1\nclick Plus");
    bool ok = false;
    const std::string out = Run("expect int Tally 2", &ok);
    EXPECT_TRUE(ok) << out;
}

// ------------------------------------------------------------------ the executable

int RunBinary(const std::string& args, std::string* output = nullptr) {
    // The shell splits args into words, and 2>&1 puts error messages into the same text as normal
    // output.
    const std::string cmd = std::string(STARISLE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string text;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) text.append(buf, n);
    // The pipe has been read to its end by now, so the program was never cut off while writing.
    // pclose gives a wait status, which must be unpacked to get the exit code.
    const int status = pclose(pipe);
    if (output) *output = text;
    // A program ended by a signal gives -1, which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DriverCommandLine, ExitCodesAndMessages) {
    TempDir dir;
    const auto pass = dir.Write("pass.star", "frames 3\nwait 10\n");
    const auto fail = dir.Write("fail.star", "frames 1\nclick Nowhere\n");
    // The leading space lets this be appended straight after a script path.
    const std::string assets = " --assets " + std::string(STARISLE_TEST_DIR) + "/fixtures/driver";
    const auto badSettings = dir.Write("bad.json", "{\n  \"links\": {\"policy\": \"x\",}\n}\n");
    // Valid JSON, but an array at the top, so it is refused for its shape and not its syntax.
    const auto listSettings = dir.Write("list.json", "[1, 2]\n");
    struct Case {
        std::string args;
        int status;
        std::string output;
    };
    // Exit codes: 0 for success, 1 for a script that ran and failed, 2 for arguments or settings
    // that stop the run before the script.
    const Case cases[] = {
        {"--help", 0, "--headless"},
        {"--version", 0, "starisle "},
        {"--frobnicate", 2, "frobnicate"},
        {"--headless", 2, "--headless needs --script FILE"},
        {"--headless --script /no/such/file", 2, "File does not exist"},
        {"--headless --fps 0 --script " + pass.string(), 2, "--fps"},
        {"--headless --script " + pass.string() + assets, 0, "script ok: 2 commands"},
        {"--headless --script " + fail.string() + assets, 1, "script failed at line 2"},
        // A settings file that cannot be used is a bad argument, named with its line and column.
        {"--headless --settings " + badSettings.string() + " --script " + pass.string() + assets, 2,
         badSettings.string() + ": line 2, column 27"},
        {"--headless --settings " + listSettings.string() + " --script " + pass.string() + assets,
         2, "must be a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string out;
        EXPECT_EQ(RunBinary(c.args, &out), c.status) << out;
        EXPECT_THAT(out, HasSubstr(c.output));
    }
}

// A broken installation stops at start with the file, line and column, instead of playing on
// without ad keys and links.
TEST(DriverCommandLine, MalformedDefaultSettingsStopTheStart) {
    TempDir dir;
    // The program gets a directory of its own, so that the broken config/settings.json beside it
    // is the default it finds. RunBinary always starts the built binary in place, hence the
    // separate popen below.
    const std::filesystem::path exe = dir / "bin" / "starisle";
    std::filesystem::create_directories(exe.parent_path());
    std::error_code ec;
    // A hard link cannot cross file systems; the error code overload reports that without
    // throwing, and the file is copied instead.
    std::filesystem::create_hard_link(STARISLE_BINARY, exe, ec);
    if (ec) std::filesystem::copy_file(STARISLE_BINARY, exe);
    const auto defaults = dir.Write("bin/config/settings.json", "{\n  \"ads\": {\n    oops\n");
    const auto pass = dir.Write("pass.star", "frames 1\n");
    const std::string cmd = exe.string() + " --headless --script " + pass.string() + " --assets " +
                            STARISLE_TEST_DIR + "/fixtures/driver 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << out;
    EXPECT_THAT(out, HasSubstr(defaults.string() + ": line 3, column"));
    // The script would pass by itself, so its success message would mean the start went on despite
    // the bad settings.
    EXPECT_THAT(out, Not(HasSubstr("script ok")));
}

}  // namespace
}  // namespace star::test
