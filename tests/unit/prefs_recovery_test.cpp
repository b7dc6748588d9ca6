// A store file we cannot use is moved aside, said so in the log, and replaced by a working one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "support/temp_dir.h"

namespace star {
namespace {

namespace fs = std::filesystem;
using Outcome = PrefsOpenReport::Outcome;

// Puts damaged, foreign or odd files where the preferences store belongs, opens them and checks
// the reported outcome, the log and what is left on disk. The helpers write the starting files,
// and two tables of damage drive a parameterised test and a loop in which each case gets its own
// temporary directory. Where a test writes after opening and then opens again, the second read
// shows that the replacement store really saves. Random content comes from fixed seeds, so a test
// can rebuild the expected bytes instead of keeping them.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same size and seed give the same bytes in every run, because the C++ standard fixes the
// output of mt19937; the cast keeps the low byte of each 32-bit number.
std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A store the game wrote, closed cleanly (no -wal left).
void WriteGoodStore(const fs::path& data, int keys) {
    auto prefs = OpenFilePrefs(data);
    for (int i = 0; i < keys; ++i) prefs->SetInt("Stage" + std::to_string(i), i);
    // Puts the keys into the main file, so that cutting that file afterwards destroys real entries
    // instead of leaving them in the log.
    prefs->Checkpoint();
}

// A database written by something else.
void WriteForeignDatabase(const fs::path& data, const char* sql) {
    fs::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct BadStore {
    const char* name;
    std::function<void(const fs::path& data)> make;
    friend void PrintTo(const BadStore& store, std::ostream* out) { *out << store.name; }
};

const BadStore kBadStores[] = {
    {"RandomBytesWithALog",
     [](const fs::path& data) {
         fs::create_directories(data);
         std::ofstream(data / "prefs.sqlite3", std::ios::binary) << RandomBytes(8192, 1);
         std::ofstream(data / "prefs.sqlite3-wal", std::ios::binary) << RandomBytes(5000, 2);
     }},
    {"CutInsideTheHeader",
     [](const fs::path& data) {
         WriteGoodStore(data, 10);
         fs::resize_file(data / "prefs.sqlite3", 50);
     }},
    {"CutInHalf",
     [](const fs::path& data) {
         WriteGoodStore(data, 3000);
         const fs::path file = data / "prefs.sqlite3";
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"DirectoryInItsPlace",
     [](const fs::path& data) { fs::create_directories(data / "prefs.sqlite3" / "saves"); }},
    {"AnotherProgramsDatabase",
     [](const fs::path& data) {
         WriteForeignDatabase(data,
                              "CREATE TABLE scores(name TEXT, points INTEGER);"
                              "INSERT INTO scores VALUES('Stage0', 100);");
     }},
    {"PrefsTableOfAnotherLayout",
     [](const fs::path& data) {
         // The table name matches but the columns do not, and the Stage0 row would show up in the
         // test if this table were taken over.
         WriteForeignDatabase(data,
                              "CREATE TABLE prefs(key TEXT, value TEXT, note TEXT);"
                              "INSERT INTO prefs VALUES('Stage0', 'zero', '');");
     }},
};

class PrefsRecoveryTest : public testing::TestWithParam<BadStore> {
  protected:
    fs::path Data() const { return dir_ / "data"; }
    test::TempDir dir_;
};

TEST_P(PrefsRecoveryTest, MovesTheFileAsideAndStartsEmpty) {
    GetParam().make(Data());
    const fs::path file = Data() / "prefs.sqlite3";
    // A directory has no bytes to compare, so the empty string switches off the comparison below.
    // A missing log reads as empty too, because the stream fails to open and yields nothing.
    const std::string fileBefore = fs::is_regular_file(file) ? ReadBytes(file) : "";
    const std::string walBefore = ReadBytes(Data() / "prefs.sqlite3-wal");

    LogCapture log;
    OpenedPrefs opened = OpenFilePrefsWithReport(Data());
    ASSERT_EQ(opened.report.outcome, Outcome::Recovered) << opened.report.problem;

    // Moved beside the new store under a dated name, exactly as it was.
    const fs::path moved = opened.report.movedTo;
    EXPECT_EQ(moved.parent_path(), Data());
    EXPECT_TRUE(std::regex_match(moved.filename().string(),
                                 std::regex(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)")))
        << moved;
    ASSERT_TRUE(fs::exists(moved));
    if (!fileBefore.empty()) {
        // Compared with == inside EXPECT_TRUE so that a failure does not print thousands of binary
        // bytes.
        EXPECT_TRUE(ReadBytes(moved) == fileBefore) << "the file changed";
    }
    if (!walBefore.empty()) {
        // SQLite looks for the log under the database name plus -wal, so the two files still
        // belong together only if both get the same new base name.
        EXPECT_TRUE(ReadBytes(moved.string() + "-wal") == walBefore) << "its log stayed behind";
    }

    // One line says what was found and where it went.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].level, LogLevel::Info);
    EXPECT_TRUE(log.Contains(moved.string())) << log.lines()[0].text;

    Prefs& prefs = *opened.prefs;
    // Has is needed here, because WriteGoodStore gives Stage0 the value 0, which GetInt also
    // returns for a missing key.
    EXPECT_FALSE(prefs.Has("Stage0"));
    prefs.SetInt("Stage0", 7);
    prefs.Commit();
    opened.prefs.reset();

    OpenedPrefs again = OpenFilePrefsWithReport(Data());
    EXPECT_EQ(again.report.outcome, Outcome::Opened) << again.report.problem;
    EXPECT_EQ(again.prefs->GetInt("Stage0"), 7);
}

INSTANTIATE_TEST_SUITE_P(BadStores, PrefsRecoveryTest, testing::ValuesIn(kBadStores),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the damage, the game starts with a store it can write: damaged content is moved
// aside, never mistaken for a healthy file that merely cannot be written.
TEST(PrefsRecovery, EveryDamagedStoreStartsWritable) {
    struct Damage {
        std::string name;
        std::function<void(const fs::path& file)> apply;
    };
    std::vector<Damage> damages;
    // The sizes sit on and next to two edges: SQLite's 100-byte file header and 4096, its default
    // page size.
    for (const uintmax_t size : {0, 1, 50, 99, 100, 101, 4095, 4096, 4097, 20000})
        damages.push_back({"cut to " + std::to_string(size),
                           [size](const fs::path& file) { fs::resize_file(file, size); }});
    // Three seeds at each of 12 offsets give 36 cases. Each overwrites 64 bytes, so offset 56
    // changes bytes 56 to 119 and runs past the end of the 100-byte header.
    for (const long offset : {0, 16, 18, 24, 28, 40, 56, 96, 100, 4096, 8192, 12000})
        for (unsigned seed = 1; seed <= 3; ++seed)
            damages.push_back(
                {"bytes at " + std::to_string(offset) + " seed " + std::to_string(seed),
                 [offset, seed](const fs::path& file) {
                     // Opening with in and out together keeps the existing content; out alone
                     // would empty the file first.
                     std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
                     f.seekp(offset);
                     f << RandomBytes(64, seed);
                 }});
    damages.push_back({"log of random bytes", [](const fs::path& file) {
                           std::ofstream(file.string() + "-wal", std::ios::binary)
                               << RandomBytes(9000, 7);
                       }});
    damages.push_back({"index of random bytes", [](const fs::path& file) {
                           std::ofstream(file.string() + "-shm", std::ios::binary)
                               << RandomBytes(32768, 8);
                       }});
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        test::TempDir dir;
        WriteGoodStore(dir / "data", 600);
        damage.apply(dir / "data" / "prefs.sqlite3");
        OpenedPrefs opened = OpenFilePrefsWithReport(dir / "data");
        // Opened is accepted as well, because some damage leaves a usable store: SQLite takes a
        // file of length zero for an empty database and ignores a log whose header is not valid.
        // ReadOnly and MemoryOnly would both fail here.
        EXPECT_TRUE(opened.report.outcome == Outcome::Opened ||
                    opened.report.outcome == Outcome::Recovered)
            << opened.report.problem;
        opened.prefs->SetInt("After", 1);
        opened.prefs->Checkpoint();
        opened.prefs.reset();
        EXPECT_EQ(OpenFilePrefs(dir / "data")->GetInt("After"), 1);
    }
}

TEST(PrefsRecovery, SecondRecoveryKeepsTheFirstFile) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    fs::path first;
    for (unsigned seed : {1u, 2u}) {
        // The second round overwrites the store that the first recovery created; that one was
        // closed when opened went out of scope at the continue.
        dir.Write("data/prefs.sqlite3", RandomBytes(4096, seed));
        OpenedPrefs opened = OpenFilePrefsWithReport(data);
        ASSERT_EQ(opened.report.outcome, Outcome::Recovered);
        if (first.empty()) {
            first = opened.report.movedTo;
            continue;
        }
        // Both recoveries can fall within the same second, so the time alone cannot keep the two
        // names apart.
        EXPECT_NE(opened.report.movedTo, first);
        EXPECT_TRUE(ReadBytes(first) == RandomBytes(4096, 1));
        EXPECT_TRUE(ReadBytes(opened.report.movedTo) == RandomBytes(4096, 2));
    }
}

// Entries the game could not have written are skipped; the rest of the progress is kept.
TEST(PrefsRecovery, StrangeEntriesAreSkippedNotFatal) {
    test::TempDir dir;
    // SQLite keeps 'abc' as text and 2.5 as a real in an INTEGER column and allows NULL in a TEXT
    // primary key, so all five rows go in. 1099511627776 is 2 to the power of 40, too large for
    // int32_t.
    WriteForeignDatabase(
        dir / "data",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER);"
        "INSERT INTO prefs VALUES('Good', 3), ('Text', 'abc'), ('Huge', 1099511627776),"
        "('Real', 2.5), (NULL, 4);");
    LogCapture log;
    OpenedPrefs opened = OpenFilePrefsWithReport(dir / "data");
    ASSERT_EQ(opened.report.outcome, Outcome::Opened) << opened.report.problem;
    EXPECT_EQ(opened.prefs->GetInt("Good"), 3);
    for (const char* key : {"Text", "Huge", "Real"}) EXPECT_FALSE(opened.prefs->Has(key)) << key;
    // Text, Huge, Real and the row with the NULL key make four. Has cannot ask for the last one,
    // so only this count covers it.
    EXPECT_TRUE(log.Contains("ignored 4 entries"))
        << (log.lines().empty() ? "" : log.lines()[0].text);
}

TEST(PrefsRecovery, NoUsableDirectoryKeepsProgressInMemory) {
    test::TempDir dir;
    const fs::path notADir = dir.Write("data", "a file where the data directory should be");
    LogCapture log;
    OpenedPrefs opened = OpenFilePrefsWithReport(notADir);
    EXPECT_EQ(opened.report.outcome, Outcome::MemoryOnly);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(notADir.string()));

    Prefs& prefs = *opened.prefs;
    prefs.SetInt("Stage", 4);
    // With no file behind the store, each way of saving must still return and leave the value
    // readable.
    prefs.Commit();
    prefs.Checkpoint();
    prefs.CheckpointCommitted();
    EXPECT_EQ(prefs.GetInt("Stage"), 4);
    EXPECT_TRUE(fs::is_regular_file(notADir));
}

}  // namespace
}  // namespace star
