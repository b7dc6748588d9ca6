// Analytics files, link refusal and push start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "services/analytics.h"
#include "services/links.h"
#include "services/push.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace star {
namespace {

using test::TempDir;

// ---------------------------------------------------------------------------------------------
// Analytics

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    // Binary mode turns off newline translation, so the lines are seen as they are on disk. A file
    // that cannot be opened gives an empty list.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    // getline drops the newline and adds no empty entry after a final one, but it does return a
    // last line that has no newline.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Checks the shape of the whole string, as in 2025-01-01T00:00:00.000Z, with exactly three digits
// of milliseconds and a closing Z.
MATCHER(IsUtcTimestamp, "") {
    return std::regex_match(arg, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)"));
}

TEST(MemoryAnalytics, KeepsEventsInOrderWithTimeAndParams) {
    MemoryAnalytics analytics;
    analytics.Event("Room3");
    analytics.Event("HintSecond", {{"hint", 7}, {"lang", "Japanese"}});
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].name, "Room3");
    EXPECT_TRUE(analytics.events()[0].params.empty());
    EXPECT_EQ(analytics.events()[1].params, (AnalyticsParams{{"hint", 7}, {"lang", "Japanese"}}));
    for (const auto& e : analytics.events()) EXPECT_THAT(e.time, IsUtcTimestamp());
}

// Each test gets a new fixture object and so its own directory. FileAnalytics is given only the
// directory, so the name in file() must match the one it chooses.
class FileAnalyticsTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::filesystem::path file() const { return dir / "analytics.jsonl"; }
};

TEST_F(FileAnalyticsTest, AppendsOneJsonLinePerEventAcrossReopens) {
    {
        // The inner scope destroys the first writer, so the second one has to open a file that
        // already holds two lines.
        FileAnalytics analytics(dir.path());
        analytics.Event("Room1");
        analytics.Event("HintFirst", {{"hint", 3}});
    }
    {
        FileAnalytics analytics(dir.path());  // a later run appends, it does not truncate
        analytics.Event("Clear", {{"text", "星のかけら"}, {"n", -5}});
    }
    // The raw lines are parsed with the JSON library before ReadAnalyticsFile is tried, so a
    // mistake shared by writer and reader cannot hide.
    const auto lines = ReadLines(file());
    ASSERT_EQ(lines.size(), 3u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["name"], "Room1");
    EXPECT_THAT(first["time"].get<std::string>(), IsUtcTimestamp());
    // An event without params must still write an empty object, not null or a missing key.
    EXPECT_TRUE(first["params"].is_object());

    const auto events = ReadAnalyticsFile(file());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Room1");
    EXPECT_EQ(events[1].name, "HintFirst");
    EXPECT_EQ(events[1].params, (AnalyticsParams{{"hint", 3}}));
    // The params were given with text first; nlohmann::json sorts object keys, so n precedes text
    // in the file.
    EXPECT_EQ(events[2].params, (AnalyticsParams{{"n", -5}, {"text", "星のかけら"}}));
}

TEST_F(FileAnalyticsTest, EventsAreOnDiskBeforeTheWriterCloses) {
    // The writer stays alive until the test ends, so its destructor cannot be what puts the event
    // on disk; Event itself has to.
    FileAnalytics analytics(dir.path());
    analytics.Event("Room2");
    // Read while the writer is still open, as after a killed process.
    ASSERT_EQ(ReadAnalyticsFile(file()).size(), 1u);
}

TEST_F(FileAnalyticsTest, TornLastLineIsSkippedAndDoesNotSwallowTheNextEvent) {
    // The first line is complete; the second stops inside a key and has no newline, as if the
    // process died while writing.
    dir.Write("analytics.jsonl", R"({"time":"2025-01-01T00:00:00.000Z","name":"Room1","params":{}})"
                                 "\n"
                                 R"({"time":"2025-01-01T00:00:01.000Z","na)");
    {
        LogCapture log;
        const auto events = ReadAnalyticsFile(file());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "Room1");
        EXPECT_TRUE(log.lines().empty()) << "a torn last line is expected after a crash";
    }
    // The temporary writer is destroyed at the end of this statement. The file has no final
    // newline, so the writer must begin a new one first: a plain append would join Room4 to the
    // torn text and lose both.
    FileAnalytics(dir.path()).Event("Room4");
    const auto events = ReadAnalyticsFile(file());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "Room4");
}

TEST_F(FileAnalyticsTest, UnwritableFileIsLoggedOnceAndNeverThrows) {
    // A directory of that name makes opening the file fail for every user, even root, which file
    // permissions would not.
    std::filesystem::create_directories(file());  // a directory where the file should be
    LogCapture log;
    FileAnalytics analytics(dir.path());
    analytics.Event("Room1");
    analytics.Event("Room2");
    // Two events fail but one line is logged, so a lasting fault does not fill the log.
    EXPECT_EQ(log.Count("analytics"), 1);
    EXPECT_TRUE(log.Contains(file().string()));
}

TEST_F(FileAnalyticsTest, TextThatIsNotUtf8IsStillRecorded) {
    FileAnalytics analytics(dir.path());
    // The byte ff never occurs in UTF-8, and c3 needs a second byte after it. nlohmann::json
    // throws on such text by default when it writes, so the writer has to deal with it.
    analytics.Event("Room\xff", {{"bad", std::string("a\xc3")}});
    const auto events = ReadAnalyticsFile(file());
    ASSERT_EQ(events.size(), 1u);
    // Only the valid prefix is compared, which leaves open what stands in for the bad byte.
    EXPECT_EQ(events[0].name.substr(0, 4), "Room");
}

// A long session on a small disk must not fill it: the log rotates and keeps its last file.
TEST_F(FileAnalyticsTest, StaysBoundedAndKeepsTheLatestEvents) {
    constexpr int kEvents = 40000;  // about 2.5 MB of lines
    {
        FileAnalytics analytics(dir.path());
        for (int n = 0; n < kEvents; ++n) analytics.Event("Tap", {{"n", n}});
    }
    const std::filesystem::path older = dir / "analytics.jsonl.1";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(file()), FileAnalytics::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(older), FileAnalytics::kMaxBytes);
    // A default-constructed directory_iterator is the end, so this counts the entries: the current
    // file and one older file, with no further generations or temporary files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2);

    // The two files hold one unbroken run of the latest events, the older file first.
    std::vector<AnalyticsEvent> events = ReadAnalyticsFile(older);
    for (AnalyticsEvent& e : ReadAnalyticsFile(file())) events.push_back(std::move(e));
    ASSERT_FALSE(events.empty());
    // Events carry their own number, so the first one kept tells how many were dropped before it.
    const int first = std::get<int>(events.front().params.at("n"));
    // If the first kept number were 25000, index 3 must hold 25003. ASSERT stops at the first gap
    // instead of reporting thousands.
    for (size_t i = 0; i < events.size(); ++i)
        ASSERT_EQ(std::get<int>(events[i].params.at("n")), first + static_cast<int>(i));
    // Numbers run from 0 to 39999, so the first number plus the count must be 40000; a smaller sum
    // means the newest events were lost.
    EXPECT_EQ(first + static_cast<int>(events.size()), kEvents);
}

// Analytics that cannot be written while the disk is full take nothing from the saves.
TEST_F(FileAnalyticsTest, AFullDiskLeavesTheProgressStoreAlone) {
    // The store and the analytics share one directory, so they compete for the same space.
    auto prefs = OpenFilePrefs(dir.path());
    FileAnalytics analytics(dir.path());
    {
        // The disk counts as full only while this object lives; the closing brace gives the space
        // back for frames 101 to 200.
        test::DiskFull full;
        for (int frame = 1; frame <= 100; ++frame) {
            analytics.Event("Tap", {{"n", frame}});
            prefs->SetInt("Frame", frame);
            prefs->Commit();
        }
    }
    for (int frame = 101; frame <= 200; ++frame) {
        analytics.Event("Tap", {{"n", frame}});
        prefs->SetInt("Frame", frame);
        prefs->Commit();
    }
    // The store is closed before it is opened again, so the value read below comes from disk and
    // not from this object.
    prefs.reset();
    EXPECT_EQ(OpenFilePrefs(dir.path())->GetInt("Frame"), 200);
    const auto events = ReadAnalyticsFile(file());
    ASSERT_FALSE(events.empty());
    // Only the newest event is required. Events from the full-disk frames may be missing, but
    // writing must have resumed afterwards.
    EXPECT_EQ(std::get<int>(events.back().params.at("n")), 200);
}

TEST(ReadAnalyticsFile, MissingFileHasNoEventsAndBrokenMiddleLineIsReported) {
    TempDir dir;
    EXPECT_TRUE(ReadAnalyticsFile(dir / "none.jsonl").empty());
    const auto file = dir.Write("a.jsonl",
                                "{\"time\":\"t\",\"name\":\"A\",\"params\":{}}\n"
                                "not json\n"
                                "{\"time\":\"t\",\"name\":\"B\"}\n");
    LogCapture log;
    const auto events = ReadAnalyticsFile(file);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "B");
    EXPECT_TRUE(log.Contains("line 2"));
}

// ---------------------------------------------------------------------------------------------
// Links

TEST(Links, OnlyWebAddressesWithAHostAreOpened) {
    // The scheme is matched without regard to case, and a host is required: a port alone (:443) or
    // a user alone (user@) is not enough. A space, tab or newline refuses the address, even at the
    // front.
    const struct {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://starisle.example/privacy", true},
        {"HTTPS://ok.example/a", true},
        {"Http://ok.example", true},
        {"http://ok.example:8080/?q=1#top", true},
        {"https://user@ok.example/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"http://", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://user@/", false},
        {"https://x y", false},
        {"https://ok.example/\nline", false},
        {"https://ok.example/\t", false},
        {"ftp://ok.example/", false},
        {"httpx://ok.example/", false},
        {" https://ok.example/", false},
        {"intent://ok.example/#Intent;end", false},
        {"market://details?id=x", false},
    };
    for (const auto& c : cases) {
        // New objects for each case keep earlier links and log lines out of the exact counts
        // below.
        HeadlessLinks links;
        LogCapture log;
        EXPECT_EQ(links.Open(c.url), c.opened) << c.url;
        // The free function and Open must agree on each address, since other code may ask one
        // without the other.
        EXPECT_EQ(IsOpenableUrl(c.url), c.opened) << c.url;
        if (c.opened) {
            EXPECT_EQ(links.opened(), std::vector<std::string>{c.url});
            EXPECT_TRUE(log.Contains("open link: " + c.url));
        } else {
            EXPECT_TRUE(links.opened().empty()) << c.url;
            ASSERT_EQ(log.lines().size(), 1u) << c.url;
            EXPECT_EQ(log.lines()[0].level, LogLevel::Warn);
        }
    }
}

TEST(Links, RefusalNamesTheAddressWithoutForgingLogLines) {
    HeadlessLinks links;
    LogCapture log;
    EXPECT_FALSE(links.Open("file:///etc/passwd"));
    // Written raw, the newline would make the rest of this address look like a separate log entry.
    // It must appear as the four characters \x0a instead.
    EXPECT_FALSE(links.Open("https://ok.example/\n[info] open link: https://evil.example"));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].text.find("file:///etc/passwd"), std::string::npos);
    EXPECT_EQ(log.lines()[1].text.find('\n'), std::string::npos);
    EXPECT_NE(log.lines()[1].text.find("\\x0a"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Push

#if defined(__linux__)
// SDL reports success whether or not xdg-open exists; the game must know, and say so.
TEST(Links, ADesktopWithoutXdgOpenSaysSoAndOpensNothing) {
    // With an empty directory as the whole PATH, xdg-open cannot be found even where it is
    // installed.
    TempDir empty;
    const char* old = std::getenv("PATH");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("PATH", empty.path().c_str(), 1);
    LogCapture log;
    const bool opened = MakeDeviceLinks()->Open("https://starisle.example/en/privacy");
    // PATH is put back before the checks, so tests that run later in this process find their
    // programs.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains("https://starisle.example/en/privacy"));
    EXPECT_TRUE(log.Contains("xdg-utils"));
}
#endif

TEST(DesktopPush, StartsWithAnAppIdAndLogsIt) {
    LogCapture log;
    DesktopPush push;
    push.Start("00000000-5a15-4e00-8000-000000000001");
    EXPECT_TRUE(push.started());
    EXPECT_EQ(push.appId(), "00000000-5a15-4e00-8000-000000000001");
    EXPECT_TRUE(
        log.Contains("push notifications started (app id "
                     "00000000-5a15-4e00-8000-000000000001)"));
}

TEST(DesktopPush, EmptyAppIdIsNotConfiguredAndDoesNotStart) {
    LogCapture log;
    DesktopPush push;
    push.Start("");
    EXPECT_FALSE(push.started());
    EXPECT_TRUE(log.Contains("not configured"));
    // This is a piece of the success message, which must not appear beside the notice that push is
    // not configured.
    EXPECT_FALSE(log.Contains("started ("));
}

}  // namespace
}  // namespace star
