/*
 * Answers questions about the island from one constant table, found by linear search on the room
 * number. Lookups go through Rooms(), which hands out the replacement while one is set, so Replace
 * and Reset switch the ways and picture sets together. Folder and Template only build a path from
 * the number and never check that the room exists.
 */
#include "game/island/island_map.h"

#include <algorithm>
#include <optional>

#include "engine/log.h"

namespace star::game {
namespace {

// Not tied to the table: StartRoom gives 2 even while a replacement is in play.
constexpr int kStartRoom = 2;
// Pictures every room may use (white fades, shared props).
constexpr std::string_view kSharedPictures = "Common_Texture";

// The island. Rooms 3, 4 and 5 form a ring; room 4 shows "A" once the monkey had its banana
// (room4_controller.cpp), and its left and right lead where this row says.
const std::vector<IslandRoom>& Island() {
    // clang-format off
    static const std::vector<IslandRoom> rooms = {
    //   room arrows left right down pictures          passages: hotspot → room
        {1,   "R",   0,   2,    0,   "Room_Texture1",  {{"Arrow", 4}, {"CatCollider", 12}}},
        {2,   "L",   1,   0,    0,   "Room_Texture2",  {}},
        {3,   "LR",  5,   4,    0,   "Room_Texture2",  {}},
        {4,   "B",   3,   5,    1,   "Room_Texture3",  {{"Arrow", 6}}},
        {5,   "LR",  4,   3,    0,   "Room_Texture3",  {{"Arrow", 7}}},
        {6,   "B",   0,   0,    4,   "Room_Texture4",  {{"CaveCollider", 8}, {"BirdArrow", 10}}},
        {7,   "B",   0,   0,    5,   "Room_Texture4",  {}},
        {8,   "B",   0,   0,    6,   "Room_Texture5",  {{"Arrow", 9}}},
        {9,   "B",   0,   0,    8,   "Room_Texture9",  {}},
        {10,  "N",   0,   0,    0,   "Room_Texture6",  {{"Arrow", 6}, {"DoorOpenCollider", 11}}},
        {11,  "B",   0,   0,    10,  "Room_Texture11", {}},
        {12,  "B",   0,   0,    1,   "Room_Texture1",  {}},
    };
    // clang-format on
    return rooms;
}

// Disengaged means the built-in island. An engaged but empty vector still counts as a replacement,
// an island without rooms.
std::optional<std::vector<IslandRoom>>& Replacement() {
    static std::optional<std::vector<IslandRoom>> rooms;
    return rooms;
}

}  // namespace

const std::vector<IslandRoom>& IslandMap::Rooms() {
    return Replacement() ? *Replacement() : Island();
}

const IslandRoom* IslandMap::Room(int n) {
    for (const IslandRoom& r : Rooms())
        if (r.number == n) return &r;
    return nullptr;
}

// One above the highest number: 13 for the built-in table, 1 for an empty one.
int IslandMap::NoSuchRoom() {
    int highest = 0;
    for (const IslandRoom& r : Rooms()) highest = std::max(highest, r.number);
    return highest + 1;
}

int IslandMap::StartRoom() {
    return kStartRoom;
}

std::string IslandMap::Folder(int n) {
    return "Prefabs/Room" + std::to_string(n) + "/";
}

std::string IslandMap::Template(int n) {
    return Folder(n) + "Room" + std::to_string(n);
}

// 0 stands both for a missing arrow and for an unknown room; use Room to tell them apart. Right
// and Down do the same.
int IslandMap::Left(int n) {
    const IslandRoom* r = Room(n);
    return r ? r->left : 0;
}

int IslandMap::Right(int n) {
    const IslandRoom* r = Room(n);
    return r ? r->right : 0;
}

int IslandMap::Down(int n) {
    const IslandRoom* r = Room(n);
    return r ? r->down : 0;
}

// Names match exactly: room 4 with "Arrow" gives 6. An unknown room ends in the same error and 0.
int IslandMap::Passage(int n, std::string_view hotspot) {
    if (const IslandRoom* r = Room(n))
        for (const IslandPassage& p : r->passages)
            if (p.hotspot == hotspot) return p.room;
    LogError("room " + std::to_string(n) + " has no passage \"" + std::string(hotspot) +
             "\" on the island map: add it to the room's row in island_map.cpp");
    return 0;
}

// Rooms 1 and 12 share "Room_Texture1", which is listed once, at its first use. The views point at
// the rows' text and do not own it.
std::vector<std::string_view> IslandMap::PictureSets() {
    std::vector<std::string_view> sets{kSharedPictures};
    for (const IslandRoom& r : Rooms())
        if (!r.pictures.empty() && std::find(sets.begin(), sets.end(), r.pictures) == sets.end())
            sets.push_back(r.pictures);
    return sets;
}

// Frees the rows of an earlier replacement, so pointers from Room and references from Rooms must
// not be kept across this call or Reset. Rows hold string views, whose text must outlive them.
void IslandMap::Replace(std::vector<IslandRoom> rooms) {
    Replacement() = std::move(rooms);
}

void IslandMap::Reset() {
    Replacement().reset();
}

}  // namespace star::game
