// detail_mush_room_door_quest_controller.h — the colour lock of the mushroom house's door.
//
// Index
//   DetailMushRoomDoorQuestController  close-up "MushRoomDoorQuest": three panels, each
//                                      cycling through six colours (white, blue, yellow,
//                                      purple, green, red), kept in the store; purple, red,
//                                      yellow opens the door, and OK then returns to it
#pragma once

#include "game/foundation/user_data.h"
#include "game/island/puzzle_script.h"
#include "game/island/room7/answers.h"

namespace star::game {

class DetailMushRoomDoorQuestController : public PuzzleScript {
  public:
    DetailMushRoomDoorQuestController()
        : PuzzleScript({.solvedFlag = "MushRoomDoorQuestClear",
                        .answer = {0, 1, 1, 1},
                        .correctAnswer = Solution(kMushRoomDoorQuestAnswer),
                        .low = 1,
                        .high = 6,
                        .stored = Stored(&UserData::GetMushRoomDoorQuestAnswer,
                                         &UserData::SetMushRoomDoorQuestAnswer),
                        .display = SpritePerValue("Room_Texture4/DetailMushRoomDoorQuest_Panel"),
                        .leaveTo = "MushRoomDoor"}) {}
};

}  // namespace star::game
