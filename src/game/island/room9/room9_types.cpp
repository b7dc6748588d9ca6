// Room 9's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room9/detail_stand_star_controller.h"
#include "game/island/room9/room9_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterRoom9(ComponentRegistry& r) {
    STAR_REGISTER(r, Room9Controller);
    STAR_REGISTER(r, DetailStandStarController);
}

}  // namespace star::game
