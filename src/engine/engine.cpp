#include "engine/engine.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/screen.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/task.h"
#include "engine/template.h"
#include "engine/tween.h"

namespace star {
namespace {
Engine* g_current = nullptr;  // the process's engine, for class-level game state
}

// ---------------------------------------------------------------- NodeTree

NodeTree::~NodeTree() = default;

Node& NodeTree::Create(std::string name, Node* parent) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.node.reset(new Node(engine_, NodeId{slot, s.gen}, std::move(name)));
    Node& node = *s.node;
    ++liveCount_;
    if (parent) {
        node.parent_ = parent;
        parent->children_.push_back(&node);
        node.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        AttachRoot(node);
        node.activeInHierarchy_ = true;
    }
    return node;
}

Node* NodeTree::Resolve(NodeId id) const {
    if (id.IsNull() || id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.gen == id.gen ? s.node.get() : nullptr;
}

void NodeTree::AttachRoot(Node& node) {
    node.rootSeq_ = nextRootSeq_++;
    roots_.push_back(&node);
}

void NodeTree::DetachRoot(Node& node) {
    auto it = std::find(roots_.begin(), roots_.end(), &node);
    if (it != roots_.end()) roots_.erase(it);
}

void NodeTree::MakePersistent(Node& root, RootLayer layer) {
    if (root.parent_) root.SetParent(nullptr);
    root.persistent_ = true;
    root.rootLayer_ = layer;
}

std::vector<Node*> NodeTree::Roots() const {
    std::vector<Node*> sorted = roots_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        if (a->rootLayer_ != b->rootLayer_) return a->rootLayer_ < b->rootLayer_;
        return a->rootSeq_ < b->rootSeq_;
    });
    return sorted;
}

void NodeTree::Destroy(Node& node) {
    if (node.destroying_) return;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->destroying_ = true;
        for (Node* c : n->children_) stack.push_back(c);
    }
    node.RefreshAndNotify();
    destroyQueue_.push_back(node.id_);
}

void NodeTree::FreeSubtree(Node& node) {
    // OnDestroy in tree order, then free children before their parent.
    std::vector<Node*> order;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        order.push_back(n);
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(*it);
    }
    for (Node* n : order)
        for (auto& c : n->components_) Component::DeliverDestroy(*c);
    if (node.parent_) {
        auto& s = node.parent_->children_;
        s.erase(std::find(s.begin(), s.end(), &node));
        node.parent_ = nullptr;
    } else {
        DetachRoot(node);
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const NodeId id = (*it)->id_;
        Slot& slot = slots_[id.slot];
        std::unique_ptr<Node> dead = std::move(slot.node);
        ++slot.gen;
        if (slot.gen == 0) slot.gen = 1;
        freeSlots_.push_back(id.slot);
        --liveCount_;
    }
}

void NodeTree::FlushDestroyed() {
    // OnDestroy hooks may queue more removals: flush until the queue stays empty.
    while (!destroyQueue_.empty()) {
        std::vector<NodeId> queue;
        queue.swap(destroyQueue_);
        for (NodeId id : queue)
            if (Node* n = Resolve(id)) FreeSubtree(*n);
    }
}

void NodeTree::Clear() {
    for (Node* root : std::vector<Node*>(roots_)) Destroy(*root);
    FlushDestroyed();
}

std::vector<Node*> NodeTree::FindAll(std::string_view path, bool includeInactive) const {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::vector<Node*> found;
    std::vector<Node*> stack;
    const auto roots = Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->destroying_) continue;
        bool match = true;
        const Node* m = n;
        for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
            if (!m || m->name_ != *p) {
                match = false;
                break;
            }
            m = m->parent_;
        }
        if (match && (includeInactive || n->activeInHierarchy_)) found.push_back(n);
        for (auto c = n->children_.rbegin(); c != n->children_.rend(); ++c) stack.push_back(*c);
    }
    return found;
}

Node* NodeTree::Find(std::string_view path) const {
    const auto all = FindAll(path, true);
    for (Node* n : all)
        if (n->activeInHierarchy_) return n;
    return all.empty() ? nullptr : all.front();
}

// ---------------------------------------------------------------- Engine

Engine::Engine(EngineConfig config)
    : config_(config),
      tree_(*this),
      registry_(std::make_unique<ComponentRegistry>()),
      tasks_(std::make_unique<TaskScheduler>(*this)),
      tweens_(std::make_unique<TweenService>(*this)),
      input_(std::make_unique<InputSystem>(*this)),
      templates_(std::make_unique<TemplateLibrary>(*this)),
      screens_(std::make_unique<ScreenManager>(*this)),
      sprites_(std::make_unique<SpriteLibrary>(*this)),
      prefs_(MakeMemoryPrefs()),
      audio_(MakeHeadlessAudio(*this)),
      assets_(std::make_unique<AssetRoots>()),
      analytics_(std::make_unique<MemoryAnalytics>()),
      links_(std::make_unique<HeadlessLinks>()),
      push_(std::make_unique<DesktopPush>()),
      settings_(std::make_unique<Settings>()) {
    previousCurrent_ = g_current;
    g_current = this;
    RegisterEngineTypes(*registry_);
}

Engine::~Engine() {
    tweens_->KillAll();
    tree_.Clear();
    tasks_->StopAll();
    if (g_current == this) g_current = previousCurrent_;
}

Engine* Engine::Current() {
    return g_current;
}

void Engine::SetPrefs(std::unique_ptr<Prefs> prefs) {
    prefs_ = std::move(prefs);
}
void Engine::SetAudio(std::unique_ptr<AudioBackend> audio) {
    audio_ = std::move(audio);
}
void Engine::SetAssets(const AssetRoots& roots) {
    *assets_ = roots;
    templates_->ClearCache();
    sprites_->ClearCache();
}

void Engine::SetAnalytics(std::unique_ptr<Analytics> a) {
    analytics_ = std::move(a);
}
void Engine::SetLinks(std::unique_ptr<Links> l) {
    links_ = std::move(l);
}
void Engine::SetPush(std::unique_ptr<Push> p) {
    push_ = std::move(p);
}
void Engine::SetSettings(const Settings& s) {
    *settings_ = s;
}

void Engine::RunFrame(double realDelta) {
    inFrame_ = true;
    ++frame_;
    delta_ = static_cast<float>(realDelta * timeScale_);
    time_ += realDelta * timeScale_;

    // 1. platform events
    if (eventPump_) eventPump_();
    input_->DispatchQueued();
    // 2. updates
    UpdateComponents();
    // 3. tasks
    tasks_->ResumeDue();
    // 4. tweens
    tweens_->Advance(delta_);
    // 5. removals
    tree_.FlushDestroyed();
    // 6. one transaction for the frame's writes
    prefs_->Commit();
    // 7. render
    if (renderHook_) renderHook_();
    inFrame_ = false;
}

void Engine::UpdateComponents() {
    // Snapshot in tree order; removal is deferred, so the pointers stay valid all frame.
    updateScratch_.clear();
    std::vector<Node*> stack;
    const auto roots = tree_.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->activeInHierarchy()) continue;
        for (auto& c : n->components()) updateScratch_.push_back(c.get());
        const auto& kids = n->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    for (Component* c : updateScratch_) {
        if (!c->enabled_ || c->destroyed_ || !c->node_->activeInHierarchy()) continue;
        if (c->awakeFrame_ >= frame_) continue;  // created this frame: first runs next frame
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            if (!c->enabled_ || !c->node_->activeInHierarchy()) continue;
        }
        c->Update();
    }
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    auto listeners = pauseListeners_;
    for (auto& [id, fn] : listeners) fn(paused);
}

int Engine::AddPauseListener(PauseListener listener) {
    const int id = nextPauseListener_++;
    pauseListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemovePauseListener(int id) {
    std::erase_if(pauseListeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace star
