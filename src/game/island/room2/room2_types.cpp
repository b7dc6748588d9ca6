// Room 2's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room2/detail_box_controller.h"
#include "game/island/room2/detail_box_quest_controller.h"
#include "game/island/room2/detail_mussel_quest_controller.h"
#include "game/island/room2/detail_ship_controller.h"
#include "game/island/room2/detail_shovel_controller.h"
#include "game/island/room2/detail_sign_board_controller.h"
#include "game/island/room2/room2_controller.h"
#include "game/register_type.h"

namespace star::game {

// Each script class of room 2 needs its own line here and its header included above, because the
// macro is given the type itself.
void RegisterRoom2(ComponentRegistry& r) {
    STAR_REGISTER(r, Room2Controller);
    STAR_REGISTER(r, DetailSignBoardController);
    STAR_REGISTER(r, DetailShipController);
    STAR_REGISTER(r, DetailBoxController);
    STAR_REGISTER(r, DetailBoxQuestController);
    STAR_REGISTER(r, DetailMusselQuestController);
    // No hotspot opens this close-up; DetailSignBoardController calls ShowDetail("Shovel") after
    // the dig.
    STAR_REGISTER(r, DetailShovelController);
}

}  // namespace star::game
