/*
 * Builds the services of one engine around a shared clock and node tree, and drives them one frame
 * at a time. RunFrame brackets the steps between the clock's BeginFrame and EndFrame, so updates,
 * tasks and tweens work from one frame number and delta. UpdateComponents walks the tree into a
 * scratch list first and only then calls component code, which may change the tree as it runs. The
 * pause listeners and the DrawAhead hook work outside that loop, when a caller asks for them.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/paths.h"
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

// ---------------------------------------------------------------- Engine

Engine::Engine(EngineConfig config)
    : config_(config),
      tree_(*this),
      registry_(std::make_unique<ComponentRegistry>()),
      tasks_(std::make_unique<TaskScheduler>(clock_)),
      tweens_(std::make_unique<TweenService>(clock_)),
      input_(std::make_unique<InputSystem>(tree_)),
      templates_(std::make_unique<TemplateLibrary>(*this)),
      screens_(std::make_unique<ScreenManager>(*this)),
      sprites_(std::make_unique<SpriteLibrary>(*this)),
      prefs_(MakeMemoryPrefs()),
      audio_(MakeHeadlessAudio(*this)),
      assets_(std::make_unique<AssetRoots>()),
      settings_(std::make_unique<Settings>()) {
    // Engines nest: the newest becomes current, and its destructor hands the place back to the one
    // before.
    previousCurrent_ = g_current;
    g_current = this;
    RegisterEngineTypes(*registry_);
}

// Tweens, nodes and tasks are wound up here while every service still exists. Left to member
// destruction, the services would go before tree_, which is declared ahead of them.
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
    // Whatever was loaded from the former roots must not be served for the new ones.
    templates_->ClearCache();
    sprites_->ClearCache();
}

void Engine::SetSettings(const Settings& s) {
    *settings_ = s;
}

void Engine::RunFrame(double realDelta) {
    clock_.BeginFrame(realDelta);

    // 1. platform events
    if (eventPump_) eventPump_();
    audio_->Poll();
    // Comes after the pump, so that input the pump has queued is handled before this frame's
    // updates.
    input_->DispatchQueued();
    // 2. updates
    UpdateComponents();
    // 3. tasks
    tasks_->ResumeDue();
    // 4. tweens
    tweens_->Advance(clock_.deltaTime());
    // 5. removals
    tree_.FlushDestroyed();
    // 6. one transaction for the frame's writes
    prefs_->Commit();
    // 7. render
    if (renderHook_) renderHook_();
    clock_.EndFrame();
}

void Engine::UpdateComponents() {
    // Snapshot in tree order; removal is deferred, so the pointers stay valid all frame.
    updateScratch_.clear();
    std::vector<Node*>& stack = updateStack_;  // kept: a frame allocates nothing here
    stack.clear();
    const auto& roots = tree_.RootsInPlace();
    // Pushed in reverse because the stack pops from the back: roots A, B go in as B, A and A is
    // visited first. Children below follow the same rule.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skipping the node also leaves its children unpushed, so the whole subtree is passed
        // over.
        if (!n->activeInHierarchy()) continue;
        for (auto& c : n->components()) updateScratch_.push_back(c.get());
        const auto& kids = n->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    for (Component* c : updateScratch_) {
        // Checked again because an earlier component's Start or Update may have disabled,
        // destroyed or deactivated this one since the snapshot.
        if (!c->enabled_ || c->destroyed_ || !c->node_->activeInHierarchy()) continue;
        // A component woken by input in frame 7 is already in the snapshot, but 7 >= 7 holds it
        // back until frame 8.
        if (c->awakeFrame_ >= clock_.frame())
            continue;  // created this frame: first runs next frame
        if (!c->started_) {
            // Set before the call, so Start runs once even if it disables the component; Update
            // then waits until it is enabled again.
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
    // Iterates a copy, so a listener may add or remove listeners; such changes take effect from
    // the next switch.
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

void Engine::DrawAhead(std::string_view resource, std::string_view within, std::string_view layer) {
    if (!drawAhead_ || !templates().Exists(resource) || !templates().Exists(within)) return;
    std::string error;
    const TemplateNode* at = templates().Get(within, error);
    if (!at) return;
    Affine world = Affine::FromTRS(at->pos, at->rot.z, at->scale);
    for (size_t start = 0; at && start <= layer.size();) {
        const size_t slash = std::min(layer.find('/', start), layer.size());
        const std::string_view name = layer.substr(start, slash - start);
        const auto it = std::find_if(at->children.begin(), at->children.end(),
                                     [&](const TemplateNode& c) { return c.name == name; });
        at = it == at->children.end() ? nullptr : &*it;
        if (at) world = world * Affine::FromTRS(at->pos, at->rot.z, at->scale);
        // For layer "a/b" the first pass takes "a" and moves start to 2; the second finds no
        // slash, takes "b" and sets start to 4, past the size of 3, which ends the loop. A name
        // with no matching child clears `at`, and nothing is drawn.
        start = slash + 1;
    }
    if (!at) return;
    if (const TemplateNode* tmpl = templates().Get(resource, error)) drawAhead_(*tmpl, world);
}

void Engine::DrawAhead(std::string_view resource, const Node* parent) {
    if (!drawAhead_ || !templates().Exists(resource)) return;
    std::string error;
    if (const TemplateNode* tmpl = templates().Get(resource, error))
        drawAhead_(*tmpl, parent ? parent->WorldTransform() : Affine{});
}

}  // namespace star
