// room7_controller.h — the pond: the fence, the singing frog, the mushroom house, the giant
// flower behind the board bridge, the giant frog in the water and, once the ruins' right wall
// is open, the raccoon who washes the lithograph.
//
// Index
//   Room7Controller  room 7: close-ups of the fence, the frog and the mushroom door; the board
//                    laid as a bridge to the giant flower and its petal lock; the giant frog
//                    that swallows the flower's seed and spits it out for the pepper; the
//                    raccoon's wash; the star ball and the clean lithograph to take
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room7Controller : public RoomScript {
  public:
    Room7Controller() : RoomScript(7) {}

    // --- take and use steps ---
    // Either wooden board bridges the gap: the two look and read alike, so the one the player
    // holds serves; the other then serves the frog statue.
    void UseItemBoard1();
    // The flower is out of reach across the gap until a board bridges it.
    void OnClickFlower1();
    void UseItemPepper();
    void GetItemStarBall1() { TakeItem(35, "GetItemStarBall1"); }
    void UseItemStonePlate();
    void GetItemStonePlate2() { TakeItem(34, "GetItemStonePlate2"); }

    // --- animations ---
    // The giant frog's tongue takes the seed out of the opened flower; plays once.
    void FrogPondAnimation();
    // The pepper: the frog spits the seed onto the bank and sinks away.
    void UsePepperAnimation();
    // The raccoon scrubs the lithograph in a lather of bubbles.
    void RaccoonAnimation();

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;
    void AfterDisplayRules() override;

  private:
    WantsFirst wants_;
};

}  // namespace star::game
