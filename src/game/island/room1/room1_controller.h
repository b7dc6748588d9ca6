// room1_controller.h — the beach where the game ends: the turtle, the jellyfish, the crab, the
// cat islet and, at the end, the ship.
//
// Index
//   Room1Controller  room 1: passages up to room 4 and into the cat islet (room 12), the crab
//                    close-up, the turtle's string, necklace and stone, the jellyfish's friend
//                    and blue crystal, and the ship that sails off into the ending
#pragma once

#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room1Controller : public RoomScript {
  public:
    Room1Controller() : RoomScript(1) {}

    // --- take and use steps ---
    void GetItemString() { TakeItem(2, "GetItemString"); }
    void UseItemNecklace() { UseItem(3, "UseItemNecklace", "animal"); }
    void GetItemBeautifulStone() { TakeItem(4, "GetItemBeautifulStone"); }
    void UseItemJellyfish() { UseItem(26, "UseItemJellyfish", "animal"); }
    void GetItemCrystal() { TakeItem(27, "GetItemCrystal"); }

    // --- the ship ---
    // "GameClear" is stored at the tap, before the ship leaves.
    void OnClickShip();
    // Anchor up, then the ship sails off to the left; the ending follows.
    void MoveShipAnimation();

  protected:
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;

  private:
    WantsFirst wants_;
};

}  // namespace star::game
