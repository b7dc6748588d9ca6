// explore_prefs.h — the store while exploring: in memory, its keys can be listed, and while
// tracking it notes what a run read before writing it and what it wrote (a run that reads the
// same values does the same again, so its outcome can be remembered).
//
// Index
//   ExplorePrefs  Prefs over a map of values; Track, Replaced, and what a run read and wrote
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/prefs.h"
#include "game/explore/packed_state.h"

namespace star::game::explore {

class ExplorePrefs final : public Prefs {
  public:
    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        auto it = values.find(key);
        Read(key, it);
        return it == values.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, int32_t value) override {
        if (tracking) writes.insert_or_assign(std::string(key), value);
        values.insert_or_assign(std::string(key), value);
    }
    bool Has(std::string_view key) const override {
        auto it = values.find(key);
        Read(key, it);
        return it != values.end();
    }
    void DeleteAll() override {
        broken = true;
        values.clear();
    }
    void Commit() override {}
    void Checkpoint() override {}
    void CheckpointCommitted() override {}

    void Track() {
        tracking = true;
        broken = false;
        restores = 0;
        reads.clear();
        writes.clear();
    }
    // The store was written whole (a state rebuilt): what was noted before no longer holds.
    void Replaced() {
        if (tracking && restores++ > 0) broken = true;
    }

    Values values;
    bool tracking = false;
    bool broken = false;  // the run cannot be remembered
    int restores = 0;
    mutable std::map<std::string, int64_t, std::less<>> reads;  // kAbsent: not there
    std::map<std::string, int32_t, std::less<>> writes;

  private:
    void Read(std::string_view key, Values::const_iterator it) const {
        if (!tracking || writes.contains(key) || reads.contains(key)) return;
        reads.emplace(std::string(key), it == values.end() ? kAbsent : it->second);
    }
};

}  // namespace star::game::explore
