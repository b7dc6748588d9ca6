#include "game/island/room7/room7_controller.h"

#include "game/foundation/user_data.h"

namespace star::game {

std::vector<Hotspot> Room7Controller::Hotspots() {
    return {
        CloseUp("FenceCollider", "Fence").Guarded(),
        CloseUp("Frog1", "Frog").Guarded(),
        CloseUp("MushRoom", "MushRoomDoor").Guarded(),
        // Out of reach until the board bridges the water.
        Other("Flower1", [this] { OnClickFlower1(); }).Guarded(),
        Use("Bridge1", [this] { UseItemBoard1(); }).Guarded(),
        // Lurking, the frog waits for the flower to open; having swallowed its seed, it sits
        // tight: only then has it anything to spit out, and the pepper will shift it.
        Use("FrogPond1",
            [this] {
                if (!UserData::GetFlag("FrogPondAnimationEnd"))
                    wants_.Tell(Go("FrogPond1"));
                else if (!wants_.TellIfEmptyHanded(Go("FrogPond1")))
                    UseItemPepper();
            })
            .Guarded(),
        Take("Seed", [this] { GetItemStarBall1(); }).When("UseItemPepper").Guarded(),
        Use("Raccoon1",
            [this] {
                if (!wants_.TellIfEmptyHanded(Go("Raccoon1"))) UseItemStonePlate();
            })
            .Guarded(),
        Take("RaccoonShine", [this] { GetItemStonePlate2(); }).Guarded(),
    };
}

DisplayRules Room7Controller::Rules() {
    return {
        When("UseItemStone_Fence").Hide("Fence1").Show("Fence2"),
        // The board gone, the painted strip shows whole.
        When("GetItemBoard1").Sprite("Fence2", "Room_Texture4/Room7_Fence3"),
        When("UseItemBoard1").Hide("Bridge1").Show("Bridge2"),
        // The flower opens; the giant frog has come up beside it.
        When("BigFlowerQuestClear").Hide("Flower1").Show("Flower2").Place("FrogPond1", {0, 0, -10}),
        When("FrogPondAnimationEnd").Hide("Seed"),
        When("UseItemChild").Show("Frog2"),
        When("RightWallQuestClear").Show("Raccoon1"),
        // The seed lies on the bank where the frog spat it, until it is taken.
        When("UsePepperAnimation")
            .Colour("Seed", Color::White())
            .Place("Seed", {-1.3f, -2.2f, -4})
            .Show("Seed", "SeedShine")
            .Hide("FrogPond1", "FrogPond2"),
        When("GetItemStarBall1").Hide("Seed"),
        When("UseItemStonePlate").Show("RaccoonShine"),
        When("GetItemStonePlate2").Hide("RaccoonShine"),
        // The mushroom house's door stands open once its lock is solved.
        When("MushRoomDoorQuestClear").Sprite("MushRoom", "Room_Texture4/Room7_MushRoomOpen"),
    };
}

void Room7Controller::UseItemBoard1() {
    if (wants_.TellIfEmptyHanded(Go("Bridge1"), Go("BridgeFukidashi"))) return;
    UseItem(UserData::selectedItem == 23 ? 23 : 21, "UseItemBoard1", "doorbell");
}

void Room7Controller::OnClickFlower1() {
    if (UserData::GetFlag("UseItemBoard1")) {
        gameManager->ShowDetail("BigFlowerQuest");
        return;
    }
    wants_.Tell(Go("Bridge1"), Go("BridgeFukidashi"));
}

void Room7Controller::AfterDisplayRules() {
    // The first showing of the room after the flower opened.
    if (UserData::GetFlag("BigFlowerQuestClear") && !UserData::GetFlag("FrogPondAnimationEnd"))
        FrogPondAnimation();
}

// The tongue is out at 2.0 s and back at 3.2 s (1 + 1 + 0.2 + 1), drawing the seed along; the
// seed's fade begins at 3.0 s, just before the end.
void Room7Controller::FrogPondAnimation() {
    // The flag goes in at the start: an interrupted swallow never plays again.
    PlayAnimation({.onStart = [] { UserData::SetFlag("FrogPondAnimationEnd", true); },
                   .onComplete = [this] { HideNode("Seed"); }})
        .Append(Tweens().Scale(Go("FrogPondTongue"), {1, 1, 1}, 1.0f).SetDelay(1.0f))
        .Append(Tweens().Scale(Go("FrogPondTongue"), {1, 0, 1}, 1.0f).SetDelay(0.2f))
        .Join(Tweens().Move(Go("Seed"), {0, 0.5f, -4}, 1.0f))
        .InsertCallback(3.0f, [this] { Tweens().Fade(Go("Seed"), 0, 0.5f); });
}

void Room7Controller::UseItemPepper() {
    // A redraw here would run before the animation has set its own flag, so it is left to the end
    // of UsePepperAnimation, where the rules hide both frog pictures and add the shine.
    if (UseItem(33, "UseItemPepper", "animal", {.refresh = false})) UsePepperAnimation();
}

void Room7Controller::UsePepperAnimation() {
    PlayAnimation({.onStart =
                       [this] {
                           HideNode("FrogPond1");
                           ShowNode("FrogPond2");
                           if (Node* seed = Go("Seed")) {
                               // Made transparent and put at the frog's mouth before it is shown,
                               // so it does not flash up elsewhere. The move then ends at {-1.3,
                               // -2.2, -4}, the same spot the rule uses; change both together or
                               // the seed jumps at the redraw.
                               seed->SetColor({1, 1, 1, 0});
                               seed->SetPosition({0, 0.5f, -4});
                           }
                           ShowNode("Seed");
                       },
                   .endFlag = "UsePepperAnimation",
                   .refresh = true})
        .Append(Tweens().Fade(Go("Seed"), 1, 0.5f).SetDelay(0.8f))
        .Join(Tweens().Move(Go("Seed"), {-1.3f, -2.2f, -4}, 1.0f))
        .Append(Tweens().Move(Go("FrogPond2"), {0, -150, -12}, 0.8f));
}

void Room7Controller::UseItemStonePlate() {
    // The rule for this flag shows "RaccoonShine", so an immediate redraw would give the plate
    // away before the bubble has played.
    if (UseItem(32, "UseItemStonePlate", "animal", {.refresh = false})) RaccoonAnimation();
}

void Room7Controller::RaccoonAnimation() {
    PlayAnimation({.onStart =
                       [this] {
                           HideNode("Raccoon1");
                           ShowNode("Raccoon2");
                       },
                   .endFlag = "RaccoonAnimationEnd",
                   .onComplete =
                       [this] {
                           // No redraw is asked for, so the end picture is set by hand, matching
                           // what the rules show for the raccoon and its shine.
                           ShowNode("Raccoon1");
                           HideNode("Raccoon2");
                           ShowNode("RaccoonShine");
                       }})
        .Append(Tweens().Scale(Go("Bubble"), {0.8f, 1, 1}, 0.3f).SetDelay(0.8f))
        .Append(Tweens().Scale(Go("Bubble"), {1, 0.8f, 1}, 0.3f))
        .Append(Tweens().Scale(Go("Bubble"), {0.8f, 0.9f, 1}, 0.3f))
        .Append(Tweens().Scale(Go("Bubble"), {0.9f, 0.8f, 1}, 0.3f))
        .Append(Tweens().Scale(Go("Bubble"), {1, 1, 1}, 0.3f));
}

}  // namespace star::game
