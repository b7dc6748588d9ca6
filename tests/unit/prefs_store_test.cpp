// The memory and file stores behave alike; the file store keeps what was committed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "support/temp_dir.h"

namespace star {
namespace {

namespace fs = std::filesystem;

// Runs one set of checks against both the memory store and the file store, then looks at what the
// file store alone puts on disk and when. The shared tests call Restart to end a frame, which for
// the file store also closes and reopens it. The file tests tell committed from pending values by
// reopening the store, by opening a copy of the main file without its log, or by blocking writes
// from a second connection. FileSize reports 0 for a file it cannot measure, so a deleted log and
// an emptied one count alike.
std::uintmax_t FileSize(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

struct Backend {
    const char* name;
    bool file;
};

// A store of either kind. Restart() ends the frame and, for the file store, the process: what
// the next session sees must match what the memory store still holds.
class PrefsStoreTest : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override { Open(); }
    void Open() { prefs_ = GetParam().file ? OpenFilePrefs(dir_ / "data") : MakeMemoryPrefs(); }
    void Restart() {
        prefs_->Commit();
        if (!GetParam().file) return;
        // The old store must be closed first. Assigning the result of OpenFilePrefs directly would
        // open the new store while the old one still held the file.
        prefs_.reset();
        Open();
    }

    test::TempDir dir_;
    // Declared after dir_ and so destroyed before it: the store closes while its directory object
    // still exists.
    std::unique_ptr<Prefs> prefs_;
};

TEST_P(PrefsStoreTest, MissingKeyReadsFallback) {
    EXPECT_FALSE(prefs_->Has("Stage"));
    EXPECT_EQ(prefs_->GetInt("Stage"), 0);
    EXPECT_EQ(prefs_->GetInt("Stage", -7), -7);
    Restart();
    // Reading with a fallback must not have stored that fallback.
    EXPECT_FALSE(prefs_->Has("Stage"));
}

TEST_P(PrefsStoreTest, SetOverwriteAndZero) {
    prefs_->SetInt("Item", 3);
    EXPECT_TRUE(prefs_->Has("Item"));
    EXPECT_EQ(prefs_->GetInt("Item", -1), 3);
    prefs_->SetInt("Item", 12);
    prefs_->SetInt("Zero", 0);  // a stored zero is present, unlike a missing key
    Restart();
    EXPECT_EQ(prefs_->GetInt("Item", -1), 12);
    EXPECT_TRUE(prefs_->Has("Zero"));
    EXPECT_EQ(prefs_->GetInt("Zero", -1), 0);
    EXPECT_FALSE(prefs_->Has("item"));  // keys are case-sensitive
}

TEST_P(PrefsStoreTest, KeysAndValuesRoundTrip) {
    const struct {
        std::string key;
        int32_t value;
    } cases[] = {
        {"Min", std::numeric_limits<int32_t>::min()},
        {"Max", std::numeric_limits<int32_t>::max()},
        {"MinusOne", -1},
        {"ステージ3のパズル", 4},
        {"言語", 2},
        {"Émile 🎮", 5},
        {"", 6},
        {"key", 7},
        {"Key", 8},
        {std::string(600, 'x'), 9},
    };
    // All keys are set before the first one is read, so two keys that the store confused, such as
    // key and Key, would show the later value for both.
    for (const auto& c : cases) prefs_->SetInt(c.key, c.value);
    Restart();
    for (const auto& c : cases) {
        EXPECT_TRUE(prefs_->Has(c.key)) << c.key;
        // The fallback 42 is none of the values in the table, so a lost key cannot pass.
        EXPECT_EQ(prefs_->GetInt(c.key, 42), c.value) << c.key;
    }
}

TEST_P(PrefsStoreTest, EraseAllThenSetInTheSameFrame) {
    prefs_->SetInt("Old", 1);
    prefs_->SetInt("Kept", 1);
    Restart();
    prefs_->SetInt("Unsaved", 1);  // set earlier in the frame than the erase
    prefs_->DeleteAll();
    EXPECT_FALSE(prefs_->Has("Old"));
    // Kept goes from a stored 1 to 2 after the erase. It survives only if the commit applies the
    // erase before the new values.
    prefs_->SetInt("Kept", 2);
    prefs_->SetInt("New", 3);
    Restart();
    EXPECT_FALSE(prefs_->Has("Old"));
    EXPECT_FALSE(prefs_->Has("Unsaved"));
    EXPECT_EQ(prefs_->GetInt("Kept"), 2);
    EXPECT_EQ(prefs_->GetInt("New"), 3);
}

TEST_P(PrefsStoreTest, EraseAllOverSeveralFrames) {
    prefs_->SetInt("A", 1);
    prefs_->Commit();
    prefs_->DeleteAll();
    prefs_->Commit();
    prefs_->SetInt("B", 2);
    prefs_->DeleteAll();
    prefs_->SetInt("C", 3);
    // The last call in this frame is an erase, so neither B nor C may reach the next session,
    // although C was set after an earlier erase.
    prefs_->DeleteAll();
    Restart();
    EXPECT_FALSE(prefs_->Has("A"));
    EXPECT_FALSE(prefs_->Has("B"));
    EXPECT_FALSE(prefs_->Has("C"));
    prefs_->SetInt("A", 4);
    Restart();
    EXPECT_EQ(prefs_->GetInt("A"), 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest,
                         testing::Values(Backend{"Memory", false}, Backend{"File", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file store on its own: what reaches the disk, and when.
class PrefsFileTest : public testing::Test {
  protected:
    fs::path Data() const { return dir_ / "data"; }
    fs::path Wal() const { return dir_ / "data" / "prefs.sqlite3-wal"; }

    // Opens a copy of the main database file alone, as a power cut that lost the log would.
    std::unique_ptr<Prefs> OpenMainFileOnly() const {
        const fs::path copy = dir_ / "copy";
        // Allows more than one call in a test, since copy_file fails when the target already
        // exists.
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy_file(Data() / "prefs.sqlite3", copy / "prefs.sqlite3");
        return OpenFilePrefs(copy);
    }

    test::TempDir dir_;
};

TEST_F(PrefsFileTest, OnlyCommittedWritesSurviveAClose) {
    auto prefs = OpenFilePrefs(Data());
    prefs->SetInt("Uncommitted", 1);
    // Closing is not a commit: the pending value is dropped here.
    prefs.reset();
    prefs = OpenFilePrefs(Data());
    EXPECT_FALSE(prefs->Has("Uncommitted"));
    prefs->SetInt("Committed", 2);
    prefs->Commit();
    prefs->SetInt("Later", 3);
    prefs.reset();
    prefs = OpenFilePrefs(Data());
    EXPECT_EQ(prefs->GetInt("Committed"), 2);
    EXPECT_FALSE(prefs->Has("Later"));
}

// Another connection holds the write lock, so any commit that tries to write fails and says so.
TEST_F(PrefsFileTest, WritingTheStoredValueWritesNothing) {
    auto prefs = OpenFilePrefs(Data());
    prefs->SetInt("Hint", 1);
    prefs->Commit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((Data() / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and still
    // lets other connections read.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    prefs->SetInt("Hint", 1);
    prefs->Commit();
    // The message is evaluated only when the check fails, so lines()[0] exists whenever it is
    // read.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    prefs->SetInt("Hint", 2);
    prefs->Commit();
    EXPECT_TRUE(log.Contains("could not save"));  // the probe works

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The value 2 from the failed commit is still in memory; with the lock released, this call
    // writes it without another SetInt.
    prefs->Checkpoint();
    prefs.reset();
    EXPECT_EQ(OpenFilePrefs(Data())->GetInt("Hint"), 2);
}

TEST_F(PrefsFileTest, CheckpointPutsEverythingInTheMainFile) {
    auto prefs = OpenFilePrefs(Data());
    prefs->SetInt("Committed", 1);
    prefs->Commit();
    prefs->SetInt("ThisFrame", 2);
    prefs->Checkpoint();
    EXPECT_EQ(FileSize(Wal()), 0u);
    auto copy = OpenMainFileOnly();
    EXPECT_EQ(copy->GetInt("Committed"), 1);
    EXPECT_EQ(copy->GetInt("ThisFrame"), 2);
}

TEST_F(PrefsFileTest, CheckpointCommittedLeavesTheFrameInProgress) {
    auto prefs = OpenFilePrefs(Data());
    prefs->SetInt("Earlier", 1);
    prefs->Commit();
    prefs->SetInt("HalfDone", 2);
    prefs->CheckpointCommitted();
    auto copy = OpenMainFileOnly();
    EXPECT_EQ(copy->GetInt("Earlier"), 1);
    EXPECT_FALSE(copy->Has("HalfDone"));

    // The checkpoint must not have dropped the pending value either: this commit still finds and
    // saves it.
    prefs->Commit();
    prefs.reset();
    prefs = OpenFilePrefs(Data());
    EXPECT_EQ(prefs->GetInt("HalfDone"), 2);
}

// The phone's UI thread checkpoints while the main loop plays on.
TEST_F(PrefsFileTest, CheckpointFromAnotherThreadWhilePlaying) {
    auto prefs = OpenFilePrefs(Data());
    std::atomic<bool> playing{true};
    std::thread uiThread([&] {
        while (playing) prefs->CheckpointCommitted();
    });
    constexpr int kFrames = 300;
    for (int frame = 1; frame <= kFrames; ++frame) {
        prefs->SetInt("Frame", frame);
        prefs->SetInt("Slot" + std::to_string(frame % 5), frame);
        // EXPECT rather than ASSERT matters here: an early return would destroy a thread that was
        // not joined, which ends the program.
        EXPECT_EQ(prefs->GetInt("Frame"), frame);
        prefs->Commit();
    }
    playing = false;
    // The thread uses prefs by reference, so it has to finish before the store is reset.
    uiThread.join();
    prefs.reset();
    prefs = OpenFilePrefs(Data());
    EXPECT_EQ(prefs->GetInt("Frame"), kFrames);
    // Each slot holds the last frame whose remainder by 5 equals its number. For slot 1, (300 - 1)
    // % 5 is 4, which gives frame 296; slot 0 gives 300.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(prefs->GetInt("Slot" + std::to_string(slot)), kFrames - (kFrames - slot) % 5);
}

}  // namespace
}  // namespace star
