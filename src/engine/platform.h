// platform.h — what the engine asks the device: its language and its directories.
//
// Index
//   LanguageFromLocale  locale tag ("ja_JP.UTF-8", "zh-Hant") → language name ("Japanese")
//   DetectLanguage      the device's language: SDL's preferred locales, else the environment
//   DeviceBaseDir       the running executable's directory as the device reports it
//   DevicePrefDir       the device's per-user writable directory for the game
//
// The device forms (SDL's locales and directories) live in backend/sdl_platform.cpp. Analytics,
// links, push and the ad networks are services above the engine (src/services/).
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace star {

// ---------------------------------------------------------------------------------------------
// Language

// Maps a locale tag to the language name the game compares with ("Japanese", "English",
// "Chinese", "Korean", "French", …). Accepts POSIX ("ja_JP.UTF-8@x") and BCP 47 ("zh-Hant-TW")
// forms; only the language subtag matters, so every Chinese variant is "Chinese". Tags that
// name no language ("C", "POSIX", "") and languages the table does not know give "English",
// the language of the game's non-Japanese texts.
std::string LanguageFromLocale(std::string_view tag);

// The device's language: the first of `preferred` (SDL's preferred locales, most wanted first)
// that names a known language; else the first known one of the environment's LANGUAGE (its
// entries in order), LC_ALL, LC_MESSAGES, LANG; else "English".
std::string DetectLanguage(std::span<const std::string> preferred);

// The same with SDL's preferred locales of this device.
std::string DetectLanguage();

// ---------------------------------------------------------------------------------------------
// Directories (paths.cpp builds its rules on these; none needs SDL_Init)

// The directory of the running executable, or empty when the device cannot tell.
std::filesystem::path DeviceBaseDir();
// The per-user writable directory for `org`/`app` (created), or empty when there is none.
std::filesystem::path DevicePrefDir(const char* org, const char* app);

}  // namespace star
