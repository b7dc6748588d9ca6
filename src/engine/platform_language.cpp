// The device language: locale tags mapped to the names the game compares with.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/platform.h"

namespace star {
namespace {

struct LanguageEntry {
    std::string_view code;  // ISO 639 language subtag, lower case
    std::string_view name;
};

// Codes past the two-letter ones are older or alternative codes some systems still report
// ("iw" for Hebrew, "in" for Indonesian, "no" for Norwegian, "fil"/"tl" for Filipino).
constexpr std::array kLanguages{
    LanguageEntry{"af", "Afrikaans"},  LanguageEntry{"ar", "Arabic"},
    LanguageEntry{"be", "Belarusian"}, LanguageEntry{"bg", "Bulgarian"},
    LanguageEntry{"bs", "Bosnian"},    LanguageEntry{"ca", "Catalan"},
    LanguageEntry{"cs", "Czech"},      LanguageEntry{"da", "Danish"},
    LanguageEntry{"de", "German"},     LanguageEntry{"el", "Greek"},
    LanguageEntry{"en", "English"},    LanguageEntry{"es", "Spanish"},
    LanguageEntry{"et", "Estonian"},   LanguageEntry{"eu", "Basque"},
    LanguageEntry{"fa", "Persian"},    LanguageEntry{"fi", "Finnish"},
    LanguageEntry{"fil", "Filipino"},  LanguageEntry{"fo", "Faroese"},
    LanguageEntry{"fr", "French"},     LanguageEntry{"he", "Hebrew"},
    LanguageEntry{"hi", "Hindi"},      LanguageEntry{"hr", "Croatian"},
    LanguageEntry{"hu", "Hungarian"},  LanguageEntry{"id", "Indonesian"},
    LanguageEntry{"in", "Indonesian"}, LanguageEntry{"is", "Icelandic"},
    LanguageEntry{"it", "Italian"},    LanguageEntry{"iw", "Hebrew"},
    LanguageEntry{"ja", "Japanese"},   LanguageEntry{"ko", "Korean"},
    LanguageEntry{"lt", "Lithuanian"}, LanguageEntry{"lv", "Latvian"},
    LanguageEntry{"ms", "Malay"},      LanguageEntry{"nb", "Norwegian"},
    LanguageEntry{"nl", "Dutch"},      LanguageEntry{"nn", "Norwegian"},
    LanguageEntry{"no", "Norwegian"},  LanguageEntry{"pl", "Polish"},
    LanguageEntry{"pt", "Portuguese"}, LanguageEntry{"ro", "Romanian"},
    LanguageEntry{"ru", "Russian"},    LanguageEntry{"sk", "Slovak"},
    LanguageEntry{"sl", "Slovenian"},  LanguageEntry{"sr", "Serbian"},
    LanguageEntry{"sv", "Swedish"},    LanguageEntry{"th", "Thai"},
    LanguageEntry{"tl", "Filipino"},   LanguageEntry{"tr", "Turkish"},
    LanguageEntry{"uk", "Ukrainian"},  LanguageEntry{"vi", "Vietnamese"},
    LanguageEntry{"zh", "Chinese"},
};

// "ja_JP.UTF-8@euro" → "ja"; "zh-Hant-TW" → "zh"; "C" → "c".
std::string LanguageSubtag(std::string_view tag) {
    const size_t end = tag.find_first_of("_-.@");
    std::string code(tag.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return code;
}

// The language of a tag, or "" when it names none we know ("C" and "POSIX" name none).
std::string_view KnownLanguage(std::string_view tag) {
    const std::string code = LanguageSubtag(tag);
    const auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                                 [&](const LanguageEntry& e) { return e.code == code; });
    return it == kLanguages.end() ? std::string_view{} : it->name;
}

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view{};
}

}  // namespace

std::string LanguageFromLocale(std::string_view tag) {
    const std::string_view name = KnownLanguage(tag);
    return std::string(name.empty() ? "English" : name);
}

std::string DetectLanguage(std::span<const std::string> preferred) {
    for (const std::string& tag : preferred)
        if (auto name = KnownLanguage(tag); !name.empty()) return std::string(name);

    // LANGUAGE is a colon-separated list of fallbacks, best first.
    std::string_view list = Env("LANGUAGE");
    while (!list.empty()) {
        const size_t colon = list.find(':');
        if (auto name = KnownLanguage(list.substr(0, colon)); !name.empty())
            return std::string(name);
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto name = KnownLanguage(Env(var)); !name.empty()) return std::string(name);
    return "English";
}

}  // namespace star
