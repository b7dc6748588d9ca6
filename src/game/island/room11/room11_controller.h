// room11_controller.h — inside the ruins: the right wall with the crystal's hole, the left
// wall's hidden door and the treasure box.
//
// Index
//   Room11Controller  room 11: the down arrow back to room 10; the right wall (its grid
//                     puzzle, then its opened hole), the left wall's hole, the treasure box
//                     and the star ball inside it
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/room_script.h"

namespace star::game {

class Room11Controller : public RoomScript {
  public:
    Room11Controller() : RoomScript(11) {}

    void GetItemStarBall3() { TakeItem(37, "GetItemStarBall3"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {
            Other("RightWall",
                  [this] {
                      // Solved, the wall is a hole with the pepper in it.
                      if (UserData::GetFlag("RightWallQuestClear"))
                          ShowWallHole("Right");
                      else
                          gameManager->ShowDetail("RightWallQuest");
                  }),
            CloseUp("TreasureBoxClose", "TreasureBoxQuest"),
            Other("LeftWallCollider", [this] { ShowWallHole("Left"); }),
            Take("StartSeed", [this] { GetItemStarBall3(); }),
        };
    }
    DisplayRules Rules() override {
        return {
            When("OnClickWallHoleDoor").Hide("LeftWall1").Show("LeftWall2"),
            // The lithograph stands in the opened hole until it is taken.
            When("GetItemStonePlate").Sprite("LeftWall2", "Room_Texture11/Room11_LeftWall3"),
            When("TreasureBoxQuestClear").Hide("TreasureBoxClose").Show("TreasureBoxOpen"),
            When("GetItemStarBall3").Hide("StartSeed"),
            // The right wall as it is: the crystal in its hole, then the 5 on the grid and
            // the opened hole with the pepper, then the hole empty.
            When("UseItemCrystal").Sprite("RightWall", "Room_Texture11/Room11_RightWallCrystal"),
            When("RightWallQuestClear").Sprite("RightWall", "Room_Texture11/Room11_RightWallOpen"),
            When("GetItemPepper").Sprite("RightWall", "Room_Texture11/Room11_RightWallTaken"),
        };
    }

  private:
    void ShowWallHole(const char* side) {
        UserData::direction = side;
        gameManager->ShowDetail("WallHole");
    }
};

}  // namespace star::game
