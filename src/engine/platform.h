// platform.h — device services the game talks to: language, analytics, links, push.
//
// Index
//   LanguageFromLocale  locale tag ("ja_JP.UTF-8", "zh-Hant") → language name ("Japanese")
//   DetectLanguage      the device's language: SDL's preferred locales, else the environment
//   DeviceBaseDir       the running executable's directory as the device reports it
//   DevicePrefDir       the device's per-user writable directory for the game
//   AnalyticsValue      an event parameter: integer or text
//   AnalyticsEvent      one recorded event (UTC time, name, parameters)
//   Analytics           records named events; Event() is what scripts call
//   MemoryAnalytics     keeps events in memory (tests)
//   FileAnalytics       appends each event as a JSON line to "analytics.jsonl" in the data dir
//   ReadAnalyticsFile   reads such a file back (users, tests); a torn last line is skipped
//   IsOpenableUrl       the rule for outgoing links: http/https with a host, nothing else
//   Links               opens web and store addresses; refuses anything unsafe
//   HeadlessLinks       records the addresses instead of opening them (tests, headless runs)
//   Push                push notifications, started once with the app id
//   DesktopPush         desktop and headless form: logs that it started, delivers nothing
//
// The device forms (SDL_OpenURL, SDL's locales and directories) live in backend/sdl_platform.cpp;
// scripts see only these interfaces.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace star {

// ---------------------------------------------------------------------------------------------
// Language

// Maps a locale tag to the language name the game compares with ("Japanese", "English",
// "Chinese", "Korean", "French", …). Accepts POSIX ("ja_JP.UTF-8@x") and BCP 47 ("zh-Hant-TW")
// forms; only the language subtag matters, so every Chinese variant is "Chinese". Tags that
// name no language ("C", "POSIX", "") and languages the table does not know give "English",
// the language of the game's non-Japanese texts.
std::string LanguageFromLocale(std::string_view tag);

// The device's language: the first of `preferred` (SDL's preferred locales, most wanted first)
// that names a known language; else the first known one of the environment's LANGUAGE (its
// entries in order), LC_ALL, LC_MESSAGES, LANG; else "English".
std::string DetectLanguage(std::span<const std::string> preferred);

// The same with SDL's preferred locales of this device.
std::string DetectLanguage();

// ---------------------------------------------------------------------------------------------
// Analytics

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
    void ReportFailure(std::string_view what);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;  // of the open file
    std::ofstream out_;
    bool failureLogged_ = false;
};

// The file name FileAnalytics writes in the data directory.
inline constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

// Reads an analytics file. A missing file reads as no events; a torn last line (a write cut
// short) is skipped quietly; any other unreadable line is skipped with a warning.
std::vector<AnalyticsEvent> ReadAnalyticsFile(const std::filesystem::path& file);

// ---------------------------------------------------------------------------------------------
// Links

// True for "http://" or "https://" addresses (scheme in any case) with a non-empty host and no
// spaces or control characters. Everything else (javascript:, file:, intent:, …) is refused.
bool IsOpenableUrl(std::string_view url);

// Hands addresses to the system browser or store.
class Links {
  public:
    virtual ~Links() = default;
    // Opens `url` when IsOpenableUrl allows it; otherwise logs a warning naming it. Returns
    // whether the address was handed on.
    bool Open(std::string_view url);

  protected:
    virtual bool Launch(const std::string& url) = 0;
};

// Records the addresses it is asked to open and logs "open link: <url>".
class HeadlessLinks final : public Links {
  public:
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    bool Launch(const std::string& url) override;

  private:
    std::vector<std::string> opened_;
};

// Opens addresses with SDL_OpenURL.
std::unique_ptr<Links> MakeDeviceLinks();

// ---------------------------------------------------------------------------------------------
// Directories (paths.cpp builds its rules on these; none needs SDL_Init)

// The directory of the running executable, or empty when the device cannot tell.
std::filesystem::path DeviceBaseDir();
// The per-user writable directory for `org`/`app` (created), or empty when there is none.
std::filesystem::path DevicePrefDir(const char* org, const char* app);

// ---------------------------------------------------------------------------------------------
// Push notifications

// The push notification service, started once at boot with the app id from the settings.
class Push {
  public:
    virtual ~Push() = default;
    virtual void Start(std::string_view appId) = 0;
};

// There is no push service on the desktop: logs that it started with the app id and delivers
// nothing. An empty app id means push is not configured: logged, not started.
class DesktopPush final : public Push {
  public:
    void Start(std::string_view appId) override;
    bool started() const { return started_; }
    const std::string& appId() const { return appId_; }

  private:
    bool started_ = false;
    std::string appId_;
};

}  // namespace star
