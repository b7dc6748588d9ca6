#include "game/register.h"

#include "engine/registry.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/object_controller.h"
#include "game/foundation/scene_link.h"
#include "game/foundation/screen_fitting.h"
#include "game/foundation/user_data.h"
#include "game/input/button_action.h"
#include "game/sound/sound.h"

namespace star::game {

void RegisterGameTypes(ComponentRegistry& r) {
    // foundation
    r.Register<Initializer>("Initializer");
    r.Register<BootManager>("BootManager");
    r.Register<BlackOutController>("BlackOutController");
    r.Register<SceneLink>("SceneLink").Field("scene", &SceneLink::scene).Method("Open", &SceneLink::Open);
    r.Register<CanvasSizeAjust>("CanvasSizeAjust");
    r.Register<SafeAreaAdjuster>("SafeAreaAdjuster")
        .Field("isAutoScale", &SafeAreaAdjuster::isAutoScale);
    r.Register<InvisibleGraphic>("InvisibleGraphic");
    // input
    r.Register<ButtonAction>("ButtonAction")
        .Field("actionType", &ButtonAction::actionType)
        .Field("scale", &ButtonAction::scale)
        .Field("buttonName", &ButtonAction::buttonName);
    // sound
    r.Register<SoundPlayer>("SoundPlayer");
}

void ResetProcessState() {
    UserData::ResetRunState();
    ObjectController::Reset();
    BlackOutController::Reset();
    Initializer::Reset();
    Sound::Reset();
}

GameHooks MakeGameHooks() {
    GameHooks hooks;
    hooks.registerTypes = RegisterGameTypes;
    hooks.resetProcessState = ResetProcessState;
    return hooks;
}

}  // namespace star::game
