// Analytics: events stamped with UTC time, kept in memory or appended as JSON lines.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "services/analytics.h"

namespace star {
namespace {

using nlohmann::ordered_json;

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
    if (out_.is_open()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);

    // A line torn by an earlier crash must not swallow the next event: start on a new line.
    bool needsNewline = false;
    size_ = 0;
    if (std::ifstream in(file_, std::ios::binary | std::ios::ate); in && in.tellg() > 0) {
        size_ = static_cast<std::uintmax_t>(in.tellg());
        in.seekg(-1, std::ios::end);
        needsNewline = in.get() != '\n';
    }
    out_.open(file_, std::ios::binary | std::ios::app);
    if (!out_.is_open()) {
        ReportFailure("cannot open");
        return false;
    }
    if (needsNewline) {
        out_.put('\n');
        ++size_;
    }
    return true;
}

bool FileAnalytics::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(file_, std::filesystem::path(file_) += ".1", ec);
    if (ec) {
        ReportFailure("cannot rotate (" + ec.message() + ")");
        return false;
    }
    return EnsureOpen();
}

void FileAnalytics::Record(const AnalyticsEvent& event) {
    if (!EnsureOpen()) return;
    const std::string line = ToJsonLine(event);
    // A file that cannot be rotated takes no more: the disk it shares with the saves stays free.
    if (size_ > 0 && size_ + line.size() > maxBytes_ && !Rotate()) return;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    size_ += line.size();
    if (!out_) {
        ReportFailure("cannot write");
        out_.close();  // reopened at the next event
    }
}

void FileAnalytics::ReportFailure(std::string_view what) {
    if (failureLogged_) return;
    failureLogged_ = true;
    LogError("analytics: " + std::string(what) + " " + file_.string() +
             "; events are not recorded");
}

std::vector<AnalyticsEvent> ReadAnalyticsFile(const std::filesystem::path& file) {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(file, std::ios::binary);
    if (!in) return events;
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
