// log.h — the game's diagnostic log (SDL_Log family on device, capturable in tests).
//
// Index
//   LogLevel    severity of a line
//   LogSink     where lines go; one sink at a time, installed by the app or a test
//   LogCapture  RAII sink that records lines (tests)
//   Log*        the calls scripts use
//   Printable   text with terminal control bytes spelt out, for lines that echo outside input
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace star {

// Severity of a log line.
enum class LogLevel { Info, Warn, Error };

// Receives every line. The default sink writes "[level] text" to stderr.
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Installs a sink and returns the previous one.
LogSink SetLogSink(LogSink sink);
void ResetLogSink();

void LogInfo(std::string_view text);
void LogWarn(std::string_view text);
void LogError(std::string_view text);

// Control bytes (below 0x20, 0x7f, and the C1 controls U+0080..U+009F) as "\xHH", so text from a
// file or a script never drives the terminal it is printed on. Tabs and everything else stay.
std::string Printable(std::string_view text);

// A line as recorded by LogCapture.
struct LogLine {
    LogLevel level;
    std::string text;
};

// Records every line while alive (and forwards nothing); restores the previous sink on exit.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    LogSink previous_;
};

}  // namespace star
