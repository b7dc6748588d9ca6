/*
 * Wires the taps of room 1 to its steps and turns the stored flags into what the room shows.
 * Hotspots() picks a step from the flags and the selected item, while Rules() reads flags only.
 * The ship's tap ends the game: its flag is stored first, then a sequence plays that changes the
 * scene when it completes.
 */
#include "game/island/room1/room1_controller.h"

#include "engine/ease.h"
#include "game/foundation/user_data.h"

namespace star::game {

// Once the turtle has the necklace, the || stops before TellIfEmptyHanded, so it no longer asks
// for one.
std::vector<Hotspot> Room1Controller::Hotspots() {
    return {
        Passage("Arrow").Guarded(),
        Passage("CatCollider").Guarded(),
        CloseUp("Crab1", "Crab").Guarded(),
        TakeOrUse("Turtle",
                  [this] {
                      // The turtle first lends its string, then waits for the necklace; its
                      // bubble already shows the necklace.
                      if (!UserData::GetFlag("GetItemString"))
                          GetItemString();
                      else if (UserData::GetFlag("UseItemNecklace") ||
                               !wants_.TellIfEmptyHanded(Go("Turtle")))
                          UseItemNecklace();
                  }),
        Take("TurtleShine", [this] { GetItemBeautifulStone(); }),
        Use("Jellyfish1",
            [this] {
                // Once room 8 was seen its bubble asks for the friend; before, it only bobs.
                if (!UserData::GetFlag("UseItemJellyfish") && UserData::selectedItem == 0) {
                    if (UserData::GetFlag("FirstVisitRoom8"))
                        wants_.Tell(Go("Jellyfish1"));
                    else
                        wants_.Stir(Go("Jellyfish1"));
                    return;
                }
                // Reached with an item selected or after the friend was given; an empty-handed tap
                // before that has already returned.
                UseItemJellyfish();
            }),
        Take("JellyfishShine", [this] { GetItemCrystal(); }),
        Other("ShipCollider", [this] { OnClickShip(); }).Guarded(),
    };
}

// After the stone is taken both of the first two flags are set, so the rule hiding TurtleShine has
// to follow the one showing it.
DisplayRules Room1Controller::Rules() {
    return {
        When("UseItemNecklace").Hide("TurtleFukidashi").Show("TurtleShine"),
        When("GetItemBeautifulStone").Hide("TurtleShine"),
        When("FirstVisitRoom8").Show("Jellyfish1Fukidashi"),
        When("UseItemJellyfish").Show("Jellyfish2").Hide("Jellyfish1Fukidashi"),
        When("GetItemCrystal").Hide("JellyfishShine"),
        // The star lit the cat's cave: the jellyfish make way and the ship has come.
        When("UseItemStar")
            .Hide("Cat1")
            .Show("Cat2")
            .Hide("Jellyfish1", "Jellyfish2", "Jellyfish3")
            .Show("Ship"),
    };
}

void Room1Controller::OnClickShip() {
    UserData::SetFlag("GameClear", true);
    MoveShipAnimation();
}

void Room1Controller::MoveShipAnimation() {
    // Hiding the collider keeps a second tap from starting the sequence again. The steps add up to
    // 0.8 + 1 + 0.5 + 7 = 9.3 seconds; with InQuint the ship has covered only 1/32 of its way
    // after half of its 7.
    PlayAnimation({.onStart =
                       [this] {
                           HideNode("ShipCollider");
                           gameManager->SetArrow("N");
                       },
                   .onComplete = [] { ChangeScene("ClearScene"); }})
        .Append(Tweens().Move(Go("Anchor"), {0, 70, -24}, 1.0f).SetDelay(0.8f))
        .Append(
            Tweens().Move(Go("Ship"), {-600, 0, 0}, 7.0f).SetDelay(0.5f).SetEase(Ease::InQuint));
}

}  // namespace star::game
