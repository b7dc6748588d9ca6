#include "game/hints/hint_places.h"

#include <array>

namespace star::game {
namespace {

// The room of each stage's goal, as the first hint names it (stage 14's jellyfish waits in
// the back of the cave, stage 18's lock is inside the ruins, the cat of 22 is seen from the
// turtle's beach).
// clang-format off
constexpr std::array<int, 23> kStageRoom{
    0,
    1, 4, 3, 5, 5, 7, 3, 6, 6, 8, 8,   // stages 1-11
    8, 10, 9, 4, 10, 7, 11, 2, 10, 11, 1,  // stages 12-22
};

struct Place {
    int room;
    std::string_view japanese, english;
};
constexpr Place kPlaces[] = {
    {1, "カメのいる浜辺", "the beach with the turtle"},
    {2, "船のある海岸", "the beach with the ship"},
    {3, "トーテムポールの広場", "the clearing with the totem pole"},
    {4, "花と時計の分かれ道", "the crossroads with the flowers and the clock"},
    {5, "てんとう虫の石碑の原っぱ", "the meadow with the ladybug stele"},
    {6, "鳥の像のある崖", "the cliff with the bird statue"},
    {7, "池", "the pond"},
    {8, "洞窟", "the cave"},
    {9, "洞窟の奥", "the back of the cave"},
    {10, "遺跡の扉の前", "the door of the ruins"},
    {11, "遺跡の中", "the hall inside the ruins"},
    {12, "海のネコのいる場所", "the cat's dark place in the sea"},
};
// clang-format on

}  // namespace

int HintPlaces::RoomOfStage(int stage) {
    if (stage < 1 || stage >= static_cast<int>(kStageRoom.size())) return 0;
    return kStageRoom[stage];
}

std::string_view HintPlaces::Name(int room, bool japanese) {
    for (const Place& place : kPlaces)
        if (place.room == room) return japanese ? place.japanese : place.english;
    return {};
}

std::string HintPlaces::Lead(int stage, bool japanese) {
    const std::string_view name = Name(RoomOfStage(stage), japanese);
    if (name.empty()) return {};
    return std::string(japanese ? "行き先：" : "Go to: ") + std::string(name);
}

}  // namespace star::game
