#include "game/island/room10/room10_controller.h"

#include "game/foundation/user_data.h"

namespace star::game {

std::vector<Hotspot> Room10Controller::Hotspots() {
    return {
        Passage("Arrow"),
        Passage("DoorOpenCollider"),
        CloseUp("DoorCloseCollider", "Door"),
        CloseUp("Barrel", "Ivy"),
        // The bush over the barrel, larger than the barrel: all of it opens the close-up.
        CloseUp("Ivy", "Ivy"),
        CloseUp("PillarCollider", "Pillar"),
        Use("Mouse",
            [this] {
                if (!wants_.TellIfEmptyHanded(Go("Mouse"))) UseItemCheese();
            }),
        Take("MouseShine", [this] { GetItemSpring(); }),
    };
}

DisplayRules Room10Controller::Rules() {
    return {
        When("UseItemStone_Ivy").Hide("Ivy"),
        When("BarrelQuestClear").Sprite("Barrel", "Room_Texture6/Room10_BarrelOpen"),
        When("GetItemBarrel").Hide("Barrel"),
        When("UseItemCheese").Hide("MouseFukidashi").Show("MouseShine"),
        When("GetItemSpring").Hide("MouseShine"),
        When("DoorOpenAnimationEnd")
            .Hide("DoorLeft", "DoorRight", "DoorCloseCollider")
            .Show("DoorOpenCollider"),
        // The clean lithograph sits in the pillar's hole once placed.
        When("UseItemStonePlate2").Sprite("PillarCollider", "Room_Texture6/Room10_PillarPlate"),
    };
}

void Room10Controller::AfterDisplayRules() {
    if (UserData::GetFlag("UseItemGear") && UserData::GetFlag("UseItemSpring") &&
        !UserData::GetFlag("DoorOpenAnimationEnd")) {
        // DoorOpenAnimationEnd hides both leaves through Rules(), so it must stay unset until the
        // slide has been started.
        DoorOpenAnimation();
        // Stored as it starts: leaving mid-slide never plays it twice.
        UserData::SetFlag("DoorOpenAnimationEnd", true);
    }
}

void Room10Controller::DoorOpenAnimation() {
    Tweens().Move(Go("DoorLeft"), {-60, 0, -10}, 0.8f).SetDelay(0.8f);
    Tweens().Move(Go("DoorRight"), {60, 0, -10}, 0.8f).SetDelay(0.8f);
    // Swapped by hand here, because the flag that makes the rules do it is set only after this
    // call.
    HideNode("DoorCloseCollider");
    ShowNode("DoorOpenCollider");
}

}  // namespace star::game
