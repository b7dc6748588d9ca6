// Cost of the preference store on the frame: a script's write, and the end-of-frame commit on
// a file on this machine's disk. Goals: a write under 2 µs, a frame commit under 100 µs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs.h"

namespace star {
namespace {

namespace fs = std::filesystem;

// A store in a fresh directory under the temp dir (TMPDIR to choose the disk).
class BenchStore {
  public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "starisle-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        prefs = OpenFilePrefs(dir_);
    }
    ~BenchStore() {
        prefs.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::unique_ptr<Prefs> prefs;

  private:
    fs::path dir_;
};

// Keys a room script writes: a handful of puzzle and item flags.
std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Room3_Puzzle" + std::to_string(i));
    return keys;
}

// One SetInt of a changed value (recorded in memory and in the frame's pending writes).
void BM_SetInt(benchmark::State& state) {
    BenchStore store;
    const auto keys = Keys(16);
    int32_t value = 0;
    size_t i = 0;
    for (auto _ : state) {
        store.prefs->SetInt(keys[i], ++value);
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    BenchStore store;
    const auto keys = Keys(16);
    for (const auto& key : keys) store.prefs->SetInt(key, 1);
    store.prefs->Commit();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.prefs->GetInt(keys[i]));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_GetInt);

// One frame: a handful of writes and the end-of-frame commit (one transaction).
void BM_FrameCommit(benchmark::State& state) {
    BenchStore store;
    const auto keys = Keys(static_cast<int>(state.range(0)));
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& key : keys) store.prefs->SetInt(key, value);
        store.prefs->Commit();
    }
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Most frames write nothing.
void BM_EmptyFrameCommit(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) store.prefs->Commit();
}
BENCHMARK(BM_EmptyFrameCommit);

// Going to the background: a frame's writes made durable (log copied and synced).
void BM_Checkpoint(benchmark::State& state) {
    BenchStore store;
    const auto keys = Keys(5);
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& key : keys) store.prefs->SetInt(key, value);
        store.prefs->Checkpoint();
    }
}
BENCHMARK(BM_Checkpoint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace star
