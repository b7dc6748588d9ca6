// packed_state.h — the explorer's states kept small. A whole island is millions of states; each
// keeps its stored values, so keys are numbers and values a few bytes each.
//
// Index
//   Values       stored values by key, as the store holds them; kAbsent for a missing one
//   KeyNames     stored keys by number, fixed for a run (workers are forks and share them)
//   ByteWriter   varints and strings into bytes (packed values, worker reports)
//   ByteReader   the same back; throws on bytes that end too soon
//   PackValues   values into bytes, in key order; UnpackValues back
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace star::game::explore {

using Values = std::map<std::string, int32_t, std::less<>>;

// A value read that was not there (kept apart from every stored value).
inline constexpr int64_t kAbsent = INT64_MIN;

class KeyNames {
  public:
    uint32_t Id(std::string_view name);
    const std::string& Name(uint32_t id) const { return names_[id]; }
    // Whether the key is progress (ProgressKey), looked up once a key.
    bool Progress(uint32_t id) const { return progress_[id] != 0; }
    size_t size() const { return names_.size(); }
    bool keepEntries = false;  // half-entered puzzles' keys are progress (set before any Id)

  private:
    std::vector<std::string> names_;
    std::vector<char> progress_;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids_;
};

class ByteWriter {
  public:
    void U(uint64_t v);
    void I(int64_t v) { U((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void Str(std::string_view s);
    std::string bytes;
};

class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    uint64_t U();
    int64_t I() {
        const uint64_t z = U();
        return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    }
    std::string Str();
    bool Done() const { return at_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    size_t at_ = 0;
};

std::string PackValues(const Values& values, KeyNames& names);
Values UnpackValues(std::string_view packed, const KeyNames& names);

}  // namespace star::game::explore
