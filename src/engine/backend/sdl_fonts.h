// sdl_fonts.h — the game's font: found through fontconfig, opened with SDL_ttf per pixel size
// (engine-internal).
//
// Index
//   FontFiles    the regular face and, when installed, a real bold face
//   FindFonts    asks fontconfig for a face that covers Japanese
//   FontLibrary  keeps SDL_ttf initialised while alive and one TTF_Font per face (regular,
//                bold), set to the size each use asks for; the fontconfig lookup runs beside
//                start-up and is waited for at the first text
//
// One face resized rather than one opened per size: an opened face of a Japanese font holds
// about half a megabyte, and animated text asks for many sizes.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <utility>

namespace star::sdl {

// Font files to use. `bold` is the family's own bold face, else the bold face of another
// Japanese family (Noto Sans CJK JP); empty when none is installed (bold is then drawn by
// SDL_ttf's emboldening).
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    long regularIndex = 0, boldIndex = 0;  // face index inside a collection (.ttc)
    std::string family;
};

// IPAexGothic, else Noto Sans CJK JP, else any face whose language set includes Japanese.
// nullopt when none is installed.
std::optional<FontFiles> FindFonts();

class FontLibrary {
  public:
    FontLibrary();  // starts looking the font up on a thread of its own (fontconfig is slow)
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixels` em size (clamped to 1..512), or nullptr when no font could be opened.
    // It stays at that size until the next Get: measure and draw with it before asking again.
    TTF_Font* Get(int pixels, bool bold);
    bool available() { return Files().has_value(); }

  private:
    struct Face {
        TTF_Font* font = nullptr;
        int pixels = 0;  // the size it is set to
    };
    // The lookup's answer, waited for on first use; logs when there is no font.
    const std::optional<FontFiles>& Files();

    bool ttfReady_ = false;
    std::future<std::optional<FontFiles>> finding_;
    std::optional<FontFiles> files_;
    Face faces_[2];  // regular, bold
    bool loggedOpenFailure_ = false;
};

}  // namespace star::sdl
