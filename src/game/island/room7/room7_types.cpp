// Room 7's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room7/detail_big_flower_quest_controller.h"
#include "game/island/room7/detail_fence_controller.h"
#include "game/island/room7/detail_frog_controller.h"
#include "game/island/room7/detail_mush_room_door_controller.h"
#include "game/island/room7/detail_mush_room_door_quest_controller.h"
#include "game/island/room7/room7_controller.h"
#include "game/register_type.h"

namespace star::game {

// Adds the room's script and its five close-up scripts to the registry passed in. None of these
// classes registers itself in its own files, so a further script needs its include above and its
// own line here.
void RegisterRoom7(ComponentRegistry& r) {
    STAR_REGISTER(r, Room7Controller);
    STAR_REGISTER(r, DetailFenceController);
    STAR_REGISTER(r, DetailFrogController);
    STAR_REGISTER(r, DetailMushRoomDoorController);
    STAR_REGISTER(r, DetailMushRoomDoorQuestController);
    STAR_REGISTER(r, DetailBigFlowerQuestController);
}

}  // namespace star::game
