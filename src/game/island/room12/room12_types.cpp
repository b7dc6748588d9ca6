// Room 12's script, for the game's registry (register.cpp calls it).
#include "game/island/room12/room12_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterRoom12(ComponentRegistry& r) {
    STAR_REGISTER(r, Room12Controller);
}

}  // namespace star::game
