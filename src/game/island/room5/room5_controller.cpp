#include "game/island/room5/room5_controller.h"

#include "engine/math.h"

namespace star::game {

std::vector<Hotspot> Room5Controller::Hotspots() {
    return {
        Passage("Arrow").Guarded(),
        CloseUp("Statue", "Statue").Guarded(),
        CloseUp("SheepCollider", "Sheep").Guarded(),
        // Its bubble already shows the acorn.
        Use("Bear1",
            [this] {
                if (!wants_.TellIfEmptyHanded(Go("Bear1"))) UseItemAcorn();
            })
            .Guarded(),
        Take("Shine", [this] { GetItemBoard2(); }).Guarded(),
    };
}

DisplayRules Room5Controller::Rules() {
    return {
        // The stump box is open: its clue has done its work and the chameleons are gone.
        When("StumpBoxQuestClear").Hide("Chameleons"),
        // The stele as its close-up left it: the drawer open, the shovel in it until taken.
        When("StatueQuestClear").Show("StatueDrawer"),
        When("GetItemShovel").Hide("StatueShovel"),
        When("UseItemAcorn")
            .Hide("Bear1", "Bear2", "BearFukidashi")
            .Show("Arrow")
            .Colour("Arrow", Color::White()),
        // The freed frog child's friend: the sheep comes to the clearing.
        When("GetItemFrogChild").Show("Sheep"),
        When("OnClickSquirrel")
            .Hide("Sheep1")
            .Show("Sheep2")
            .Hide("SheepFukidashi")
            .Show("Squirrel"),
        When("GetItemBoard2").Hide("Shine"),
    };
}

void Room5Controller::UseItemAcorn() {
    if (UseItem(10, "UseItemAcorn", "animal", {.refresh = false})) BearDelete();
}

void Room5Controller::BearDelete() {
    PlayAnimation({.onStart =
                       [this] {
                           HideNode("Bear1");
                           ShowNode("Bear2");
                           HideNode("BearFukidashi");
                       },
                   .endFlag = "BearDelete",
                   .onComplete =
                       [this] {
                           // The marker's fade-in is not waited for: the path is open at once.
                           ShowNode("Arrow");
                           Tweens().Fade(Go("Arrow"), 1, 1.0f);
                       }})
        .Append(Tweens().Fade(Go("Bear2"), 0, 1.0f).SetDelay(1.0f));
}

}  // namespace star::game
