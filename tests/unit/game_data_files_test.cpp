// The data directory is the player's alone: made 0700 and its files 0600 whatever the umask, and
// a link planted in place of a data file (or of the directory) is refused, never written through.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "game/register.h"
#include "support/case_names.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

namespace fs = std::filesystem;

// Starts the game on `dataDir`, taps the title's start (a new game saves) and quits.
void PlayABit(const fs::path& dataDir) {
    App app(HeadlessGame(dataDir), game::MakeGameHooks());
    ASSERT_TRUE(app.Prepare());
    app.Boot();
    std::ostringstream out;
    EXPECT_TRUE(RunScriptText(app, "wait 1\nclick ButtonStart\nwait 2\n", "play.star", out).ok)
        << out.str();
}

unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every name under `dir` with its size: what a write through a link would change.
std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.insert(entry.path().lexically_relative(dir).string() + " " +
                     (entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir"));
    return names;
}

class UmaskZero {
  public:
    UmaskZero() : saved_(::umask(0)) {}
    ~UmaskZero() { ::umask(saved_); }

  private:
    mode_t saved_;
};

TEST(DataFiles, AreThePlayersAloneWhateverTheUmask) {
    TempDir dir;
    const fs::path data = dir / "deeper" / "data";
    {
        UmaskZero open;
        PlayABit(data);
    }
    EXPECT_EQ(ModeOf(data), 0700u);
    for (const char* name : {"prefs.sqlite3", "analytics.jsonl"}) {
        ASSERT_TRUE(fs::exists(data / name)) << name;
        EXPECT_EQ(ModeOf(data / name), 0600u) << name;
    }
}

TEST(DataFiles, OlderFilesOthersCouldReadAreNarrowed) {
    TempDir dir;
    const fs::path data = dir / "data";
    PlayABit(data);
    for (const char* name : {"prefs.sqlite3", "analytics.jsonl"})
        fs::permissions(data / name, fs::perms(0644));
    PlayABit(data);
    for (const char* name : {"prefs.sqlite3", "analytics.jsonl"})
        EXPECT_EQ(ModeOf(data / name), 0600u) << name;
}

struct LinkCase {
    std::string name;  // the data file (or "" for the directory) replaced by a link
    std::string says;
};

const LinkCase kLinks[] = {
    {"prefs.sqlite3", "is a link, not a store file"},
    {"prefs.sqlite3-wal", "has a link as its -wal file"},
    {"prefs.sqlite3-shm", "has a link as its -shm file"},
    {"analytics.jsonl", "analytics.jsonl (it is a link"},
    {"", "it is a link; the game writes only into a real directory"},
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << (c.name.empty() ? "the data directory" : c.name);
}

class PlantedLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PlantedLinkTest, IsNeverWrittenThrough) {
    const LinkCase& c = GetParam();
    TempDir dir;
    const fs::path data = dir / "data";
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "precious") << "the player's own file";
    fs::create_directories(data);
    if (c.name.empty()) {
        fs::remove(data);
        fs::create_directory_symlink(outside, data);
    } else {
        fs::create_symlink(outside / "precious", data / c.name);
    }
    const std::set<std::string> before = Listing(outside);
    LogCapture log;
    PlayABit(data);
    EXPECT_EQ(Listing(outside), before) << "written through the link";
    bool said = false;
    for (const LogLine& line : log.lines())
        said = said || line.text.find(c.says) != std::string::npos;
    EXPECT_TRUE(said) << "no log line says \"" << c.says << "\"";
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinkTest, ::testing::ValuesIn(kLinks), [](const auto& info) {
    return info.param.name.empty() ? std::string("data_directory") : CaseName()(info);
});

}  // namespace
}  // namespace star::test
