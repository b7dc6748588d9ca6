// Settings: defaults file, override merged over it, typed reads by dotted path.
#include "engine/settings.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "engine/files.h"
#include "engine/json_depth.h"
#include "engine/log.h"

namespace star {
using nlohmann::json;

namespace {

// The value is dumped on one line with the replace handler because the default strict handler
// throws on invalid UTF-8, and a warning must not end the load or the read.
void WarnType(std::string_view key, std::string_view expected, const json& found) {
    LogWarn("setting \"" + std::string(key) + "\" should be " + std::string(expected) + " but is " +
            found.type_name() + " " + found.dump(-1, ' ', false, json::error_handler_t::replace) +
            "; using the default");
}

// "line 3, column 15: syntax error …" for the character where parsing stopped. The parser
// counts a newline it stopped on as the start of the next line, which points one line too
// far for the common mistakes (a bad literal, a missing comma): report the line's end.
std::string DescribeParseError(const std::string& text, const json::parse_error& e) {
    // A view into the exception's own text, so it must not outlive `e`. The library's own position
    // is cut off up to "column N: ", since the one computed below replaces it.
    std::string_view what = e.what();
    if (const size_t at = what.find("column "); at != std::string_view::npos) {
        if (const size_t colon = what.find(": ", at); colon != std::string_view::npos)
            what.remove_prefix(colon + 2);
    } else if (const size_t close = what.find("] "); close != std::string_view::npos) {
        what.remove_prefix(close + 2);  // "[json.exception.parse_error.101] "
    }
    if (text.empty()) return "line 1, column 1: " + std::string(what);
    size_t offset = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size() - 1);
    while (offset > 0 && (text[offset] == '\n' || text[offset] == '\r')) --offset;
    // At offset 0 the subtraction would wrap round and search the whole text, so that case is
    // answered without a search.
    const size_t newline = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    const size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    const auto line =
        1 + std::count(text.begin(), text.begin() + static_cast<long>(lineStart), '\n');
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) +
           ": " + std::string(what);
}

// Reads and parses one settings file; on failure returns the error text.
std::string ReadJsonFile(const std::filesystem::path& file, json& out) {
    std::string why;
    const std::optional<std::string> read = ReadRegularFile(file, kMaxTextFileBytes, why);
    if (!read) return file.string() + ": cannot read settings file: it " + why;
    const std::string& text = *read;
    // Checked before parsing, so nesting past the limit never becomes a tree; Merge recurses once
    // per level and relies on that bound.
    if (const auto tooDeep = CheckJsonDepth(text)) return file.string() + ": " + *tooDeep;
    try {
        out = json::parse(text);
    } catch (const json::parse_error& e) {
        return file.string() + ": " + DescribeParseError(text, e);
    }
    if (!out.is_object())
        return file.string() + ": settings must be a JSON object, not " + out.type_name();
    return {};
}

// `prefix` is the dotted path of `base` within the whole tree, empty at the top, so nested
// additions are reported by full path: `appKye` under `ads` becomes "ads.appKye".
void Merge(json& base, const json& over, const std::string& prefix,
           std::vector<std::string>& added) {
    for (const auto& [key, value] : over.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        auto it = base.find(key);
        // A group that is wholly new is copied in one piece and reported once by its own path, not
        // once per key inside it.
        if (it == base.end()) {
            added.push_back(path);
            base[key] = value;
        } else if (it->is_object() && value.is_object()) {
            Merge(*it, value, path, added);
        } else {
            *it = value;
        }
    }
}

}  // namespace

// Anything but an object becomes an empty one, so each getter falls back. Find counts on an object
// root: its warning names the part before the current one, and the first part has none.
Settings::Settings(json root) : root_(std::move(root)) {
    if (!root_.is_object()) root_ = json::object();
}

// For "ads.appKey" the loop looks up `ads` in the root, then `appKey` in the result. Dots always
// separate, so a key that itself contains a dot cannot be reached. The pointer refers into `root_`
// and lives no longer than it.
const json* Settings::Find(std::string_view key) const {
    const json* node = &root_;
    std::string_view rest = key;
    while (true) {
        const size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        if (!node->is_object()) {
            // With "ads.appKey" and `ads` set to 5, `part` starts at offset 4, so the name printed
            // is the first 3 characters, "ads".
            LogWarn("setting \"" + std::string(key) + "\": \"" +
                    std::string(key.substr(0, static_cast<size_t>(part.data() - key.data()) - 1)) +
                    "\" is " + node->type_name() + ", not a group of settings");
            return nullptr;
        }
        // An absent key is silent, as defaults are normal; only a path through a non-object warns.
        const auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        rest.remove_prefix(dot + 1);
    }
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const json* v = Find(key);
    if (!v) return std::string(fallback);
    if (!v->is_string()) {
        WarnType(key, "text", *v);
        return std::string(fallback);
    }
    return v->get<std::string>();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const json* v = Find(key);
    if (!v) return fallback;
    // The library stores non-negative whole numbers as unsigned and also calls them integers, so
    // each sign gets its own range test. 3000000000 fails the first and -5 passes the second,
    // while 5.0 is a float and is refused.
    const bool fits =
        (v->is_number_unsigned() && v->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)) ||
        (v->is_number_integer() && !v->is_number_unsigned() && v->get<int64_t>() >= INT_MIN &&
         v->get<int64_t>() <= INT_MAX);
    if (!fits) {
        WarnType(key, "a whole number", *v);
        return fallback;
    }
    return v->get<int>();
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    const json* v = Find(key);
    if (!v) return fallback;
    // Whole numbers pass too, so 5 reads as 5.0.
    if (!v->is_number()) {
        WarnType(key, "a number", *v);
        return fallback;
    }
    return v->get<double>();
}

// Both bounds are inclusive. The fallback of a missing key goes through the same test, so it
// should lie within them to stay quiet.
double Settings::GetDouble(std::string_view key, double fallback, double lo, double hi) const {
    const double v = GetDouble(key, fallback);
    if (v >= lo && v <= hi) return v;
    // Stream formatting prints 0.5 as "0.5", where std::to_string would give "0.500000".
    const auto text = [](double d) {
        std::ostringstream out;
        out << d;
        return out.str();
    };
    LogWarn("setting \"" + std::string(key) + "\" should be from " + text(lo) + " to " + text(hi) +
            " but is " + text(v) + "; using the default " + text(fallback));
    return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        WarnType(key, "true or false", *v);
        return fallback;
    }
    return v->get<bool>();
}

std::vector<std::string> MergeSettings(json& base, const json& over) {
    std::vector<std::string> added;
    // Without two objects there are no keys to pair, so `over` replaces everything and no path is
    // reported.
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return added;
    }
    Merge(base, over, "", added);
    return added;
}

SettingsLoad LoadSettings(const std::filesystem::path& defaults,
                          const std::optional<std::filesystem::path>& override) {
    SettingsLoad result;
    json root;
    if (result.error = ReadJsonFile(defaults, root); !result.ok()) return result;
    if (override) {
        json over;
        // An unreadable or malformed override fails the whole load instead of falling back to the
        // defaults alone; `settings` then stays empty.
        if (result.error = ReadJsonFile(*override, over); !result.ok()) return result;
        for (const std::string& key : MergeSettings(root, over))
            LogWarn("settings file " + override->string() + " sets \"" + key +
                    "\", which has no default; is it misspelt?");
    }
    result.settings = Settings(std::move(root));
    return result;
}

}  // namespace star
