// web_fonts.cpp — the browser form of FindFonts(): the page ships its own font (there is no
// fontconfig), made from IPAexGothic by tools/web/subset_font.py.
#include <filesystem>
#include <system_error>

#include "engine/backend/sdl_fonts.h"
#include "engine/log.h"

namespace star::sdl {

// Where the page's files put it (tools/web.sh).
constexpr const char* kWebFont = "/fonts/StarIsleGothic.ttf";

std::optional<FontFiles> FindFonts() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(kWebFont, ec)) {
        LogError(std::string("text cannot be drawn: the page has no font at ") + kWebFont +
                 " (build it with tools/web.sh)");
        return std::nullopt;
    }
    FontFiles files;
    files.regular = kWebFont;
    files.family = "StarIsle Gothic";
    return files;
}

}  // namespace star::sdl
