// Room 1's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room1/detail_crab_controller.h"
#include "game/island/room1/room1_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterRoom1(ComponentRegistry& r) {
    STAR_REGISTER(r, Room1Controller);
    STAR_REGISTER(r, DetailCrabController);
}

}  // namespace star::game
