// Room 6's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room6/detail_bird_statue_controller.h"
#include "game/island/room6/detail_bird_statue_panel_controller.h"
#include "game/island/room6/detail_tree_door_controller.h"
#include "game/island/room6/room6_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterRoom6(ComponentRegistry& r) {
    STAR_REGISTER(r, Room6Controller);
    STAR_REGISTER(r, DetailBirdStatueController);
    STAR_REGISTER(r, DetailBirdStatuePanelController);
    STAR_REGISTER(r, DetailTreeDoorController);
}

}  // namespace star::game
