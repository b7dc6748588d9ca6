// paths.h — where the game finds its assets and settings, and where it keeps its data.
//
// Index
//   IsSafeResourcePath  a resource name stays inside the roots (no absolute path, no "..")
//   AssetRoots          the ordered directories searched for a resource
//   FindAssetRoots      --assets alone, else beside the executable, installed, source tree
//   AssetRootsBeside    the same search for a given executable directory and source tree
//   FindConfigFile      settings.json beside the executable, installed, or in the source tree
//   ExecutableDir       the directory of the running executable
//   DefaultDataDir      the per-user writable directory (the device's, else XDG)
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace star {

// Resource names come from templates: only relative paths without ".." segments are allowed.
bool IsSafeResourcePath(std::string_view relative);

// Directories searched for a resource, first match wins.
struct AssetRoots {
    std::vector<std::filesystem::path> dirs;

    // The first existing file or directory `relative` names under the roots, or nullopt. A
    // name that would escape the roots is refused with a warning.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
};

// `override` alone when given; else, those that exist of: <exe dir>/assets (the build writes
// generated sounds there), the installed <exe dir>/../share/games/starisle/assets, and the
// source tree's assets (left out of packaged builds).
AssetRoots FindAssetRoots(std::string_view argv0,
                          const std::optional<std::filesystem::path>& override = std::nullopt);

// The search of FindAssetRoots without the override. `exeDir` may be empty (unknown).
AssetRoots AssetRootsBeside(const std::filesystem::path& exeDir,
                            const std::filesystem::path& sourceAssets);

// The first existing of <exe dir>/config/settings.json,
// <exe dir>/../share/games/starisle/config/settings.json and the source tree's
// config/settings.json.
std::optional<std::filesystem::path> FindConfigFile(std::string_view argv0);
std::optional<std::filesystem::path> FindConfigFileBeside(
    const std::filesystem::path& exeDir, const std::filesystem::path& sourceConfig);

// The device's base directory (DeviceBaseDir); else the directory of argv0 when it names a path;
// else empty.
std::filesystem::path ExecutableDir(std::string_view argv0);

// DevicePrefDir("StarIsle", "StarIsle") (SDL's pref path); else $XDG_DATA_HOME/starisle or
// ~/.local/share/starisle (created). Empty when none can be found.
std::filesystem::path DefaultDataDir();

}  // namespace star
