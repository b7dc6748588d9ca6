// prefs_values.h — the in-memory table the preference backends serve reads from.
//
// Index
//   PrefKeyHash  hash that lets a string_view look up a std::string key without a copy
//   PrefKeyMap   UTF-8 key → T map with such lookups
//   PrefValues   the values of a store; Set tells whether anything changed
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace star {

// Hashes std::string and std::string_view alike.
struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

// Key → T map; find() takes a string_view.
template <class T>
using PrefKeyMap = std::unordered_map<std::string, T, PrefKeyHash, std::equal_to<>>;

// The values a store holds. Set reports no change for the stored value, so backends can skip
// writes that would change nothing.
class PrefValues {
  public:
    std::optional<int32_t> Find(std::string_view key) const {
        const auto it = map_.find(key);
        if (it == map_.end()) return std::nullopt;
        return it->second;
    }

    // False when `key` already held `value`.
    bool Set(std::string_view key, int32_t value) {
        const auto it = map_.find(key);
        if (it == map_.end()) {
            map_.emplace(std::string(key), value);
            return true;
        }
        if (it->second == value) return false;
        it->second = value;
        return true;
    }

    void Clear() { map_.clear(); }
    const PrefKeyMap<int32_t>& entries() const { return map_; }

  private:
    PrefKeyMap<int32_t> map_;
};

}  // namespace star
