#include "game/register.h"

#include "engine/registry.h"
#include "game/ads/ad_types.h"
#include "game/ambient/ambient_types.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/object_controller.h"
#include "game/foundation/scene_link.h"
#include "game/foundation/screen_fitting.h"
#include "game/foundation/user_data.h"
#include "game/game/game_screen_types.h"
#include "game/hints/hint_types.h"
#include "game/input/button_action.h"
#include "game/island/room1/detail_crab_controller.h"
#include "game/island/room1/room1_controller.h"
#include "game/island/room12/room12_controller.h"
#include "game/island/room2/room2_types.h"
#include "game/island/scene_script.h"
#include "game/screens/front_end_types.h"
#include "game/screens/tutorial1_controller.h"
#include "game/sound/sound.h"

namespace star::game {

void RegisterGameTypes(ComponentRegistry& r) {
    // foundation
    r.Register<Initializer>("Initializer");
    r.Register<BootManager>("BootManager");
    r.Register<BlackOutController>("BlackOutController");
    r.Register<SceneLink>("SceneLink")
        .Field("scene", &SceneLink::scene)
        .Method("Open", &SceneLink::Open);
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
    // game screen
    RegisterGameScreenTypes(r);
    // hint screen
    RegisterHintTypes(r);
    // advertising
    RegisterAdTypes(r);
    // screens
    r.Register<Tutorial1Controller>("Tutorial1Controller")
        .Method("OnClickTutorial", &Tutorial1Controller::OnClickTutorial);
    RegisterFrontEndTypes(r);
    // ambient animations
    RegisterAmbientTypes(r);
    // room 1 and the cat's cave (room 12)
    r.Register<Room1Controller>("Room1Controller");
    r.Register<DetailCrabController>("DetailCrabController");
    r.Register<Room12Controller>("Room12Controller");
    // the coast where every game starts (room 2)
    RegisterRoom2Types(r);
}

void ResetProcessState() {
    UserData::ResetRunState();
    ObjectController::Reset();
    BlackOutController::Reset();
    Initializer::Reset();
    Sound::Reset();
    ResetGameScreenState();
    SceneScript::ResetClassState();
    Tutorial1Controller::Reset();
    ResetFrontEndState();
    ResetAdState();
    ResetAmbientState();
}

GameHooks MakeGameHooks() {
    GameHooks hooks;
    hooks.registerTypes = RegisterGameTypes;
    hooks.resetProcessState = ResetProcessState;
    AddGameScreenHooks(hooks);
    return hooks;
}

}  // namespace star::game
