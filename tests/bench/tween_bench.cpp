// Frame cost of the tween service: one Advance of 200 running tweens on 200 nodes, and of
// 20 looping sequences of 10 steps each (the ambient animations of a busy room).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "engine/tween.h"

namespace star {
namespace {

constexpr float kFrame = 1.f / 60;

void BM_Advance200Tweens(benchmark::State& state) {
    Engine engine;
    TweenService& tweens = engine.tweens();
    Node& room = engine.tree().Create("Room");
    for (int i = 0; i < 200; ++i) {
        Node& n = engine.tree().Create("Node" + std::to_string(i), &room);
        // A mix of properties; endless yoyo so every tween keeps running for the whole run.
        const float d = 0.5f + 0.01f * static_cast<float>(i);
        Tween t;
        switch (i % 4) {
            case 0:
                t = tweens.Move(&n, {100, -50, -12}, d);
                break;
            case 1:
                t = tweens.Rotate(&n, {0, 0, 350}, d);
                break;
            case 2:
                t = tweens.Scale(&n, {120, 120, 1}, d);
                break;
            default:
                t = tweens.Fade(&n, 0, d);
                break;
        }
        t.SetLoops(-1, LoopType::Yoyo).SetEase(i % 2 ? Ease::InOutSine : Ease::OutQuad);
    }
    tweens.Advance(kFrame);  // every tween started: the steady state of a frame
    for (auto _ : state) tweens.Advance(kFrame);
    state.counters["tweens"] = static_cast<double>(tweens.Count());
}
BENCHMARK(BM_Advance200Tweens);

void BM_Advance20Sequences(benchmark::State& state) {
    Engine engine;
    TweenService& tweens = engine.tweens();
    for (int i = 0; i < 20; ++i) {
        Node& owner = engine.tree().Create("Chameleon" + std::to_string(i));
        Sequence s = tweens.NewSequence(&owner).SetLoops(-1);
        for (int k = 0; k < 10; ++k)
            s.Append(tweens.Rotate(&owner, {0, 0, k % 2 ? 5.f : -5.f}, 0.2f));
        s.InsertCallback(1.f, [] {});
    }
    tweens.Advance(kFrame);
    for (auto _ : state) tweens.Advance(kFrame);
    state.counters["sequences"] = static_cast<double>(tweens.Count());
}
BENCHMARK(BM_Advance20Sequences);

}  // namespace
}  // namespace star
