// Analytics: events stamped with UTC time, kept in memory or appended as JSON lines.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/files.h"
#include "engine/json_depth.h"
#include "engine/log.h"
#include "services/analytics.h"

namespace star {
namespace {

using nlohmann::ordered_json;

// The file and the one rotated out before it are each at most kMaxBytes and a line; a file far
// larger was not written by the game.
constexpr size_t kMaxReadBytes = 64u << 20;

std::string UtcNowIso8601() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

std::string ToJsonLine(const AnalyticsEvent& event) {
    ordered_json params = ordered_json::object();
    for (const auto& [key, value] : event.params)
        std::visit([&, &key = key](const auto& v) { params[key] = v; }, value);
    const ordered_json line = {{"time", event.time}, {"name", event.name}, {"params", params}};
    // Names and values come from scripts: bytes that are not UTF-8 are replaced, not thrown on.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Parses one line; false when it is not an event record.
bool FromJsonLine(const std::string& text, AnalyticsEvent& event) {
    if (CheckJsonDepth(text)) return false;
    const ordered_json line = ordered_json::parse(text, nullptr, false);
    if (!line.is_object()) return false;
    const auto time = line.find("time");
    const auto name = line.find("name");
    if (time == line.end() || !time->is_string() || name == line.end() || !name->is_string())
        return false;
    event.time = time->get<std::string>();
    event.name = name->get<std::string>();
    event.params.clear();
    if (const auto params = line.find("params"); params != line.end() && params->is_object()) {
        for (const auto& [key, value] : params->items()) {
            if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                value.get<int64_t>() <= INT32_MAX)
                event.params[key] = value.get<int>();
            else if (value.is_string())
                event.params[key] = value.get<std::string>();
        }
    }
    return true;
}

}  // namespace

void Analytics::Event(std::string_view name, const AnalyticsParams& params) {
    Record(AnalyticsEvent{UtcNowIso8601(), std::string(name), params});
}

FileAnalytics::FileAnalytics(const std::filesystem::path& dataDir, std::uintmax_t maxBytes)
    : file_(dataDir / kAnalyticsFileName), maxBytes_(maxBytes) {
    EnsureOpen();
}

bool FileAnalytics::EnsureOpen() {
    if (out_) return true;
    std::string error;
    if (!MakePrivateDir(file_.parent_path(), error)) {
        ReportFailure("cannot make the directory of", " (" + error + ")");
        return false;
    }
    out_ = OpenPrivateFile(file_, O_RDWR | O_CREAT | O_APPEND, error);
    if (!out_) {
        ReportFailure("cannot open", " (it " + error + ")");
        return false;
    }
    // A line torn by an earlier crash must not swallow the next event: start on a new line.
    struct stat st {};
    size_ = ::fstat(out_.get(), &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
    char last = '\n';
    if (size_ > 0 && ::pread(out_.get(), &last, 1, static_cast<off_t>(size_ - 1)) == 1 &&
        last != '\n' && WriteAll("\n"))
        ++size_;
    return true;
}

bool FileAnalytics::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(out_.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool FileAnalytics::Rotate() {
    out_.reset();
    std::error_code ec;
    std::filesystem::rename(file_, std::filesystem::path(file_) += ".1", ec);
    if (ec) {
        ReportFailure("cannot rotate", " (" + ec.message() + ")");
        return false;
    }
    return EnsureOpen();
}

void FileAnalytics::Record(const AnalyticsEvent& event) {
    if (!EnsureOpen()) return;
    const std::string line = ToJsonLine(event);
    // A file that cannot be rotated takes no more: the disk it shares with the saves stays free.
    if (size_ > 0 && size_ + line.size() > maxBytes_ && !Rotate()) return;
    // Written at once, so a killed process keeps every event recorded before it.
    if (!WriteAll(line)) {
        ReportFailure("cannot write");
        out_.reset();  // reopened at the next event
        return;
    }
    size_ += line.size();
}

void FileAnalytics::ReportFailure(std::string_view what, std::string_view why) {
    if (failureLogged_) return;
    failureLogged_ = true;
    LogError("analytics: " + std::string(what) + " " + file_.string() + std::string(why) +
             "; events are not recorded");
}

std::vector<AnalyticsEvent> ReadAnalyticsFile(const std::filesystem::path& file) {
    std::vector<AnalyticsEvent> events;
    std::string error;
    const std::optional<std::string> all = ReadRegularFile(file, kMaxReadBytes, error);
    if (!all) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
            LogWarn("analytics: cannot read " + file.string() + ": it " + error);
        return events;
    }
    std::istringstream in(*all);
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (text.empty()) continue;
        const bool last = in.eof();  // no newline after it: the write was cut short
        AnalyticsEvent event;
        if (FromJsonLine(text, event))
            events.push_back(std::move(event));
        else if (!last)
            LogWarn("analytics: skipped unreadable line " + std::to_string(lineNumber) + " of " +
                    file.string());
    }
    return events;
}

}  // namespace star
