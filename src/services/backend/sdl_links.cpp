// sdl_links.cpp — the SDL form of links.h: MakeDeviceLinks().
#include <SDL.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "services/links.h"

namespace star {
namespace {

#ifdef __EMSCRIPTEN__
// A new tab that cannot reach back into the game's page (SDL's window.open leaves the new page
// `window.opener`): 0 when the browser blocked it.
EM_JS(int, OpenTab, (const char* url), {
    const tab = window.open('', '_blank');
    if (!tab) return 0;
    tab.opener = null;
    tab.location.href = UTF8ToString(url);
    return 1;
});
#endif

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
#ifdef __EMSCRIPTEN__
        if (OpenTab(url.c_str())) return true;
        LogWarn("could not open link " + url + ": the browser blocked the new tab");
        return false;
#else
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        LogWarn("could not open link " + url + ": " + SDL_GetError());
        return false;
#endif
    }
};

}  // namespace

std::unique_ptr<Links> MakeDeviceLinks() {
    return std::make_unique<DeviceLinks>();
}

}  // namespace star
