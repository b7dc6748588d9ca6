// sdl_platform.h — SDL's directories, for paths.cpp (engine-internal).
//
// Index
//   SdlBasePath  the directory of the running executable, or empty when SDL cannot tell
//   SdlPrefPath  SDL's per-user writable directory for the game (created), or empty
//
// sdl_platform.cpp also holds the SDL forms of platform.h: DetectLanguage() and
// MakeDeviceLinks(). None of these needs SDL_Init.
#pragma once

#include <filesystem>

namespace star::sdl {

std::filesystem::path SdlBasePath();
std::filesystem::path SdlPrefPath(const char* org, const char* app);

}  // namespace star::sdl
