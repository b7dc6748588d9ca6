/*
 * Ties the game layer to the app: MakeGameHooks hands over the service attachment, the type
 * registration and the process reset as function pointers. Registration names some types directly,
 * leaves others to a function for each group, and ends with a table of room functions. The reset
 * follows a separate list, so a type with class-level state has to be reached from both.
 */
#include "game/register.h"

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
#include "game/island/scene_script.h"
#include "game/register_type.h"
#include "game/screens/front_end_types.h"
#include "game/screens/tutorial1_controller.h"
#include "game/sound/sound.h"
#include "services/services.h"

namespace star::game {

// Each room folder registers its scripts in its roomN_types.cpp; the build lists the folders
// in island_rooms.inc, one STAR_ROOM(N) a room, so a new room adds no line here.
#define STAR_ROOM(n) void RegisterRoom##n(ComponentRegistry& r);
#include "island_rooms.inc"
#undef STAR_ROOM

namespace {
// The room list is expanded twice: STAR_ROOM(2) becomes the declaration of RegisterRoom2 above and
// the entry RegisterRoom2 here, so the table cannot name a room that was not declared.
constexpr void (*kRooms[])(ComponentRegistry&) = {
#define STAR_ROOM(n) RegisterRoom##n,
#include "island_rooms.inc"
#undef STAR_ROOM
};
}  // namespace

void RegisterGameTypes(ComponentRegistry& r) {
    // foundation
    STAR_REGISTER(r, Initializer);
    STAR_REGISTER(r, BootManager);
    STAR_REGISTER(r, BlackOutController);
    // The type's name comes from the class name, so renaming the class changes what templates must
    // write. The strings given to Field and Method are separate and stay as they are when a member
    // is renamed.
    STAR_REGISTER(r, SceneLink).Field("scene", &SceneLink::scene).Method("Open", &SceneLink::Open);
    STAR_REGISTER(r, CanvasSizeAjust);
    STAR_REGISTER(r, SafeAreaAdjuster).Field("isAutoScale", &SafeAreaAdjuster::isAutoScale);
    STAR_REGISTER(r, InvisibleGraphic);
    // input
    STAR_REGISTER(r, ButtonAction)
        .Field("actionType", &ButtonAction::actionType)
        .Field("scale", &ButtonAction::scale)
        .Field("buttonName", &ButtonAction::buttonName);
    // sound
    STAR_REGISTER(r, SoundPlayer);
    // game screen
    RegisterGameScreenTypes(r);
    // hint screen
    RegisterHintTypes(r);
    // advertising
    RegisterAdTypes(r);
    // screens
    STAR_REGISTER(r, Tutorial1Controller)
        .Method("OnClickTutorial", &Tutorial1Controller::OnClickTutorial);
    RegisterFrontEndTypes(r);
    // ambient animations
    RegisterAmbientTypes(r);
    // the rooms of the island
    for (auto registerRoom : kRooms) registerRoom(r);
}

// Static values outlive the screens that use them. A new one keeps its old contents through a
// reset unless its owner's reset function is reached from here.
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
    ResetHintState();
    ResetAmbientState();
}

GameHooks MakeGameHooks() {
    GameHooks hooks;
    hooks.attachServices = AttachAppServices;
    hooks.registerTypes = RegisterGameTypes;
    hooks.resetProcessState = ResetProcessState;
    // Works on the same object after the three assignments, so the game screen's hooks join them
    // before the return.
    AddGameScreenHooks(hooks);
    return hooks;
}

}  // namespace star::game
