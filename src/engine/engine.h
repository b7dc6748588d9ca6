// engine.h — the engine instance: owns the tree and its own services, runs the frame loop.
//
// Index
//   EngineConfig  start-up choices (headless, fixed step)
//   Engine        one per process: frame loop, time (FrameClock), services, the NodeTree, and
//                 what the layers above attach to it (Attach/Attached)
//
// One frame (Engine::RunFrame):
//   1. platform events (pointer events are hit-tested and dispatched at once; pause; quit)
//   2. Update of every active component, tree order
//   3. frame tasks that are due resume, oldest first
//   4. tweens advance, their callbacks run
//   5. deferred removals
//   6. the preference store commits the frame's writes
//   7. render (headless: only when a screenshot is asked for)
// Work created during a frame (nodes, tasks, tweens) first runs in the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/node_tree.h"

namespace star {

class AudioBackend;
class Settings;
class ComponentRegistry;
class InputSystem;
class Prefs;
class ScreenManager;
class SpriteLibrary;
class TaskScheduler;
class TemplateLibrary;
struct TemplateNode;
class Node;
class TweenService;
class Component;
struct AssetRoots;

// Start-up choices of an engine.
struct EngineConfig {
    bool headless = true;
    double fixedDelta = 1.0 / 60.0;  // headless frames advance time by exactly this
};

// The display as the device reports it, in pixels (y down, origin top-left, as platforms do).
struct DisplayInfo {
    int width = 1080;
    int height = 1920;
    // The part not covered by notches and rounded corners; the whole display when none.
    int safeX = 0, safeY = 0, safeWidth = 1080, safeHeight = 1920;
};

// The engine: one per process (tests may make one per test).
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (set while one exists).
    static Engine* Current();

    const EngineConfig& config() const { return config_; }
    NodeTree& tree() { return tree_; }
    const NodeTree& tree() const { return tree_; }
    TaskScheduler& tasks() { return *tasks_; }
    TweenService& tweens() { return *tweens_; }
    InputSystem& input() { return *input_; }
    ComponentRegistry& registry() { return *registry_; }
    TemplateLibrary& templates() { return *templates_; }
    ScreenManager& screens() { return *screens_; }
    SpriteLibrary& sprites() { return *sprites_; }
    Prefs& prefs() { return *prefs_; }
    AudioBackend& audio() { return *audio_; }
    const AssetRoots& assets() const { return *assets_; }
    const Settings& settings() const { return *settings_; }
    // The device language name ("Japanese", "English", …), chosen at start-up.
    const std::string& language() const { return language_; }

    void SetPrefs(std::unique_ptr<Prefs> prefs);
    void SetAudio(std::unique_ptr<AudioBackend> audio);
    void SetAssets(const AssetRoots& roots);
    void SetSettings(const Settings& settings);
    void SetLanguage(std::string language) { language_ = std::move(language); }

    // --- what layers above keep per engine (the services of src/services/) ---
    // One object per type, kept as long as the engine and never looked into here. Attach
    // replaces an earlier object of that type; Attached is nullptr while there is none.
    template <class T>
    T& Attach(std::unique_ptr<T> object) {
        T& kept = *object;
        attached_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(object));
        return kept;
    }
    template <class T>
    T* Attached() const {
        const auto it = attached_.find(std::type_index(typeid(T)));
        return it == attached_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- display ---
    const DisplayInfo& display() const { return display_; }
    void SetDisplay(const DisplayInfo& d) { display_ = d; }
    // How the reference frame scales to the display: 0 fits the width, 1 the height, a
    // negative value fits whole (letterboxed). Set by the screens' fitting script.
    float canvasMatch() const { return canvasMatch_; }
    void SetCanvasMatch(float m) { canvasMatch_ = m; }

    // --- time ---
    const FrameClock& clock() const { return clock_; }
    uint64_t frame() const { return clock_.frame(); }  // the running frame; 0 before the first
    double time() const { return clock_.time(); }      // scaled seconds at the start of this frame
    float deltaTime() const { return clock_.deltaTime(); }  // scaled seconds of this frame
    float timeScale() const { return clock_.timeScale(); }
    void SetTimeScale(float s) { clock_.SetTimeScale(s); }
    bool InFrame() const { return clock_.InFrame(); }

    // Runs one whole frame; `realDelta` seconds of unscaled time passed (headless: fixed).
    void RunFrame(double realDelta);
    void RunFrame() { RunFrame(config_.fixedDelta); }
    // Platform-event hook of step 1 (the app polls its backend here).
    void SetEventPump(std::function<void()> pump) { eventPump_ = std::move(pump); }
    // Render hook of step 7.
    void SetRenderHook(std::function<void()> render) { renderHook_ = std::move(render); }
    // Rasterising ahead. A front end that draws sets the hook; DrawAhead hands it template
    // `resource` and the world transform of `parent` (nullptr: built as a screen), so the
    // pictures are ready when the template is built (in a fade's time). Nothing a script can
    // observe changes; an unknown template is left for its Instantiate to report.
    using DrawAheadHook = std::function<void(const TemplateNode&, const Affine& parentWorld)>;
    void SetDrawAheadHook(DrawAheadHook hook) { drawAhead_ = std::move(hook); }
    void DrawAhead(std::string_view resource, const Node* parent = nullptr);
    // The same under the node at slash path `layer` of template `within`, as that template
    // places it when built as a screen (for what a screen builds as soon as it is shown).
    void DrawAhead(std::string_view resource, std::string_view within, std::string_view layer);

    // Pause/resume of the application (going to and returning from the background).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Listeners are called with true when the app goes to the background, false on return.
    using PauseListener = std::function<void(bool)>;
    int AddPauseListener(PauseListener listener);
    void RemovePauseListener(int id);

  private:
    void UpdateComponents();

    EngineConfig config_;
    FrameClock clock_;
    NodeTree tree_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<TweenService> tweens_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<ScreenManager> screens_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<AssetRoots> assets_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> attached_;
    std::unique_ptr<Settings> settings_;
    std::string language_ = "English";
    std::function<void()> eventPump_;
    std::function<void()> renderHook_;
    DrawAheadHook drawAhead_;
    std::vector<std::pair<int, PauseListener>> pauseListeners_;
    int nextPauseListener_ = 1;
    std::vector<Component*> updateScratch_;
    std::vector<Node*> updateStack_;
    DisplayInfo display_;
    float canvasMatch_ = -1;
    bool paused_ = false;
    Engine* previousCurrent_ = nullptr;
};

}  // namespace star
