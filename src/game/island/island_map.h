// island_map.h — the island's map: every room, where its ways lead and the pictures it uses.
//
// Index
//   IslandRoom  one row: number, arrow code, left/right/down, passages, pictures' set
//   IslandMap   the rows the game plays (island_map.cpp), looked up by room number
//
// A new room is one row in island_map.cpp; nothing else in the code counts the rooms. The
// room's template is "Prefabs/Room<n>/Room<n>" and its close-ups lie beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace star::game {

struct IslandPassage {
    std::string_view hotspot;  // the room's node that leads away
    int room = 0;
};

struct IslandRoom {
    int number = 0;
    std::string_view arrows;            // arrow code given to SetArrow at activation
    int left = 0, right = 0, down = 0;  // where each arrow leads; 0: nowhere
    std::string_view pictures{};        // sprite set "Images/<pictures>" its scripts draw from
    std::vector<IslandPassage> passages{};
};

class IslandMap {
  public:
    // Every room, in the order of the table.
    static const std::vector<IslandRoom>& Rooms();
    // Room n's row, or nullptr when the island has no room n.
    static const IslandRoom* Room(int n);
    // A number no room of the island has (for "a room that does not exist").
    static int NoSuchRoom();
    // Where every start from the title begins.
    static int StartRoom();

    // "Prefabs/Room<n>/Room<n>" and the folder of its close-ups, "Prefabs/Room<n>/".
    static std::string Template(int n);
    static std::string Folder(int n);
    // Where an arrow or a passage leads from room n; 0 where it leads nowhere.
    static int Left(int n);
    static int Right(int n);
    static int Down(int n);
    static int Passage(int n, std::string_view hotspot);

    // The sprite sets the game screen loads: the shared one, then every room's, each once.
    static std::vector<std::string_view> PictureSets();

    // Plays another island until Reset (tests of rooms that are on the map but not built).
    static void Replace(std::vector<IslandRoom> rooms);
    static void Reset();
};

}  // namespace star::game
