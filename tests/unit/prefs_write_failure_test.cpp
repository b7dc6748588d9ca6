// When saving fails the game plays on from memory, the log says when saving stops and when it
// works again, and nothing crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "support/file_faults.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace star {
namespace {

namespace fs = std::filesystem;

using test::DiskFull;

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

// On a disk with no byte left, the store's own log holds the space a frame needs: the write
// that finds the disk full copies the log into the file, cuts it to nothing and is saved.
TEST(PrefsWriteFailure, AFullDiskGivesTheLogsSpaceToTheNextFrame) {
    test::SmallDisk disk("256k");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const fs::path data = disk.path() / "data";
    auto prefs = OpenFilePrefs(data);
    for (int key = 0; key < 200; ++key) prefs->SetInt("Key" + std::to_string(key), key);
    prefs->Commit();
    prefs->Checkpoint();                        // every page in the file, the log empty
    for (int frame = 1; frame <= 4; ++frame) {  // a few pages of log, not yet copied
        prefs->SetInt("Key" + std::to_string(frame * 40), -frame);
        prefs->Commit();
    }
    disk.Fill();
    LogCapture log;
    prefs->SetInt("Key199", 1999);
    prefs->Commit();
    EXPECT_FALSE(log.Contains("could not save"));
    prefs.reset();
    disk.Free();
    prefs = OpenFilePrefs(data);
    EXPECT_EQ(prefs->GetInt("Key199"), 1999);
    EXPECT_EQ(prefs->GetInt("Key160"), -4);
}

// Values a store file holds by itself, without its write-ahead log.
std::unique_ptr<Prefs> ReadMainFileOnly(const fs::path& data, const test::TempDir& scratch) {
    const fs::path copy = scratch / "copy";
    fs::create_directories(copy);
    fs::copy_file(data / "prefs.sqlite3", copy / "prefs.sqlite3");
    return OpenFilePrefs(copy);
}

// A disk that fills again later is reported again: every episode has a start and an end line.
TEST(PrefsWriteFailure, EveryFullDiskEpisodeIsReported) {
    test::TempDir dir;
    auto prefs = OpenFilePrefs(dir / "data");
    LogCapture log;
    int frame = 0;
    for (int episode = 1; episode <= 2; ++episode) {
        {
            DiskFull full;
            for (int i = 0; i < 100; ++i) {
                prefs->SetInt("Frame", ++frame);
                prefs->Commit();
            }
        }
        for (int i = 0; i < 1000; ++i) prefs->Commit();  // minutes apart, in frames
    }
    EXPECT_EQ(log.Count("could not save"), 2);
    EXPECT_EQ(log.Count("works again"), 2);
    prefs.reset();
    EXPECT_EQ(OpenFilePrefs(dir / "data")->GetInt("Frame"), 200);
}

// A disk on the edge of full, failing every other second, does not flood the log.
TEST(PrefsWriteFailure, AFlappingDiskIsReportedAtAMeasuredPace) {
    test::TempDir dir;
    auto prefs = OpenFilePrefs(dir / "data");
    LogCapture log;
    for (int episode = 1; episode <= 20; ++episode) {
        {
            DiskFull full;
            prefs->SetInt("Episode", episode);
            prefs->Commit();
        }
        for (int i = 0; i < 60; ++i) prefs->Commit();
    }
    EXPECT_GE(log.Count("could not save"), 1);
    EXPECT_LE(log.Count("could not save"), 3);
    EXPECT_EQ(log.Count("could not save"), log.Count("works again"));
    prefs.reset();
    EXPECT_EQ(OpenFilePrefs(dir / "data")->GetInt("Episode"), 20);
}

// The checkpoint of going to the background failed on the full disk; once space returns it
// is done again without waiting for the next background.
TEST(PrefsWriteFailure, TheCheckpointIsRetriedWhenSpaceReturns) {
    test::TempDir dir;
    auto prefs = OpenFilePrefs(dir / "data");
    prefs->SetInt("Stage", 1);
    prefs->Checkpoint();
    {
        DiskFull full;
        prefs->SetInt("Stage", 2);
        prefs->Commit();
        prefs->Checkpoint();
    }
    for (int i = 0; i < 60; ++i) prefs->Commit();
    EXPECT_EQ(ReadMainFileOnly(dir / "data", dir)->GetInt("Stage"), 2);
}

TEST(PrefsWriteFailure, EndingWithUnsavedProgressSaysSo) {
    test::TempDir dir;
    auto prefs = OpenFilePrefs(dir / "data");
    LogCapture log;
    DiskFull full;
    prefs->SetInt("Stage", 2);
    prefs->Commit();
    prefs->Checkpoint();
    prefs.reset();
    EXPECT_TRUE(log.Contains("not saved")) << log.lines().back().text;
    EXPECT_EQ(log.lines().back().level, LogLevel::Error);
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
