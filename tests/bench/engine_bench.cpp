// Engine costs: building a template, one frame of a busy screen.
#include <benchmark/benchmark.h>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "engine/tween.h"

namespace star {
namespace {

// A room-sized template: 300 nodes, 30 of them buttons with hit areas.
TemplateNode MakeTemplate(int nodes) {
    TemplateNode root;
    root.name = "Room";
    for (int i = 1; i < nodes; ++i) {
        TemplateNode* parent = &root;
        // Every tenth node starting with Node1 hangs on the root, and the nine after it go under
        // the newest of those: Node2 to Node10 under Node1, Node11 on the root again. The pointer
        // is looked up afresh each time because push_back may move the children.
        if (i % 10 != 1 && !root.children.empty()) parent = &root.children.back();
        TemplateNode n;
        n.name = "Node" + std::to_string(i);
        n.pos = {static_cast<float>(i % 700) - 350, static_cast<float>(i % 900) - 450, 0};
        n.size = Vec2{40, 40};
        // Node10, Node20 and so on close their group of ten, so buttons are leaves.
        if (i % 10 == 0) {
            n.button = true;
            n.hit.kind = TemplateHit::Kind::Rect;
        }
        n.active = i % 7 != 0;
        parent->children.push_back(std::move(n));
    }
    return root;
}

void BM_InstantiateTemplate300(benchmark::State& state) {
    Engine engine;
    // Built once outside the loop, so only instantiation is timed.
    const TemplateNode tmpl = MakeTemplate(300);
    for (auto _ : state) {
        Node* root = engine.templates().Instantiate(tmpl, nullptr, "Room(Clone)");
        benchmark::DoNotOptimize(root);
        // Teardown runs with the clock stopped. Without it each pass would leave another 300 nodes
        // in the tree.
        state.PauseTiming();
        root->Destroy();
        engine.tree().FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTemplate300)->Unit(benchmark::kMicrosecond);

// Something that runs every frame, like the ambient animations.
class Ticker : public Component {
  public:
    float phase = 0;
    void Update() override { phase += engine().deltaTime(); }
};

void BM_FrameOf1000NodesAnd200Tweens(benchmark::State& state) {
    Engine engine;
    Node& screen = engine.tree().Create("Screen");
    std::vector<Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        // Two levels: the first 100 nodes sit on the screen and each gets nine children from the
        // rest. Node 250 goes under nodes[50], which already exists.
        Node* parent = i < 100 ? &screen : nodes[i % 100];
        Node& n = engine.tree().Create("N" + std::to_string(i), parent);
        n.SetSize(Vec2{20, 20});
        if (i % 20 == 0) n.Add<Ticker>();
        nodes.push_back(&n);
    }
    for (int i = 0; i < 200; ++i) {
        // The step of 5 picks 200 different nodes, up to index 995; odd i moves a node and even i
        // fades one.
        Node* n = nodes[i * 5];
        if (i % 2)
            engine.tweens().Move(n->ref(), {100, 100, 0}, 2.0f).SetLoops(-1, LoopType::Yoyo);
        else
            engine.tweens().Fade(n->ref(), 0.2f, 1.5f).SetLoops(-1, LoopType::Yoyo);
    }
    // One frame outside the timing, so work done only on the first frame is not counted.
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.counters["tweens"] = static_cast<double>(engine.tweens().Count());
}
BENCHMARK(BM_FrameOf1000NodesAnd200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace star
