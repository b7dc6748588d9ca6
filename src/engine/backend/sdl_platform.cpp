// sdl_platform.cpp — the SDL forms of platform.h: DetectLanguage(), DeviceBaseDir() and
// DevicePrefDir().
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace star {
namespace {

// SDL allocates these results itself, so they must go back through SDL_free, not delete or free().
struct SdlFree {
    void operator()(void* p) const { SDL_free(p); }
};

// The device's preferred locales as tags ("ja_JP", "en"), most wanted first.
std::vector<std::string> PreferredLocales() {
    std::vector<std::string> tags;
    std::unique_ptr<SDL_Locale, SdlFree> list(SDL_GetPreferredLocales());
    if (!list) return tags;
    // The array ends at an entry whose language is null. The strings belong to the one block freed
    // with the list, so each is copied into a tag before returning.
    for (const SDL_Locale* l = list.get(); l->language; ++l) {
        std::string tag = l->language;
        // The country may be null: "ja" with "JP" gives "ja_JP", "en" without one stays "en".
        if (l->country) tag += std::string("_") + l->country;
        tags.push_back(std::move(tag));
    }
    return tags;
}

}  // namespace

std::string DetectLanguage() {
    const std::vector<std::string> preferred = PreferredLocales();
    // The vector argument selects the overload that takes the list, so this does not call itself.
    return DetectLanguage(preferred);
}

std::filesystem::path DeviceBaseDir() {
    std::unique_ptr<char, SdlFree> base(SDL_GetBasePath());
    // A path must not be built from a null pointer, so failure gives an empty path.
    if (!base) return {};
    return std::filesystem::path(base.get());
}

std::filesystem::path DevicePrefDir(const char* org, const char* app) {
    std::unique_ptr<char, SdlFree> pref(SDL_GetPrefPath(org, app));
    if (!pref) return {};
    return std::filesystem::path(pref.get());
}

}  // namespace star
