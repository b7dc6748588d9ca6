// driver.h — the script runner: plays the game from a text file, one command a line.
//
// Index
//   ScriptResult   how a run ended
//   RunScript      runs a file against an App; prints "script ok: N commands" or
//                  "script failed at line L: …" as its last line
//   RunScriptText  the same over text (tests)
//
// Commands: wait S · frames N · click NAME · press NAME · release · tap X Y · select N ·
// expect flag NAME 0|1 ·
// expect int KEY V · expect scene NAME · expect room N · expect bag A B C D E ·
// expect active NAME 0|1 · expect text NAME TEXT… · expect played NAME · screenshot FILE
// [--size WxH] · display WxH · background · foreground · restart · dump · set KEY V · give N.
// "#" at the start of a line (or after a space) begins a comment.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace star {

class App;

struct ScriptResult {
    bool ok = false;
    int commands = 0;     // commands run (all of them when ok)
    int failedLine = 0;   // 1-based, when not ok
    std::string message;  // what was expected and what was found
};

ScriptResult RunScript(App& app, const std::filesystem::path& file, std::ostream& out);
ScriptResult RunScriptText(App& app, std::string_view text, std::string_view fileName,
                           std::ostream& out);

}  // namespace star
