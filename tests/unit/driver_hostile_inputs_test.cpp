// Files nobody meant for the game, handed to the real program: each gives a clear error or a safe
// fallback, and the program ends by itself (no crash, no hang) within a bounded memory.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// A run that has not ended by itself by then is stopped and counts as hung.
constexpr unsigned kHangSeconds = 120;
// The game at rest, sanitizers included, stays far below this.
constexpr long kMaxResidentKb = 1536 * 1024;

// How one child process ended. Exactly one way of ending is filled in: a normal exit sets exitCode
// and leaves signal 0, while a killing signal sets signal and leaves exitCode at -1.
struct Outcome {
    int exitCode = -1;  // -1: ended by a signal
    int signal = 0;
    long residentKb = 0;
    std::string output;  // standard output and error
};

// Runs the real binary in a forked child and blocks until it ends. Output goes to a file in `dir`,
// which must already exist; with a pipe the parent would have to keep draining it while it waits.
Outcome RunGame(const std::vector<std::string>& args, const fs::path& dir) {
    const fs::path outFile = dir / "output.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int none = ::open("/dev/null", O_RDONLY);
        dup2(none, 0);
        // Both streams share one open file and so one offset: warnings and normal output follow
        // each other instead of overwriting.
        dup2(out, 1);
        dup2(out, 2);
        alarm(kHangSeconds);  // outlives exec: a hung game is killed by SIGALRM
        std::vector<char*> argv{const_cast<char*>(STARISLE_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(STARISLE_BINARY, argv.data());
        // Reached only when execv fails. _exit skips the test runner's own exit handlers and
        // buffers copied by fork, and 127 matches no case's expected code, so the test fails.
        _exit(127);
    }
    Outcome outcome;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child; getrusage(RUSAGE_CHILDREN) would give the largest
    // of all children so far, so one big case would spoil the later ones.
    wait4(pid, &status, 0, &usage);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    outcome.residentKb = usage.ru_maxrss;
    std::ifstream in(outFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    outcome.output = text.str();
    return outcome;
}

// Nested(2, "[", "", "]") gives "[[]]"; depth 0 gives `inner` alone.
std::string Nested(size_t depth, const std::string& open, const std::string& inner,
                   const std::string& close) {
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + inner.size());
    for (size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (size_t i = 0; i < depth; ++i) text += close;
    return text;
}

// Nothing ever opens the writing end, so a plain blocking open for reading would wait until the
// alarm. A failed ASSERT leaves only this helper, and the calling case goes on.
void MakeFifo(const fs::path& file) {
    fs::create_directories(file.parent_path());
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
}

// An asset folder whose boot scene holds `root` (JSON of one node) and a plain picture.
fs::path Assets(const TempDir& dir, const std::string& root) {
    dir.Write("assets/templates/Scenes/BootScene.json", root);
    dir.Write("assets/Images/Fixture/Plain.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
              R"(<rect width="10" height="10" fill="#123"/></svg>)");
    return dir / "assets";
}

// `more` is pasted in as raw JSON after nativeSize, so unless empty it must start with a comma.
std::string PictureNode(const std::string& sprite, const std::string& more = "") {
    return R"({"name": "BootScene", "children": [{"name": "Picture", "sprite": ")" + sprite +
           R"(", "nativeSize": true)" + more + "}]}";
}

// One row of the table. `make` is a function because its files need the TempDir, which exists only
// once the test body runs.
struct HostileCase {
    std::string name;
    // Makes the fixture in `dir` and gives the arguments after --headless.
    std::function<std::vector<std::string>(const TempDir& dir)> make;
    // In the table, 1 goes with a refused script, 2 with refused settings, and 0 with a run that
    // warns or falls back and still finishes.
    int exitCode;
    std::string says;  // a fragment of the clear error or of the warning
};

// The screenshot makes the run draw the odd picture or scene, not merely load it.
const std::string kScript = "frames 2\nscreenshot shot.png\n";

std::vector<std::string> WithAssets(const TempDir& dir, const std::string& root) {
    return {"--script",         dir.Write("run.star", kScript).string(),
            "--assets",         Assets(dir, root).string(),
            "--screenshot-dir", dir.path().string()};
}

// A boot scene showing Fixture/`name`, a picture `width` wide.
std::function<std::vector<std::string>(const TempDir&)> Picture(std::string name,
                                                                std::string width) {
    // Captured by value: the lambda runs long after Picture has returned and its parameters are
    // gone.
    return [=](const TempDir& dir) {
        dir.Write("assets/Images/Fixture/" + name + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + width +
                      R"(" height="10"><rect width="10" height="10"/></svg>)");
        return WithAssets(dir, PictureNode("Fixture/" + name));
    };
}

const HostileCase kCases[] = {
    {"a script that is /dev/zero",
     [](const TempDir&) {
         // This device never reaches an end of file, so reading it whole would not finish; the
         // expected message shows it is turned down by its type.
         return std::vector<std::string>{"--script", "/dev/zero"};
     },
     1, "/dev/zero: it is a character device, not a regular file"},
    {"a script that is a FIFO",
     [](const TempDir& dir) {
         MakeFifo(dir / "pipe.star");
         return std::vector<std::string>{"--script", (dir / "pipe.star").string()};
     },
     1, "pipe.star: it is a FIFO, not a regular file"},
    {"a script line with terminal controls",
     [](const TempDir& dir) {
         // The script holds real control bytes, while the expected text has doubled backslashes:
         // the error must spell each byte out visibly, as in \x1b.
         return std::vector<std::string>{
             "--script",
             dir.Write("esc.star", "frames 1\nwarp \x1b]0;owned\x07\x1b[2J\n").string()};
     },
     1, "warp \\x1b]0;owned\\x07\\x1b[2J"},
    {"settings that are /dev/zero",
     [](const TempDir& dir) {
         return std::vector<std::string>{"--settings", "/dev/zero", "--script",
                                         dir.Write("run.star", "frames 1\n").string()};
     },
     2, "/dev/zero: cannot read settings file: it is a character device"},
    {"settings that are a FIFO",
     [](const TempDir& dir) {
         MakeFifo(dir / "pipe.json");
         return std::vector<std::string>{"--settings", (dir / "pipe.json").string(), "--script",
                                         dir.Write("run.star", "frames 1\n").string()};
     },
     2, "pipe.json: cannot read settings file: it is a FIFO"},
    {"settings nested 100,000 deep",
     [](const TempDir& dir) {
         // Each level opens with the five characters {"a": so 256 allowed levels fill columns 1 to
         // 1280, and the brace of level 257 stands at column 1281.
         return std::vector<std::string>{
             "--settings", dir.Write("deep.json", Nested(100000, R"({"a":)", "1", "}")).string(),
             "--script", dir.Write("run.star", "frames 1\n").string()};
     },
     2, "deep.json: line 1, column 1281: nested deeper than 256 levels"},
    {"an ad video of 1e308 seconds",
     [](const TempDir& dir) {
         // 1e308 still fits a double, so it parses as a number and only a range check can catch
         // it.
         return std::vector<std::string>{
             "--settings", dir.Write("slow.json", R"({"ads": {"videoSeconds": 1e308}})").string(),
             "--script", dir.Write("run.star", "frames 1\n").string()};
     },
     0, "\"ads.videoSeconds\" should be from"},
    {"a template of 20,000 nested nodes",
     [](const TempDir& dir) {
         // Every node opens an object and an array, so 20,000 nodes make about 40,000 JSON levels.
         return WithAssets(
             dir, Nested(20000, R"({"name": "N", "children": [)", R"({"name": "L"})", "]}"));
     },
     0, "BootScene.json: line 1, column"},
    {"a template of 100,000 nested arrays",
     [](const TempDir& dir) {
         return WithAssets(dir,
                           R"({"name": "BootScene", "pos": )" + Nested(100000, "[", "", "]") + "}");
     },
     0, "nested deeper than 256 levels"},
    {"a sprite that is a FIFO",
     [](const TempDir& dir) {
         // MakeFifo creates the Fixture folder itself, as WithAssets has not yet written anything
         // there.
         MakeFifo(dir / "assets/Images/Fixture/Pipe.svg");
         return WithAssets(dir, PictureNode("Fixture/Pipe"));
     },
     0, "Pipe.svg is a FIFO, not a regular file; skipped"},
    {"a picture 1e30 wide", Picture("Wide", "1e30"), 0, "Wide.svg: not an SVG with a width"},
    {"a picture infinitely wide", Picture("Inf", "inf"), 0, "Inf.svg: not an SVG with a width"},
    {"a picture nan wide", Picture("Nan", "nan"), 0, "Nan.svg: not an SVG with a width"},
    {"a picture scaled 1e30 times",
     [](const TempDir& dir) {
         // The picture itself is valid and no warning is expected; "script ok" stands for a run
         // that got through its screenshot.
         return WithAssets(dir, PictureNode("Fixture/Plain", R"(, "scale": [1e30, 1e30])"));
     },
     0, "script ok"},
};

// gtest finds this by argument-dependent lookup, so it must stay in HostileCase's namespace;
// otherwise a failure would print the struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileInputTest : public ::testing::TestWithParam<HostileCase> {};

// Makes the case's files, runs the game on them and checks how it ended, what it said and its peak
// memory. The checks are EXPECTs, so one failing run reports everything that went wrong.
TEST_P(HostileInputTest, GivesAClearErrorOrASafeFallback) {
    const HostileCase& c = GetParam();
    TempDir dir;
    // Saved data goes into the case's own temporary folder, so no case sees what another left.
    std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string()};
    for (std::string& a : c.make(dir)) args.push_back(std::move(a));
    const Outcome run = RunGame(args, dir.path());
    EXPECT_EQ(run.signal, 0) << (run.signal == SIGALRM ? "hung" : "crashed") << "\n" << run.output;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr(c.says));
    // Checked for every case, not just the one with terminal controls.
    EXPECT_THAT(run.output, Not(HasSubstr("\x1b")));
    EXPECT_THAT(run.output, Not(HasSubstr("runtime error")));  // UBSan's report
    EXPECT_LT(run.residentKb, kMaxResidentKb);
}

// gtest allows only letters, digits and underscores in test names, and these names hold spaces and
// commas, hence the name generator.
INSTANTIATE_TEST_SUITE_P(Cases, HostileInputTest, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace star::test
