#include "game/island/room6/room6_controller.h"

#include "game/sound/sound.h"

namespace star::game {

std::vector<Hotspot> Room6Controller::Hotspots() {
    return {
        Passage("CaveCollider").Guarded(),
        Passage("BirdArrow").Guarded(),
        CloseUp("BirdStatue", "BirdStatue").Guarded(),
        CloseUp("TreeDoorCollider", "TreeDoor").Guarded(),
        // Its bubble already shows the pickaxe.
        Use("Mole1",
            [this] {
                if (!wants_.TellIfEmptyHanded(Go("Mole1"))) UseItemIceAxe();
            })
            .Guarded(),
        Use("Bird1Image",
            [this] {
                // Touched empty-handed, the hurt bird flinches.
                if (!wants_.TellIfEmptyHanded(Go("Bird1Image"))) UseItemMedicine();
            })
            .Guarded(),
    };
}

DisplayRules Room6Controller::Rules() {
    return {
        // The mole comes out once the bear of the forest has its acorn.
        When("UseItemAcorn").Show("Mole"),
        When("UseItemIceAxe").Hide("Mole", "Rock").Show("CaveCollider"),
        // The bird lands hurt here once the cave has been seen.
        When("FirstVisitRoom8").Show("Bird1"), When("UseItemMedicine").Hide("Bird1").Show("Bird2"),
        // The statue and the tree door as their close-ups left them.
        When("UseItemRedBall1").Show("StatueEye1"), When("UseItemRedBall2").Show("StatueEye2"),
        When(Flag("UseItemRedBall1") && "UseItemRedBall2").Show("StatueDoorOpen"),
        When("UseItemShovelHandle").Show("TreeDoorHandle"),
        When("TreeDoorOpen").Hide("TreeDoorHandle").Show("TreeDoorOpen"),
        When("GetItemHoney").Hide("HoneyGlow"),  // the light was the extract's
    };
}

void Room6Controller::UseItemIceAxe() {
    // No redraw: the rule for the pickaxe would hide the mole before it could break the rock.
    if (UseItem(17, "UseItemIceAxe", "animal", {.refresh = false})) MoleAnimation();
}

void Room6Controller::MoleAnimation() {
    Node* mole = Go("Mole2");
    const auto swing = [this, mole](float delay) {
        return Tweens().Rotate(mole, {0, 0, -15}, 0.2f).SetDelay(delay);
    };
    const auto back = [this, mole] { return Tweens().Rotate(mole, {0, 0, 0}, 0.2f); };
    PlayAnimation({.onStart =
                       [this] {
                           HideNode("Mole1");
                           ShowNode("Mole2");
                           HideNode("MoleFukidashi");
                       },
                   .endFlag = "MoleAnimationEnd",
                   // The rules are not run again: they draw the same when the room is next built.
                   .onComplete = [this] { ShowNode("CaveCollider"); }})
        .Append(Tweens().Move(mole, {-65, -410, -10}, 1.0f).SetDelay(1.0f))
        .Append(swing(0.2f))
        .InsertCallback(2.4f, [] { Sound::PlaySE("ice_ax", 1); })
        .Append(back())
        .Append(swing(0.2f))
        .Append(back())
        .Append(swing(0.2f))
        .Append(back())
        .Append(Tweens().Fade(Go("Rock"), 0, 1.0f).SetDelay(0.2f))
        .Append(Tweens().Move(mole, {80, -380, -10}, 0.8f).SetDelay(0.5f))
        .Join(Tweens().Fade(mole, 0, 0.5f));
}

}  // namespace star::game
