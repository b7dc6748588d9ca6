// user_data.h — the progress store: every saved key of the game, and the run state.
//
// Index
//   UserData  class-level accessors over the engine's preference store (a flag is true only
//             when stored as exactly 1; absent keys read 0/false; nothing is written on read),
//             and the seven run-state values that live for the process
//
// Values are returned as stored: code that uses one as an index checks its range itself (a
// damaged save may hold anything).
//
// Every key is named once: a room's in its folder's stored_keys.txt, the others in the one
// beside this file. A new flag or counter adds its row there (tools/check_keys.py checks that
// what is read is written, and what is written read or kept).
#pragma once

#include <string>
#include <string_view>

namespace star::game {

class UserData {
  public:
    // --- flags and raw integers ---
    static bool GetFlag(std::string_view progress) { return GetBool(progress, false); }
    static void SetFlag(std::string_view progress, bool flag) { SetBool(progress, flag); }
    static int GetInt(std::string_view name);
    static void SetInt(std::string_view name, int number);
    // A stored counter: never below 0.
    static int GetCount(std::string_view name);

    // --- the bag: "Item" + slot 1..5 ---
    static int GetItemNumber(int itemBagNumber);
    static void SetItemNumber(int itemBagNumber, int itemNumber);

    // --- counters and marks ---
    // A stored counter plus one: it stays at the top of the range, and a negative (tampered)
    // count counts as 0. Returns the new count.
    static int CountUp(std::string_view name);
    static int GetPlayCount() { return GetCount("PlayCount"); }
    static void SetPlayCount() { CountUp("PlayCount"); }
    static bool IsGetNoReviewPopup() { return GetBool("GetNoReviewPopup", false); }
    static void SetGetNoReviewPopup(bool flag) { SetBool("GetNoReviewPopup", flag); }
    static bool GetSynthesisFlag(int number) {
        return GetBool(Key("SynthesisFlag", number), false);
    }
    static void SetSynthesisFlag(int number, bool flag) {
        SetBool(Key("SynthesisFlag", number), flag);
    }

    // --- puzzle settings: prefix + cell (or dial) number ---
    static int GetBeachBoxQuestAnswer(int n) { return Cell("BeachBoxQuestNumber", n); }
    static void SetBeachBoxQuestAnswer(int n, int v) { SetCell("BeachBoxQuestNumber", n, v); }
    static int GetTotemPoleQuestAnswer(int n) { return Cell("TotemPoleQuestNumber", n); }
    static void SetTotemPoleQuestAnswer(int n, int v) { SetCell("TotemPoleQuestNumber", n, v); }
    static int GetClockQuestAnswer(int n) { return Cell("ClockQuestNumber", n); }
    static void SetClockQuestAnswer(int n, int v) { SetCell("ClockQuestNumber", n, v); }
    static int GetStatueQuestAnswer(int n) { return Cell("StatueQuestNumber", n); }
    static void SetStatueQuestAnswer(int n, int v) { SetCell("StatueQuestNumber", n, v); }
    static int GetStatueQuestTapCount(int n) { return Cell("StatueQuestTapCount", n); }
    static void SetStatueQuestTapCount(int n, int v) { SetCell("StatueQuestTapCount", n, v); }
    static int GetMushRoomDoorQuestAnswer(int n) { return Cell("MushRoomDoorQuestNumber", n); }
    static void SetMushRoomDoorQuestAnswer(int n, int v) {
        SetCell("MushRoomDoorQuestNumber", n, v);
    }
    static int GetBigFlowerQuestAnswer(int n) { return Cell("BigFlowerQuestNumber", n); }
    static void SetBigFlowerQuestAnswer(int n, int v) { SetCell("BigFlowerQuestNumber", n, v); }
    static int GetPrisonQuestAnswer(int n) { return Cell("PrisonQuestNumber", n); }
    static void SetPrisonQuestAnswer(int n, int v) { SetCell("PrisonQuestNumber", n, v); }
    static int GetBarrelQuestAnswer(int n) { return Cell("BarrelQuestNumber", n); }
    static void SetBarrelQuestAnswer(int n, int v) { SetCell("BarrelQuestNumber", n, v); }
    static int GetPillarQuestAnswer(int n) { return Cell("PillarQuestNumber", n); }
    static void SetPillarQuestAnswer(int n, int v) { SetCell("PillarQuestNumber", n, v); }
    static int GetTreasureBoxQuestAnswer(int n) { return Cell("TreasureBoxQuestNumber", n); }
    static void SetTreasureBoxQuestAnswer(int n, int v) { SetCell("TreasureBoxQuestNumber", n, v); }
    static bool GetRightWallQuestAnswer(int n) {
        return GetBool(Key("RightWallQuestAnswer", n), false);
    }
    static void SetRightWallQuestAnswer(int n, bool f) {
        SetBool(Key("RightWallQuestAnswer", n), f);
    }

    // Erases every stored key (a new game from the title).
    static void DeleteAll();

    // --- run state: not stored, shared by every screen, survives screen changes ---
    static inline int nowRoomNumber = 0;
    static inline int selectedItem = 0;
    static inline bool isDetail = false;
    static inline bool isDetail2 = false;
    static inline bool showPopup = false;
    static inline bool isAnimation = false;
    static inline std::string direction;

    // The run state of a freshly started process.
    static void ResetRunState();

    // "Item" + 3 → "Item3": prefix and plain decimal number, no separator.
    static std::string Key(std::string_view prefix, int number);

  private:
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static int Cell(std::string_view prefix, int n) { return GetInt(Key(prefix, n)); }
    static void SetCell(std::string_view prefix, int n, int v) { SetInt(Key(prefix, n), v); }
};

}  // namespace star::game
