#include "game/island/room2/room2_types.h"

#include "engine/registry.h"
#include "game/island/room2/detail_box_controller.h"
#include "game/island/room2/detail_box_quest_controller.h"
#include "game/island/room2/detail_mussel_quest_controller.h"
#include "game/island/room2/detail_ship_controller.h"
#include "game/island/room2/detail_shovel_controller.h"
#include "game/island/room2/detail_sign_board_controller.h"
#include "game/island/room2/room2_controller.h"

namespace star::game {

void RegisterRoom2Types(ComponentRegistry& r) {
    r.Register<Room2Controller>("Room2Controller");
    r.Register<DetailSignBoardController>("DetailSignBoardController");
    r.Register<DetailShipController>("DetailShipController");
    r.Register<DetailBoxController>("DetailBoxController");
    r.Register<DetailBoxQuestController>("DetailBoxQuestController");
    r.Register<DetailMusselQuestController>("DetailMusselQuestController");
    r.Register<DetailShovelController>("DetailShovelController");
}

}  // namespace star::game
