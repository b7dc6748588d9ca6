// sdl_platform.cpp — the SDL forms of platform.h: DetectLanguage(), MakeDeviceLinks(),
// DeviceBaseDir() and DevicePrefDir().
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"

namespace star {
namespace {

struct SdlFree {
    void operator()(void* p) const { SDL_free(p); }
};

// The device's preferred locales as tags ("ja_JP", "en"), most wanted first.
std::vector<std::string> PreferredLocales() {
    std::vector<std::string> tags;
    std::unique_ptr<SDL_Locale, SdlFree> list(SDL_GetPreferredLocales());
    if (!list) return tags;
    for (const SDL_Locale* l = list.get(); l->language; ++l) {
        std::string tag = l->language;
        if (l->country) tag += std::string("_") + l->country;
        tags.push_back(std::move(tag));
    }
    return tags;
}

#if defined(__linux__) && !defined(__ANDROID__)
// Whether an executable of this name lies in a directory of PATH.
bool OnPath(const char* tool) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest = path;
    while (true) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty()) {
            const std::string file = std::string(dir) + "/" + tool;
            if (access(file.c_str(), X_OK) == 0) return true;
        }
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}
#endif

// Opens addresses in the system browser or store.
class DeviceLinks final : public Links {
  protected:
    bool Launch(const std::string& url) override {
#if defined(__linux__) && !defined(__ANDROID__)
        // SDL hands the address to xdg-open in a child process and reports success whether or
        // not that program exists.
        if (!OnPath("xdg-open")) {
            LogWarn("cannot open link " + url +
                    ": this system has no xdg-open to open it with (Debian: apt-get install "
                    "xdg-utils)");
            return false;
        }
#endif
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        LogWarn("could not open link " + url + ": " + SDL_GetError());
        return false;
    }
};

}  // namespace

std::string DetectLanguage() {
    const std::vector<std::string> preferred = PreferredLocales();
    return DetectLanguage(preferred);
}

std::unique_ptr<Links> MakeDeviceLinks() {
    return std::make_unique<DeviceLinks>();
}

std::filesystem::path DeviceBaseDir() {
    std::unique_ptr<char, SdlFree> base(SDL_GetBasePath());
    if (!base) return {};
    return std::filesystem::path(base.get());
}

std::filesystem::path DevicePrefDir(const char* org, const char* app) {
    std::unique_ptr<char, SdlFree> pref(SDL_GetPrefPath(org, app));
    if (!pref) return {};
    return std::filesystem::path(pref.get());
}

}  // namespace star
