// settings.h — the game's deployment settings (ad ids, push id, link addresses, ad timing).
//
// Index
//   Settings        a JSON tree read with typed getters by dotted path ("ads.appKey")
//   SettingsLoad    the outcome of loading: the settings, or an error naming the file
//   LoadSettings    config/settings.json (every default) with an optional override merged over
//   MergeSettings   the deep merge used for the override
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace star {

// Read-only settings. A missing key gives the caller's default; a key whose value has the
// wrong type logs a warning naming the key and gives the default too.
class Settings {
  public:
    Settings() : root_(nlohmann::json::object()) {}
    explicit Settings(nlohmann::json root);

    std::string GetString(std::string_view key, std::string_view fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    double GetDouble(std::string_view key, double fallback) const;
    // A number that must lie in [lo, hi] (a timing, say): outside it, a warning and the default.
    double GetDouble(std::string_view key, double fallback, double lo, double hi) const;
    bool GetBool(std::string_view key, bool fallback) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    const nlohmann::json& tree() const { return root_; }

  private:
    // The value at a dotted path, or nullptr. Warns when the path runs through a non-object.
    const nlohmann::json* Find(std::string_view key) const;

    nlohmann::json root_;
};

// Loading either gives settings or an error ready to print ("<file>: parse error at line 3,
// column 5: …"). The app prints the error and exits with status 2.
struct SettingsLoad {
    Settings settings;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads `defaults` and, when given, merges `override` over it. Keys of the override that the
// defaults do not have are kept but logged, since they are most likely misspelt.
SettingsLoad LoadSettings(const std::filesystem::path& defaults,
                          const std::optional<std::filesystem::path>& override = std::nullopt);

// Merges `over` into `base`: objects merge key by key, at any depth; any other value of
// `over` replaces the one in `base`. Returns the dotted paths of keys `base` did not have.
std::vector<std::string> MergeSettings(nlohmann::json& base, const nlohmann::json& over);

}  // namespace star
