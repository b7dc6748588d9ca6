// Room 3's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room3/detail_beetle_controller.h"
#include "game/island/room3/detail_ladybug_controller.h"
#include "game/island/room3/detail_stump_box_quest_controller.h"
#include "game/island/room3/detail_stump_controller.h"
#include "game/island/room3/detail_totem_pole_controller.h"
#include "game/island/room3/room3_controller.h"
#include "game/register_type.h"

namespace star::game {

// Hands the room's six controller classes to the registry passed in, one STAR_REGISTER each, and
// keeps no state of its own. Another script class for this room needs its own line here, with its
// header included above.
void RegisterRoom3(ComponentRegistry& r) {
    STAR_REGISTER(r, Room3Controller);
    STAR_REGISTER(r, DetailTotemPoleController);
    STAR_REGISTER(r, DetailStumpController);
    STAR_REGISTER(r, DetailBeetleController);
    STAR_REGISTER(r, DetailStumpBoxQuestController);
    STAR_REGISTER(r, DetailLadybugController);
}

}  // namespace star::game
