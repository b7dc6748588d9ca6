// hint_places.h — where each stage's next step is, so the first hint can say where to go.
//
// Index
//   HintPlaces  stage -> room of the island, and each room's name as a player would call it
//               (Japanese and English); the first hint leads with that name
#pragma once

#include <string>
#include <string_view>

namespace star::game {

class HintPlaces {
  public:
    // The room where stage `stage`'s next step is taken; 0 for a stage outside 1-22.
    static int RoomOfStage(int stage);
    // The room's name in the game's language ("the pond"); empty for a room not on the list.
    static std::string_view Name(int room, bool japanese);
    // The line the first hint starts with ("Go to: the pond"); empty when the stage has none.
    static std::string Lead(int stage, bool japanese);
};

}  // namespace star::game
