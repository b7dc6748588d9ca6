// A healthy save that can be read but not written is played from, never moved aside: the log
// says progress cannot be saved, writing is retried, and once it works memory is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace star {
namespace {

namespace fs = std::filesystem;
using Outcome = PrefsOpenReport::Outcome;

// Read-only for root as well.
struct ReadOnlyForAnyone {
    explicit ReadOnlyForAnyone(fs::path path) : mode(std::move(path)) {}
    test::NoRootOverride noOverride;
    test::ReadOnlyMode mode;
};

// Something that keeps the data directory from being written while it is held.
struct Unwritable {
    const char* name;
    std::function<std::shared_ptr<void>(const fs::path& data)> strike;
    friend void PrintTo(const Unwritable& u, std::ostream* out) { *out << u.name; }
};

const Unwritable kUnwritable[] = {
    {"StoreFileReadOnly",
     [](const fs::path& data) {
         return std::make_shared<ReadOnlyForAnyone>(data / "prefs.sqlite3");
     }},
    {"DataDirectoryReadOnly",
     [](const fs::path& data) { return std::make_shared<ReadOnlyForAnyone>(data); }},
    {"DiskFullAtStart", [](const fs::path&) { return std::make_shared<test::DiskFull>(); }},
};

// A store the game wrote and closed cleanly.
void WriteSave(const fs::path& data) {
    auto prefs = OpenFilePrefs(data);
    prefs->SetInt("Stage", 5);
    prefs->SetInt("Item1", 3);
    prefs->Checkpoint();
}

bool AnythingMovedAside(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find("corrupt") != std::string::npos) return true;
    return false;
}

void ExpectNoRepeatedLine(const LogCapture& log) {
    std::set<std::string> seen;
    for (const LogLine& line : log.lines())
        EXPECT_TRUE(seen.insert(line.text).second) << "repeated: " << line.text;
}

class PrefsUnwritableTest : public testing::TestWithParam<Unwritable> {
  protected:
    fs::path Data() const { return dir_ / "data"; }
    test::TempDir dir_;
};

TEST_P(PrefsUnwritableTest, PlaysFromTheSaveAndWritesItOnceItCan) {
    WriteSave(Data());
    LogCapture log;
    std::unique_ptr<Prefs> prefs;
    {
        const auto fault = GetParam().strike(Data());
        OpenedPrefs opened = OpenFilePrefsWithReport(Data());
        EXPECT_EQ(opened.report.outcome, Outcome::ReadOnly) << opened.report.problem;
        prefs = std::move(opened.prefs);
        EXPECT_EQ(prefs->GetInt("Stage"), 5);
        EXPECT_EQ(prefs->GetInt("Item1"), 3);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("cannot be saved")) << log.lines()[0].text;

        for (int frame = 1; frame <= 400; ++frame) {
            prefs->SetInt("Stage", 5 + frame);
            prefs->Commit();
        }
        prefs->Checkpoint();  // going to the background
        EXPECT_EQ(prefs->GetInt("Stage"), 405);
    }
    EXPECT_FALSE(AnythingMovedAside(Data()));
    EXPECT_FALSE(log.Contains("works again"));

    // Within a few seconds of frames after the fault is gone, memory reaches the file.
    for (int frame = 1; frame <= 300; ++frame) prefs->Commit();
    EXPECT_TRUE(log.Contains("works again"));
    ExpectNoRepeatedLine(log);
    prefs.reset();

    OpenedPrefs again = OpenFilePrefsWithReport(Data());
    EXPECT_EQ(again.report.outcome, Outcome::Opened) << again.report.problem;
    EXPECT_EQ(again.prefs->GetInt("Stage"), 405);
    EXPECT_EQ(again.prefs->GetInt("Item1"), 3);
}

// Going to the background does not wait for the next retry.
TEST_P(PrefsUnwritableTest, GoingToTheBackgroundRetriesAtOnce) {
    WriteSave(Data());
    std::unique_ptr<Prefs> prefs;
    {
        const auto fault = GetParam().strike(Data());
        prefs = OpenFilePrefs(Data());
        prefs->SetInt("Stage", 6);
        prefs->Commit();
    }
    prefs->Checkpoint();
    auto reader = OpenFilePrefs(dir_ / "data");
    EXPECT_EQ(reader->GetInt("Stage"), 6);
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsUnwritableTest, testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

// Only damaged content is moved aside; a save that was never readable stays where it is and
// is not overwritten by a session that could not load it.
TEST(PrefsUnwritable, AnUnreadableSaveIsNeverOverwritten) {
    test::TempDir dir;
    WriteSave(dir / "data");
    std::unique_ptr<Prefs> prefs;
    {
        // Neither readable nor writable: the game cannot know what the save held.
        test::NoRootOverride noOverride;
        fs::permissions(dir / "data" / "prefs.sqlite3", fs::perms::none);
        LogCapture log;
        OpenedPrefs opened = OpenFilePrefsWithReport(dir / "data");
        EXPECT_EQ(opened.report.outcome, Outcome::MemoryOnly) << opened.report.problem;
        EXPECT_TRUE(log.Contains("left in place"));
        prefs = std::move(opened.prefs);
        prefs->SetInt("Stage", 1);
        prefs->Commit();
        fs::permissions(dir / "data" / "prefs.sqlite3",
                        fs::perms::owner_read | fs::perms::owner_write);
    }
    for (int frame = 1; frame <= 300; ++frame) prefs->Commit();
    prefs->Checkpoint();
    prefs.reset();
    EXPECT_FALSE(AnythingMovedAside(dir / "data"));
    auto reader = OpenFilePrefs(dir / "data");
    EXPECT_EQ(reader->GetInt("Stage"), 5);
    EXPECT_EQ(reader->GetInt("Item1"), 3);
}

}  // namespace
}  // namespace star
