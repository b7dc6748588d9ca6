// json_depth.h — refusing JSON nested too deep before it is parsed.
//
// Index
//   kMaxJsonDepth     how deep arrays and objects may nest in a file of this game
//   CheckJsonDepth    the place ("line L, column C: …") where a text nests past a limit
//
// Parsing, copying and walking a JSON value recurse once a level: a file nested 100,000 deep
// would overflow the stack. Templates nest about three levels a node and settings a few; 256
// leaves every real file plenty.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace star {

inline constexpr size_t kMaxJsonDepth = 256;

// Nullopt when no array or object opens deeper than `maxDepth`; otherwise
// "line 3, column 15: nested deeper than 256 levels" for the bracket that goes past it.
// Brackets inside strings do not count; anything else wrong is left to the parser.
std::optional<std::string> CheckJsonDepth(std::string_view text, size_t maxDepth = kMaxJsonDepth);

}  // namespace star
