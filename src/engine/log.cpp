/*
 * Passes log lines to a single replaceable sink, which starts as a writer to stderr. The Log*
 * calls go through Emit to whatever Sink() holds; SetLogSink swaps it and hands back the old one.
 * LogCapture builds on that swap, so nested captures must end in the reverse order of their start.
 */
#include "engine/log.h"

#include <cstdio>
#include <string>

namespace star {
namespace {

void StderrSink(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warn ? "warn" : "error";
    // This also turns a NUL into \x00; a raw one would end the %.*s output early.
    const std::string shown = Printable(text);
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(shown.size()), shown.data());
}

}  // namespace

std::string Printable(std::string_view text) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](unsigned char b) {
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, or UTF-8 bytes from 0x80 up could compare as negative and be escaped as
        // control bytes.
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b < 0x20 && b != '\t') || b == 0x7f) {
            escape(b);
        } else if (b == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0085 arrives as c2 85 and leaves as \xc2\x85; ++i consumes the second byte. A pair
            // such as c2 a0 is copied unchanged.
            escape(b);
            escape(static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

LogSink& Sink() {
    static LogSink sink = StderrSink;
    return sink;
}

void Emit(LogLevel level, std::string_view text) {
    // An empty sink drops the line, where calling an empty std::function would throw.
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
