// json_depth.cpp — one pass over the bytes, counting brackets outside strings.
#include "engine/json_depth.h"

namespace star {

std::optional<std::string> CheckJsonDepth(std::string_view text, size_t maxDepth) {
    size_t depth = 0, line = 1, lineStart = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        }
        // Only the byte after a backslash is skipped, so in "a\"[" the inner quote does not end
        // the string and the bracket is not counted.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return "line " + std::to_string(line) + ", column " +
                       std::to_string(i - lineStart + 1) + ": nested deeper than " +
                       std::to_string(maxDepth) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Depth is unsigned and stops at 0; a stray closer would otherwise wrap it, and later
            // openers would be counted too low.
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace star
