// prefs_memory.cpp — the store without a file: tests and headless runs without a data directory.
#include "engine/prefs.h"
#include "engine/prefs_values.h"

namespace star {
namespace {

// Values in memory; committing and checkpointing have nothing to do.
class MemoryPrefs final : public Prefs {
  public:
    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        return values_.Find(key).value_or(fallback);
    }
    void SetInt(std::string_view key, int32_t value) override { values_.Set(key, value); }
    bool Has(std::string_view key) const override { return values_.Find(key).has_value(); }
    void DeleteAll() override { values_.Clear(); }
    void Commit() override {}
    void Checkpoint() override {}
    void CheckpointCommitted() override {}

  private:
    PrefValues values_;
};

}  // namespace

std::unique_ptr<Prefs> MakeMemoryPrefs() {
    return std::make_unique<MemoryPrefs>();
}

}  // namespace star
