// The whole island played on a disk of 1 MB: every key saved, a disk filled and freed mid-game
// loses nothing, and the store's log stays within its limit from the first tap to the ending.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "game/register.h"
#include "support/game_run.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

namespace fs = std::filesystem;

// What the store's log may grow to (journal_size_limit in sqlite_prefs_file.cpp).
constexpr uintmax_t kLogLimit = 64 * 1024;

std::string WholeIsland() {
    std::ifstream in(fs::path(STARISLE_TEST_DIR) / "scenarios/island/whole_game.star");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, int> StoredKeys(const fs::path& dataDir) {
    std::map<std::string, int> keys;
    sqlite3* db = nullptr;
    const fs::path file = dataDir / "prefs.sqlite3";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            keys[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                sqlite3_column_int(stmt, 1);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return keys;
}

struct Play {
    bool ok = true;
    std::string failure;
    uintmax_t largestLog = 0;
    std::map<std::string, int> stored;  // read back once the game has ended
};

// Plays the whole island line by line, looking at the log's size after each line;
// `between(line, lines)` runs before each line.
Play PlayWholeIsland(const fs::path& dataDir,
                     const std::function<void(size_t, size_t)>& between = {}) {
    Play play;
    std::vector<std::string> lines;
    std::istringstream script(WholeIsland());
    for (std::string line; std::getline(script, line);) lines.push_back(line);
    {
        App app(HeadlessGame(dataDir), game::MakeGameHooks());
        EXPECT_TRUE(app.Prepare());
        app.Boot();
        const fs::path log = dataDir / "prefs.sqlite3-wal";
        for (size_t i = 0; i < lines.size() && play.ok; ++i) {
            if (between) between(i, lines.size());
            std::ostringstream out;
            if (!RunScriptText(app, lines[i], "whole_game.star", out).ok) {
                play.ok = false;
                play.failure = "line " + std::to_string(i + 1) + ": " + out.str();
            }
            std::error_code ec;
            const uintmax_t size = fs::file_size(log, ec);
            if (!ec) play.largestLog = std::max(play.largestLog, size);
        }
    }
    play.stored = StoredKeys(dataDir);
    return play;
}

class SmallDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!disk_.mounted()) GTEST_SKIP() << disk_.why();
        TempDir big;
        reference_ = PlayWholeIsland(big / "data");
        ASSERT_TRUE(reference_.ok) << reference_.failure;
        ASSERT_TRUE(reference_.stored.contains("GameClear"));
    }

    SmallDisk disk_{"1m"};
    Play reference_;
};

TEST_F(SmallDiskTest, TheWholeIslandIsSavedWithTheLogWithinItsLimit) {
    const Play play = PlayWholeIsland(disk_.path() / "data");
    ASSERT_TRUE(play.ok) << play.failure;
    EXPECT_EQ(play.stored, reference_.stored);
    EXPECT_LE(play.largestLog, kLogLimit);
    EXPECT_LE(reference_.largestLog, kLogLimit);
}

TEST_F(SmallDiskTest, ADiskFilledAndFreedMidGameLosesNothing) {
    LogCapture log;
    const Play play = PlayWholeIsland(disk_.path() / "data", [&](size_t line, size_t lines) {
        if (line == lines / 3) disk_.Fill();
        if (line == lines / 2) disk_.Free();
    });
    ASSERT_TRUE(play.ok) << play.failure;
    // Analytics, which can give nothing back, stop on the full disk; the store either saves
    // through it with the space its own log gave back or retries until the space returns.
    EXPECT_TRUE(log.Contains("events are not recorded")) << "the disk was never full";
    EXPECT_FALSE(log.Contains("progress that was not saved"));
    for (const LogLine& line : log.lines())
        if (line.text.starts_with("prefs:")) std::cout << line.text << "\n";
    EXPECT_EQ(play.stored, reference_.stored);
    EXPECT_LE(play.largestLog, kLogLimit);
}

}  // namespace
}  // namespace star::test
