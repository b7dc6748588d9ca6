// Room 4's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room4/detail_clock_quest_controller.h"
#include "game/island/room4/detail_flower_controller.h"
#include "game/island/room4/detail_mush_room_controller.h"
#include "game/island/room4/room4_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterRoom4(ComponentRegistry& r) {
    STAR_REGISTER(r, Room4Controller);
    STAR_REGISTER(r, DetailMushRoomController);
    STAR_REGISTER(r, DetailFlowerController);
    STAR_REGISTER(r, DetailClockQuestController);
}

}  // namespace star::game
