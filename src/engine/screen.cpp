/*
 * Switches the game between screens built from templates. Load looks up the template first, then
 * destroys the old non-persistent roots and instantiates the new one, while the loading flag and
 * the stored frame number tell callers how far the new screen has come.
 */
#include "engine/screen.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template.h"

namespace star {

bool ScreenManager::Load(std::string_view name) {
    const std::string resource = "Scenes/" + std::string(name);
    std::string error;
    const TemplateNode* tmpl = engine_.templates().Get(resource, error);
    if (!tmpl) {
        LogError("screen \"" + std::string(name) + "\" cannot be loaded: " + error);
        return false;
    }
    for (Node* root : engine_.tree().Roots())
        if (!root->persistent()) root->Destroy();
    current_ = std::string(name);
    // Scope guard: the flag drops again even if Instantiate throws.
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(loading_);
    loaded_ = true;
    loadedFrame_ = engine_.frame();
    engine_.templates().Instantiate(*tmpl, nullptr, tmpl->name);
    LogInfo("screen loaded: " + current_);
    return true;
}

bool ScreenManager::Settling() const {
    // Loaded in frame 10, this is true in frame 10 and false from frame 11.
    return loaded_ && engine_.frame() <= loadedFrame_;
}

Node* ScreenManager::root() const {
    for (Node* r : engine_.tree().Roots())
        if (!r->persistent() && !r->IsDestroying()) return r;
    return nullptr;
}

void ScreenManager::KeepAcrossScreens(Node& node) {
    engine_.tree().MakePersistent(node);
}

}  // namespace star
