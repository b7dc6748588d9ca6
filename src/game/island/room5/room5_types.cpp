// Room 5's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room5/detail_sheep_controller.h"
#include "game/island/room5/detail_statue_controller.h"
#include "game/island/room5/room5_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterRoom5(ComponentRegistry& r) {
    STAR_REGISTER(r, Room5Controller);
    STAR_REGISTER(r, DetailStatueController);
    STAR_REGISTER(r, DetailSheepController);
}

}  // namespace star::game
