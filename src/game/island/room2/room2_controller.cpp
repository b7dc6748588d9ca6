/*
 * Ties the coast's picture to the game's flags: hotspots open close-ups or take items, and the
 * rules redraw the room from what has been solved, used or taken, including steps made inside the
 * close-ups.
 */
#include "game/island/room2/room2_controller.h"

namespace star::game {

std::vector<Hotspot> Room2Controller::Hotspots() {
    return {
        CloseUp("SignBoard", "SignBoard"),
        CloseUp("ShipHoleCollider", "Ship"),
        CloseUp("Box", "Box"),
        CloseUp("MusselClose", "MusselQuest"),
        Take("Shine", [this] { GetItemShell(); }),
        Take("MusselPearl", [this] { GetItemStarBall2(); }),
    };
}

// Order matters: a later rule overrides an earlier one on the same node. With both box flags set,
// "BoxBanana" is shown and then hidden, so a taken banana stays gone.
DisplayRules Room2Controller::Rules() {
    return {
        When("GetItemShell").Hide("Shine"),
        When("BeachBoxQuestClear").Sprite("Box", "Room_Texture2/Room2_BoxOpen").Show("BoxBanana"),
        When("GetItemBanana").Hide("BoxBanana"),
        When("UseItemPaper").Show("Paper"),
        When("UseItemShovel").Show("Hole"),
        // The mussel is washed up once the ruins' door has both its gear and its mainspring.
        When(Flag("UseItemGear") && "UseItemSpring").Show("Mussel"),
        When("MusselQuestClear").Hide("MusselClose").Show("MusselOpen"),
        When("GetItemStarBall2").Hide("MusselPearl"),
    };
}

}  // namespace star::game
