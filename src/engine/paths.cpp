// Asset roots, the settings file and the data directory.
#include "engine/paths.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/platform.h"

namespace star {
namespace fs = std::filesystem;
namespace {

// The error_code overload reports an unreadable path as false instead of throwing.
bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// The same directory reached twice (an executable run from the source tree) is searched once.
void AddIfDir(std::vector<fs::path>& dirs, const fs::path& dir) {
    if (!IsDir(dir)) return;
    std::error_code ec;
    // Resolves links and dots, so two spellings of one directory compare equal in the search
    // below. If that fails, only the text of the path is tidied.
    fs::path canonical = fs::weakly_canonical(dir, ec);
    if (ec) canonical = dir.lexically_normal();
    if (std::find(dirs.begin(), dirs.end(), canonical) == dirs.end()) dirs.push_back(canonical);
}

// The installed data directory, reached from the executable's directory (games/ ->
// share/games/starisle/).
fs::path InstalledData(const fs::path& exeDir) {
    return exeDir / STARISLE_INSTALLED_DATA;
}

}  // namespace

bool IsSafeResourcePath(std::string_view relative) {
    // A leading separator would make the path absolute, and joining it to an asset folder would
    // discard the folder.
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
    // System calls end a name at the first NUL, so the name opened would differ from the one
    // checked here.
    if (relative.find('\0') != std::string_view::npos) return false;
    // A root name is a drive such as C: on Windows, which can also replace the folder on joining.
    if (fs::path(relative).has_root_name()) return false;
    // Split on both separators: a backslash is one on some platforms.
    size_t start = 0;
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find_first_of("/\\", start), relative.size());
        // Only a whole component counts: "a/../b" is refused at its second part, while "a..b"
        // passes. After the last part `start` becomes size + 1, which ends the loop.
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> AssetRoots::Resolve(std::string_view relative) const {
    if (!IsSafeResourcePath(relative)) {
        LogWarn("refused resource path \"" + Printable(relative) +
                "\": it must stay inside the asset folders");
        return std::nullopt;
    }
    // The first folder holding the file wins, so the order of `dirs` is the order of precedence.
    for (const fs::path& dir : dirs) {
        fs::path candidate = dir / fs::path(relative);
        // A FIFO or a device in the asset folders would hang or flood whatever reads it.
        if (const auto why = IsDir(candidate) ? std::nullopt : NotARegularFile(candidate)) {
            // A refused candidate does not end the search; a later folder may still supply the
            // asset.
            LogWarn("asset " + Printable(candidate.string()) + " " + *why + "; skipped");
            continue;
        }
        // NotARegularFile also returns nullopt for a missing path, so existence needs its own
        // check. Directories are returned as well.
        if (Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

AssetRoots AssetRootsBeside(const fs::path& exeDir, const fs::path& sourceAssets) {
    AssetRoots roots;
    // With an empty `exeDir` the joins would give relative paths, looked up in the working
    // directory.
    if (!exeDir.empty()) {
        AddIfDir(roots.dirs, exeDir / "assets");
        AddIfDir(roots.dirs, InstalledData(exeDir) / "assets");
    }
    if (!sourceAssets.empty()) AddIfDir(roots.dirs, sourceAssets);
    return roots;
}

AssetRoots FindAssetRoots(std::string_view argv0, const std::optional<fs::path>& override) {
    // An override replaces the whole search and is taken as given, without checking that the
    // directory exists.
    if (override) return AssetRoots{{*override}};
    return AssetRootsBeside(ExecutableDir(argv0), STARISLE_SOURCE_ASSETS);
}

std::optional<fs::path> FindConfigFileBeside(const fs::path& exeDir, const fs::path& sourceConfig) {
    std::vector<fs::path> candidates;
    if (!exeDir.empty()) {
        candidates.push_back(exeDir / "config" / "settings.json");
        candidates.push_back(InstalledData(exeDir) / "config" / "settings.json");
    }
    if (!sourceConfig.empty()) candidates.push_back(sourceConfig / "settings.json");
    // Candidates run from beside the executable, through the installed data, to the source tree;
    // the first regular file is used and settings are not merged.
    for (const fs::path& file : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file.lexically_normal();
    }
    return std::nullopt;
}

std::optional<fs::path> FindConfigFile(std::string_view argv0) {
    return FindConfigFileBeside(ExecutableDir(argv0), STARISLE_SOURCE_CONFIG);
}

fs::path ExecutableDir(std::string_view argv0) {
    // A base directory reported by the platform takes precedence over argv0.
    if (fs::path base = DeviceBaseDir(); !base.empty()) return base;
    // A bare name was found through PATH: its directory is not known from argv0.
    if (argv0.find('/') == std::string_view::npos) return {};
    std::error_code ec;
    // Makes the path absolute and follows links, so a link to the executable leads to the
    // directory of the real file.
    fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    if (ec) return {};
    return exe.parent_path();
}

fs::path DefaultDataDir() {
    if (fs::path pref = DevicePrefDir("StarIsle", "StarIsle"); !pref.empty()) return pref;
    fs::path dir;
    // A variable set to an empty string counts as unset; otherwise the result would be a relative
    // path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        dir = fs::path(xdg) / "starisle";
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = fs::path(home) / ".local" / "share" / "starisle";
    else
        return {};
    // Creates the directory as a side effect. Callers get an empty path when there is no usable
    // one, so they must check before joining file names to it.
    if (std::string error; !MakePrivateDir(dir, error)) {
        LogWarn("cannot use data directory " + dir.string() + ": " + error);
        return {};
    }
    return dir;
}

}  // namespace star
