#include "game/island/room8/room8_controller.h"

namespace star::game {

std::vector<Hotspot> Room8Controller::Hotspots() {
    return {
        Passage("Arrow"),
        CloseUp("Monument", "Monument"),
        CloseUp("PrisonCollider", "Prison"),
        CloseUp("StatueFrog", "StatueFrogQuest"),
        Take("Cage", [this] { GetItemCage(); }),
        Use("Shadow", [this] { UseItemLantern_Dark(); }),
    };
}

DisplayRules Room8Controller::Rules() {
    return {
        When("GetItemCage").Hide("Cage"),
        When("UseItemLantern_Dark").Hide("DarkMode").Show("LightMode"),
        // The prison in three stages: locked, open with the child inside, open and empty.
        When("PrisonQuestClear").Hide("Prison1").Show("Prison2"),
        When("GetItemFrogChild").Hide("Prison2").Show("Prison3"),
        When("UseItemStone_Monument").Hide("Ivy"),
        // Its tune played, the frog statue's mouth stands open.
        When("StatueFrogQuestClear").Sprite("StatueFrog", "Room_Texture5/Room8_StatueFrogOpen"),
    };
}

void Room8Controller::UseItemLantern_Dark() {
    if (!UseItem(19, "UseItemLantern_Dark", "", {.consume = false, .refresh = false})) return;
    // Not an animation that blocks: the room stays usable while the dark fades.
    Tweens()
        .NewSequence(nodeRef())
        .OnStart([this] { ShowNode("LightMode"); })
        .Append(Tweens().Fade(Go("Shadow"), 0, 1.0f))
        .Join(Tweens().Fade(Go("Shadow1"), 0, 1.0f))
        .OnComplete([this] { ChangeImagesByFlag(); });
}

}  // namespace star::game
