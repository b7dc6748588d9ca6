#include "game/foundation/initializer.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/settings.h"
#include "engine/template.h"
#include "game/foundation/game_services.h"
#include "game/sound/sound.h"
#include "services/services.h"

namespace star::game {

void Initializer::Start() {
    if (isInitialized) return;
    Engine& engine = this->engine();
    engine.SetTimeScale(1);
    language = engine.language();
    LogInfo("言語:" + language);
    Services::Of(engine).push().Start(engine.settings().GetString("push.appId", ""));
    isInitialized = true;

    Node& ad = engine.tree().Create("AdController");
    AttachAdController(ad);
    engine.screens().KeepAcrossScreens(ad);
    Node& video = engine.tree().Create("VideoScript");
    AttachVideoScript(video);
    engine.screens().KeepAcrossScreens(video);
    if (Node* fade = engine.templates().Instantiate("Prefabs/BlackOut", nullptr))
        engine.screens().KeepAcrossScreens(*fade);
    Sound::Initialize();
    node().Destroy();
}

void Initializer::Reset() {
    isInitialized = false;
    language.clear();
}

void BootManager::Start() {
    engine().screens().KeepAcrossScreens(node());
    // The title's pictures are made on worker threads while the window's renderer starts; the
    // title asks for the game screen's once it is shown (TitleManager::OnActiveLayout).
    engine().DrawAhead("Scenes/TitleScene");
    StartTask(WaitInitialize());
}

Task BootManager::WaitInitialize() {
    while (!Initializer::isInitialized) co_await NextFrame();
    // Loading the title removes the boot screen; this node is persistent, so remove it too.
    NodeRef self = nodeRef();
    engine().screens().Load("TitleScene");
    if (Node* n = self.get()) n->Destroy();
}

}  // namespace star::game
