// Room 11's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room11/detail_right_wall_quest_controller.h"
#include "game/island/room11/detail_treasure_box_quest_controller.h"
#include "game/island/room11/detail_wall_hole_controller.h"
#include "game/island/room11/room11_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterRoom11(ComponentRegistry& r) {
    STAR_REGISTER(r, Room11Controller);
    STAR_REGISTER(r, DetailRightWallQuestController);
    STAR_REGISTER(r, DetailWallHoleController);
    STAR_REGISTER(r, DetailTreasureBoxQuestController);
}

}  // namespace star::game
