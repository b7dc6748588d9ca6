// analytics.h — named events the game records for its makers.
//
// Index
//   AnalyticsValue      an event parameter: integer or text
//   AnalyticsEvent      one recorded event (UTC time, name, parameters)
//   Analytics           records named events; Event() is what scripts call
//   MemoryAnalytics     keeps events in memory (tests)
//   FileAnalytics       appends each event as a JSON line to "analytics.jsonl" in the data dir
//   ReadAnalyticsFile   reads such a file back (users, tests); a torn last line is skipped
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/files.h"
#include "services/layer.h"

namespace star {

// A parameter value of an analytics event.
using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

// One recorded event. `time` is ISO-8601 UTC with milliseconds ("2025-01-31T09:05:00.123Z").
struct AnalyticsEvent {
    std::string time;
    std::string name;
    AnalyticsParams params;
    bool operator==(const AnalyticsEvent&) const = default;
};

// Records named custom events. Never fails towards the caller.
class Analytics {
  public:
    virtual ~Analytics() = default;
    // Stamps the event with the current UTC time and records it.
    void Event(std::string_view name, const AnalyticsParams& params = {});

  protected:
    virtual void Record(const AnalyticsEvent& event) = 0;
};

// Keeps every event in memory, in order.
class MemoryAnalytics final : public Analytics {
  public:
    const std::vector<AnalyticsEvent>& events() const { return events_; }

  protected:
    void Record(const AnalyticsEvent& event) override { events_.push_back(event); }

  private:
    std::vector<AnalyticsEvent> events_;
};

// Appends each event as one JSON line {"time","name","params"} to `dataDir`/analytics.jsonl,
// flushed at once so a killed process keeps every event recorded before it. A file that
// cannot be opened or written is logged once; the game goes on without analytics.
// The file is bounded: an event that would take it past `maxBytes` first moves it to
// "analytics.jsonl.1" (replacing the one before), so the two never hold more than twice that.
class FileAnalytics final : public Analytics {
  public:
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    explicit FileAnalytics(const std::filesystem::path& dataDir,
                           std::uintmax_t maxBytes = kMaxBytes);

    const std::filesystem::path& file() const { return file_; }

  protected:
    void Record(const AnalyticsEvent& event) override;

  private:
    bool EnsureOpen();
    // Moves a full file to "analytics.jsonl.1"; false when it could not.
    bool Rotate();
    bool WriteAll(std::string_view bytes);
    void ReportFailure(std::string_view what, std::string_view why = {});

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;  // of the open file
    UniqueFd out_;
    bool failureLogged_ = false;
};

// The file name FileAnalytics writes in the data directory.
inline constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

// Reads an analytics file. A missing file reads as no events; a torn last line (a write cut
// short) is skipped quietly; any other unreadable line is skipped with a warning.
std::vector<AnalyticsEvent> ReadAnalyticsFile(const std::filesystem::path& file);

}  // namespace star
