/*
 * Keeps the outcomes of runs by place and by the values each run read, so that a later state
 * agreeing on those values can take the outcome without running again. Remember files a run under
 * its set of keys, and Recall tries each set known for the place against the state's values.
 * WriteRun and ReadRun turn a run into bytes and back.
 */
#include "game/explore/remembered_runs.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace star::game::explore {

namespace {

// The values `dense` holds for `keys`, as bytes.
std::string ValuesAt(const std::vector<uint32_t>& keys, const std::vector<int64_t>& dense) {
    ByteWriter w;
    // A key numbered past the end of the vector counts as absent, so a vector made before that key
    // was known still compares correctly.
    for (uint32_t key : keys) w.I(key < dense.size() ? dense[key] : kAbsent);
    return std::move(w.bytes);
}

}  // namespace

const Remembered* RememberedRuns::Recall(const std::string& place,
                                         const std::vector<int64_t>& dense,
                                         const KeyNames& names) const {
    auto it = places_.find(place);
    if (it == places_.end()) return nullptr;
    for (const ReadSet& set : it->second) {
        auto run = set.runs.find(ValuesAt(set.keys, dense));
        if (run == set.runs.end()) continue;
        // Equal reads are not enough: the run's rebuild writes must also leave this state's
        // progress and items as they are, otherwise the next set is tried.
        if (!RebuildsTo(run->second.rebuildWrites, dense, names)) continue;
        return &run->second;
    }
    return nullptr;
}

// Returns null when nothing was added: the total is at its limit, the place has no room for
// another key set, or a run with the same reads is already kept.
const Remembered* RememberedRuns::Remember(const std::string& place, Remembered run) {
    if (count_ >= kMaxRuns) return nullptr;  // memory for the states themselves
    // Sorted so that runs reading the same keys in another order share one set. Reads of key 5 as
    // 1 and key 2 as 7 give keys 2, 5 and the packed values 7, 1.
    std::sort(run.reads.begin(), run.reads.end());
    std::vector<uint32_t> keys;
    std::vector<int64_t> values;
    for (const auto& [key, value] : run.reads) {
        keys.push_back(key);
        if (key >= values.size()) values.resize(key + 1, kAbsent);
        values[key] = value;
    }
    std::vector<ReadSet>& sets = places_[place];
    auto set =
        std::find_if(sets.begin(), sets.end(), [&](const ReadSet& s) { return s.keys == keys; });
    if (set == sets.end()) {
        if (sets.size() >= kReadSetsAPlace) return nullptr;
        set = sets.insert(sets.end(), ReadSet{keys, {}});
    }
    auto [kept, added] = set->runs.try_emplace(ValuesAt(keys, values), std::move(run));
    if (!added) return nullptr;
    ++count_;
    return &kept->second;
}

// True when the writes change neither a progress key nor a key starting with "Item"; changes to
// other keys are let through. An absent value counts as 0, so writing 0 to a missing key is no
// change.
bool RebuildsTo(const KeyValues& writes, const std::vector<int64_t>& dense, const KeyNames& names) {
    bool bagWritten = false;
    for (const auto& [key, value] : writes) {
        int64_t was = key < dense.size() ? dense[key] : kAbsent;
        if (was == kAbsent) was = 0;
        if (was == value) continue;
        if (names.Progress(key)) return false;
        bagWritten = bagWritten || names.Name(key).starts_with("Item");
    }
    return !bagWritten;
}

// The order of fields here is the format, and ReadRun must take them in the same order.
void WriteRun(ByteWriter& w, const Remembered& run) {
    auto pairs = [&](const auto& list) {
        w.U(list.size());
        for (const auto& [id, value] : list) {
            w.U(id);
            w.I(value);
        }
    };
    pairs(run.reads);
    pairs(run.writes);
    pairs(run.rebuildWrites);
    w.Str(run.screen);
    w.Str(run.detail);
    w.I(run.room);
    w.U(run.view);
    w.U(static_cast<uint64_t>(run.times));
    w.U(run.findings.size());
    for (const std::string& line : run.findings) w.Str(line);
    w.U(run.actions.size());
    for (const Action& a : run.actions) WriteAction(w, a);
}

// Key numbers in the bytes are translated through `numbers`: with 4, 9 in it, a stored 1 becomes
// key 9 and a stored 2 throws.
Remembered ReadRun(ByteReader& r, const std::vector<uint32_t>& numbers) {
    Remembered run;
    auto pairs = [&](auto& list) {
        list.resize(r.U());
        for (auto& [id, value] : list) {
            const uint64_t key = r.U();
            if (key >= numbers.size()) throw std::runtime_error("unknown key");
            id = numbers[key];
            value = static_cast<std::remove_reference_t<decltype(value)>>(r.I());
        }
    };
    pairs(run.reads);
    pairs(run.writes);
    pairs(run.rebuildWrites);
    run.screen = r.Str();
    run.detail = r.Str();
    run.room = static_cast<int>(r.I());
    run.view = r.U();
    run.times = static_cast<int>(r.U());
    run.findings.resize(r.U());
    for (std::string& line : run.findings) line = r.Str();
    run.actions.resize(r.U());
    for (Action& a : run.actions) a = ReadAction(r);
    return run;
}

}  // namespace star::game::explore
