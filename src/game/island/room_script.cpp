#include "game/island/room_script.h"

#include "engine/engine.h"
#include "game/foundation/user_data.h"
#include "game/island/island_map.h"
#include "services/services.h"

namespace star::game {

Task RoomScript::OnActiveLayout() {
    Services::Of(engine()).analytics().Event("Room" + std::to_string(roomNumber_));  // R1
    UserData::isDetail = false;                                                      // R2
    RegisterNodes();                                                                 // R3
    if (FindGameManager()) {                                                         // R4
        gameManager->SetArrow(ArrowCode());                                          // R5
        BeforeHotspots();
        WireHotspots(Hotspots());  // R6
        ChangeImagesByFlag();      // R7
        AfterDisplayRules();
    }
    co_await NextFrame();  // R8
}

std::string RoomScript::ArrowCode() const {
    const IslandRoom* row = IslandMap::Room(roomNumber_);
    return row ? std::string(row->arrows) : std::string();
}

Hotspot RoomScript::Passage(std::string node) const {
    const int to = IslandMap::Passage(roomNumber_, node);
    return SceneScript::Passage(std::move(node), to);
}

}  // namespace star::game
