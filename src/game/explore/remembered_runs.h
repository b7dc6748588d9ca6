// remembered_runs.h — runs the explorer played, kept so that an equal run need not be played
// again. A run from a rebuilt state reads some stored values and writes others; another state in
// the same place (room, close-up, what can be tapped) holding the same values for every key read
// runs the same frames to the same end, so its outcome is its own values with the same writes.
//
// Index
//   Remembered      a run: what it read and wrote from the rebuild on, where it ended
//   RememberedRuns  runs by place, then by the keys they read, then by the values read
//   RebuildsTo      whether a rebuild's writes leave a state as it was
//   WriteRun        a run as bytes for the explorer (keys by number); ReadRun back
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/explore/explore_action.h"
#include "game/explore/packed_state.h"

namespace star::game::explore {

using KeyValues = std::vector<std::pair<uint32_t, int32_t>>;

struct Remembered {
    std::vector<std::pair<uint32_t, int64_t>> reads;  // kAbsent: read, not there
    KeyValues writes;                                 // every write from the rebuild on
    KeyValues rebuildWrites;                          // by the rebuild alone
    std::string screen, detail;
    int room = 0;
    size_t view = 0;
    int times = 1;                      // taps the tap took before anything changed
    std::vector<std::string> findings;  // lines the run logged (past the rebuild)
    std::vector<Action> actions;        // a state's actions, for a run that only rebuilt
};

class RememberedRuns {
  public:
    static constexpr size_t kReadSetsAPlace = 64;  // a place's ways through its scripts
    static constexpr size_t kMaxRuns = 3'000'000;  // about a gigabyte

    // The run of `place` that read what the state of values `dense` (by key number) holds,
    // and whose rebuild gives that state back, as the state the run was made in did.
    const Remembered* Recall(const std::string& place, const std::vector<int64_t>& dense,
                             const KeyNames& names) const;
    // Keeps `run`; the run kept, or nullptr when it was known or there is no room for it.
    const Remembered* Remember(const std::string& place, Remembered run);
    size_t size() const { return count_; }

  private:
    // The runs of a place that read the same keys, by the values read.
    struct ReadSet {
        std::vector<uint32_t> keys;
        std::unordered_map<std::string, Remembered> runs;
    };
    std::unordered_map<std::string, std::vector<ReadSet>> places_;
    size_t count_ = 0;
};

// Whether a rebuild that wrote `writes` over the values `dense` leaves the state as it was: no
// progress key and no bag slot takes another value (a missing key reads as 0).
bool RebuildsTo(const KeyValues& writes, const std::vector<int64_t>& dense, const KeyNames& names);

void WriteRun(ByteWriter& w, const Remembered& run);
// `numbers`: the explorer's number of each key by the worker's number.
Remembered ReadRun(ByteReader& r, const std::vector<uint32_t>& numbers);

}  // namespace star::game::explore
