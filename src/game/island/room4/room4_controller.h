// room4_controller.h — the crossroads above the beach: the monkey that blocks the ways on, the
// firefly in the bushes, the flowers beside the monkey and the mushroom that grows.
//
// Index
//   Room4Controller  room 4: only the down arrow (to room 1) until the monkey has its banana;
//                    then it fades away, the left, right and down arrows show and the path
//                    marker "Arrow" up to room 6 fades in. The butterfly net catches the
//                    firefly (tapped without it, a bubble shows the net); the flowers and
//                    the mushroom (grown once the blue crystal is taken in room 1) open
//                    their close-ups
#pragma once

#include <string>
#include <vector>

#include "game/island/room_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class Room4Controller : public RoomScript {
  public:
    Room4Controller() : RoomScript(4) {}

    // --- use and take steps ---
    // The banana to the monkey: used up, "animal", and the monkey leaves (MonkeyDelete).
    void UseItemBanana();
    // The net on the firefly; the net is used up only by its second catch (the red ball at
    // room 7's fence being the other), then the firefly goes into the bag.
    void UseItemMysid_Firefly();
    void GetItemFirefly() { TakeItem(15, "GetItemFirefly"); }

    // --- the monkey ---
    // The happy monkey fades out after a second; the arrows and the path marker follow.
    void MonkeyDelete();

  protected:
    // Down only while the monkey sits in the way; left, right and down once it had its banana.
    std::string ArrowCode() const override;
    std::vector<Hotspot> Hotspots() override;
    DisplayRules Rules() override;

  private:
    WantsFirst wants_;
};

}  // namespace star::game
