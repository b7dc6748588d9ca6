// detail_mush_room_door_controller.h — the door of the mushroom house, up close.
//
// Index
//   DetailMushRoomDoorController  close-up "MushRoomDoor": the round door with its colour lock
//                                 (three mushrooms growing beside it, purple, red, yellow,
//                                 give the colours); once the lock is solved the door stands
//                                 open and a red ball lies inside
#pragma once

#include <vector>

#include "game/island/detail_script.h"

namespace star::game {

class DetailMushRoomDoorController : public DetailScript {
  public:
    void GetItemRedBall1() { TakeItem(11, "GetItemRedBall1"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {CloseUp("DoorClose", "MushRoomDoorQuest"),
                Take("RedBall", [this] { GetItemRedBall1(); })};
    }
    DisplayRules Rules() override {
        return {When("MushRoomDoorQuestClear").Hide("DoorClose").Show("RedBall"),
                When("GetItemRedBall1").Hide("RedBall")};
    }
};

}  // namespace star::game
