// Room 8's scripts, for the game's registry (register.cpp calls it).
#include "game/island/room8/detail_monument_controller.h"
#include "game/island/room8/detail_mural_controller.h"
#include "game/island/room8/detail_prison_controller.h"
#include "game/island/room8/detail_prison_quest_controller.h"
#include "game/island/room8/detail_statue_frog_quest_controller.h"
#include "game/island/room8/room8_controller.h"
#include "game/register_type.h"

namespace star::game {

// A class added to room 8 needs its own row here. Room8Controller opens its close-ups by string
// ("Monument", "Prison", "StatueFrogQuest"), so the compiler does not tie those rows to the
// classes in this list.
void RegisterRoom8(ComponentRegistry& r) {
    STAR_REGISTER(r, Room8Controller);
    STAR_REGISTER(r, DetailMonumentController);
    STAR_REGISTER(r, DetailPrisonController);
    STAR_REGISTER(r, DetailPrisonQuestController);
    STAR_REGISTER(r, DetailMuralController);
    STAR_REGISTER(r, DetailStatueFrogQuestController);
}

}  // namespace star::game
