// When saving fails the game plays on from memory, the log says so once, and nothing crashes.
//
// Tests run as root, where a read-only directory does not stop writes; a file size limit
// (RLIMIT_FSIZE) makes the disk look full to root too.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "support/temp_dir.h"

namespace star {
namespace {

namespace fs = std::filesystem;

// Every write past the first byte of a file fails, as on a full disk, until destroyed.
class DiskFull {
  public:
    DiskFull() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing us
        rlimit cap = saved_;
        cap.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

  private:
    rlimit saved_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

// No line may repeat: each kind of trouble is reported once.
void ExpectNoRepeatedLine(const LogCapture& log) {
    std::set<std::string> seen;
    for (const LogLine& line : log.lines())
        EXPECT_TRUE(seen.insert(line.text).second) << "repeated: " << line.text;
}

TEST(PrefsWriteFailure, FullDiskKeepsPlayingAndSavesWhenSpaceReturns) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    auto prefs = OpenFilePrefs(data);
    prefs->SetInt("Stage", 1);
    prefs->Commit();

    LogCapture log;
    {
        DiskFull full;
        for (int frame = 1; frame <= 100; ++frame) {
            prefs->SetInt("Stage", frame + 1);
            prefs->SetInt("Frame", frame);
            prefs->Commit();
        }
        prefs->Checkpoint();
        prefs->CheckpointCommitted();
    }
    EXPECT_EQ(prefs->GetInt("Stage"), 101);
    EXPECT_EQ(log.Count("could not save"), 1);
    ExpectNoRepeatedLine(log);

    prefs->Checkpoint();
    EXPECT_TRUE(log.Contains("works again"));
    prefs.reset();
    prefs = OpenFilePrefs(data);
    EXPECT_EQ(prefs->GetInt("Stage"), 101);
    EXPECT_EQ(prefs->GetInt("Frame"), 100);
}

// Something happens to the files under a running game.
struct Mishap {
    const char* name;
    std::function<void(const test::TempDir& dir)> strike;
    bool rebuilt;  // a new file can be written where the old one was
    friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }
};

const Mishap kMishaps[] = {
    {"StoreFilesDeleted",
     [](const test::TempDir& dir) {
         for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"})
             fs::remove(dir / "data" / name);
     },
     true},
    {"DataDirectoryDeleted", [](const test::TempDir& dir) { fs::remove_all(dir / "data"); }, true},
    {"StoreReplacedByAnotherStore",
     [](const test::TempDir& dir) {
         auto other = OpenFilePrefs(dir / "other");
         other->SetInt("Intruder", 1);
         other->Checkpoint();
         other.reset();
         fs::rename(dir / "other" / "prefs.sqlite3", dir / "data" / "prefs.sqlite3");
     },
     true},
    {"DataDirectoryReplacedByAFile",
     [](const test::TempDir& dir) {
         fs::remove_all(dir / "data");
         dir.Write("data", "not a directory");
     },
     false},
};

class PrefsMishapTest : public testing::TestWithParam<Mishap> {};

TEST_P(PrefsMishapTest, MemoryStaysTheTruth) {
    test::TempDir dir;
    auto prefs = OpenFilePrefs(dir / "data");
    prefs->SetInt("Before", 1);
    prefs->Commit();

    LogCapture log;
    GetParam().strike(dir);
    for (int frame = 1; frame <= 40; ++frame) {
        prefs->SetInt("After", frame);
        prefs->Commit();
    }
    prefs->Checkpoint();
    EXPECT_EQ(prefs->GetInt("Before"), 1);
    EXPECT_EQ(prefs->GetInt("After"), 40);
    EXPECT_TRUE(log.Contains("was removed or replaced"));
    ExpectNoRepeatedLine(log);
    prefs.reset();

    if (!GetParam().rebuilt) {
        EXPECT_TRUE(log.Contains("in memory only"));
        return;
    }
    auto reopened = OpenFilePrefs(dir / "data");
    EXPECT_EQ(reopened->GetInt("Before"), 1);
    EXPECT_EQ(reopened->GetInt("After"), 40);
    EXPECT_FALSE(reopened->Has("Intruder"));
}

INSTANTIATE_TEST_SUITE_P(Mishaps, PrefsMishapTest, testing::ValuesIn(kMishaps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace star
