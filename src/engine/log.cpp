/*
 * Routes each diagnostic line to one process-wide sink, stderr by default, which callers can swap.
 * LogCapture builds on that swap: it installs a recording sink while it lives and puts the former
 * one back when destroyed.
 */
#include "engine/log.h"

#include <cstdio>

namespace star {
namespace {

void StderrSink(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warn ? "warn" : "error";
    // A string_view need not end in a null byte, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

LogSink& Sink() {
    static LogSink sink = StderrSink;
    return sink;
}

void Emit(LogLevel level, std::string_view text) {
    // An empty sink drops the line; calling an empty std::function would throw.
    if (Sink()) Sink()(level, text);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

void ResetLogSink() {
    Sink() = StderrSink;
}

void LogInfo(std::string_view text) {
    Emit(LogLevel::Info, text);
}
void LogWarn(std::string_view text) {
    Emit(LogLevel::Warn, text);
}
void LogError(std::string_view text) {
    Emit(LogLevel::Error, text);
}

LogCapture::LogCapture() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order of creation, since each restores the sink it
    // found.
    SetLogSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace star
