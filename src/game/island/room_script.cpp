#include "game/island/room_script.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "game/foundation/user_data.h"
#include "game/island/island_map.h"
#include "game/island/island_news.h"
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
        GreetNews();
    }
    co_await NextFrame();  // R8
}

void RoomScript::GreetNews() {
    // Something that appeared here while the player was elsewhere bounces once the fade has
    // cleared, so it is noticed without sound; from then on it is part of the room.
    const auto rows = IslandNews::Rows();
    for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
        if (rows[n - 1].room != roomNumber_ || !IslandNews::Waiting(n)) continue;
        Node* thing = roomGO()[rows[n - 1].node];
        if (!thing || !thing->activeInHierarchy()) continue;
        IslandNews::MarkSeen(n);
        const Vec3 base = thing->scale();
        Tweens()
            .Scale(thing, {base.x * 1.15f, base.y * 1.15f, base.z}, 0.22f)
            .SetDelay(0.4f)
            .SetEase(Ease::OutQuad)
            .SetLoops(4, LoopType::Yoyo);
    }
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
