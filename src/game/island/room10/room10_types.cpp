// Room 10's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room10/detail_barrel_quest_controller.h"
#include "game/island/room10/detail_door_controller.h"
#include "game/island/room10/detail_ivy_controller.h"
#include "game/island/room10/detail_pillar_controller.h"
#include "game/island/room10/room10_controller.h"
#include "game/register_type.h"

namespace star::game {

// Registers the room and its four close-ups with the registry passed in. A script added to this
// room needs its own line here and its header included above, since the macro is given the type
// itself.
void RegisterRoom10(ComponentRegistry& r) {
    STAR_REGISTER(r, Room10Controller);
    STAR_REGISTER(r, DetailDoorController);
    STAR_REGISTER(r, DetailIvyController);
    STAR_REGISTER(r, DetailBarrelQuestController);
    STAR_REGISTER(r, DetailPillarController);
}

}  // namespace star::game
