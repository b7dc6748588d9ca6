#include "game/island/room10/room10_controller.h"

#include "game/foundation/user_data.h"

namespace star::game {

std::vector<Hotspot> Room10Controller::Hotspots() {
    return {
        Passage("Arrow"),
        Passage("DoorOpenCollider"),
        CloseUp("DoorCloseCollider", "Door"),
        CloseUp("Barrel", "Ivy"),
        CloseUp("PillarCollider", "Pillar"),
        Use("Mouse", [this] { UseItemCheese(); }),
        Take("MouseShine", [this] { GetItemSpring(); }),
    };
}

DisplayRules Room10Controller::Rules() {
    return {
        When("UseItemStone_Ivy").Hide("Ivy"),
        When("GetItemBarrel").Hide("Barrel"),
        When("UseItemCheese").Hide("MouseFukidashi").Show("MouseShine"),
        When("GetItemSpring").Hide("MouseShine"),
        When("DoorOpenAnimationEnd")
            .Hide("DoorLeft", "DoorRight", "DoorCloseCollider")
            .Show("DoorOpenCollider"),
    };
}

void Room10Controller::AfterDisplayRules() {
    if (UserData::GetFlag("UseItemGear") && UserData::GetFlag("UseItemSpring") &&
        !UserData::GetFlag("DoorOpenAnimationEnd")) {
        DoorOpenAnimation();
        // Stored as it starts: leaving mid-slide never plays it twice.
        UserData::SetFlag("DoorOpenAnimationEnd", true);
    }
}

void Room10Controller::DoorOpenAnimation() {
    Tweens().Move(Go("DoorLeft"), {-60, 0, -10}, 0.8f).SetDelay(0.8f);
    Tweens().Move(Go("DoorRight"), {60, 0, -10}, 0.8f).SetDelay(0.8f);
    HideNode("DoorCloseCollider");
    ShowNode("DoorOpenCollider");
}

}  // namespace star::game
