// web_fonts.cpp — the browser form of FindFonts(): the page ships its own fonts (there is no
// fontconfig), made by tools/web/subset_font.py from IPAexGothic and, for bold, from Noto Sans
// CJK JP Bold, the pair the desktop uses.
#include <filesystem>
#include <system_error>

#include "engine/backend/sdl_fonts.h"
#include "engine/log.h"

namespace star::sdl {

// Where the page's files put it (tools/web.sh).
constexpr const char* kWebFont = "/fonts/StarIsleGothic.ttf";
constexpr const char* kWebBoldFont = "/fonts/StarIsleGothic-Bold.otf";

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
    if (std::filesystem::is_regular_file(kWebBoldFont, ec))
        files.bold = kWebBoldFont;
    else
        LogWarn(std::string("bold text is drawn thickened (wider than the art allows): the page "
                            "has no bold font at ") +
                kWebBoldFont + " (build it with tools/web.sh)");
    return files;
}

}  // namespace star::sdl
