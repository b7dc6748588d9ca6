/*
 * Packs a map of stored values into bytes and back, writing each key as the number KeyNames gave
 * it on first sight. Packed bytes therefore mean something only with the numbering that made them.
 */
#include "game/explore/packed_state.h"

#include <stdexcept>

#include "game/explore/explorer.h"

namespace star::game::explore {

uint32_t KeyNames::Id(std::string_view name) {
    auto it = ids_.find(name);
    if (it != ids_.end()) return it->second;
    const auto id = static_cast<uint32_t>(names_.size());
    names_.emplace_back(name);
    progress_.push_back(ProgressKey(name) || (keepEntries && HalfEnteredKey(name)) ? 1 : 0);
    ids_.emplace(std::string(name), id);
    return id;
}

// Seven bits a byte, lowest first, the high bit marking that more follow: 300 becomes 0xAC 0x02.
void ByteWriter::U(uint64_t v) {
    while (v >= 0x80) {
        bytes.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    bytes.push_back(static_cast<char>(v));
}

void ByteWriter::Str(std::string_view s) {
    U(s.size());
    bytes.append(s);
}

uint64_t ByteReader::U() {
    uint64_t v = 0;
    // Ten bytes cover 64 bits; a tenth that still announces another is refused.
    for (int shift = 0; shift < 64; shift += 7) {
        if (at_ >= bytes_.size()) throw std::runtime_error("packed bytes end too soon");
        const auto b = static_cast<uint8_t>(bytes_[at_++]);
        v |= static_cast<uint64_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    throw std::runtime_error("packed number too long");
}

std::string ByteReader::Str() {
    const uint64_t n = U();
    // Compared with what is left, since adding a huge length to the position could wrap round and
    // pass.
    if (n > bytes_.size() - at_) throw std::runtime_error("packed bytes end too soon");
    std::string s(bytes_.substr(at_, n));
    at_ += n;
    return s;
}

std::string PackValues(const Values& values, KeyNames& names) {
    ByteWriter w;
    for (const auto& [key, value] : values) {
        w.U(names.Id(key));
        w.I(value);
    }
    return std::move(w.bytes);
}

Values UnpackValues(std::string_view packed, const KeyNames& names) {
    Values values;
    ByteReader r(packed);
    while (!r.Done()) {
        const auto id = static_cast<uint32_t>(r.U());
        const auto value = static_cast<int32_t>(r.I());
        // Packing followed the map's order, so each key belongs at the end and the hint spares a
        // search.
        values.emplace_hint(values.end(), names.Name(id), value);
    }
    return values;
}

}  // namespace star::game::explore
