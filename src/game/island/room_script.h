// room_script.h — the base of every room script.
//
// Index
//   RoomScript  activation R1–R8: analytics event "Room<n>", isDetail false, node map, game
//               screen, arrow code, hotspots (in table order), display rules, then a bounce
//               of anything new here (island_news.h)
//
// A room script is its number, its hotspot table, its display rules and its steps; its arrow
// code and where its passages lead are its row of the island map (island_map.cpp). Room 1
// reads:
//
//   class Room1Controller : public RoomScript {
//     public:
//       Room1Controller() : RoomScript(1) {}
//       void GetItemString() { TakeItem(2, "GetItemString"); }
//       void UseItemNecklace() { UseItem(3, "UseItemNecklace", "animal"); }
//       void OnClickShip() { UserData::SetFlag("GameClear", true); MoveShipAnimation(); }
//       …
//     protected:
//       std::vector<Hotspot> Hotspots() override {
//           return {
//               Passage("Arrow").Guarded(),
//               Passage("CatCollider").Guarded(),
//               CloseUp("Crab1", "Crab").Guarded(),
//               TakeOrUse("Turtle", [this] {
//                   if (UserData::GetFlag("GetItemString")) UseItemNecklace();
//                   else GetItemString();
//               }),
//               Take("TurtleShine", [this] { GetItemBeautifulStone(); }),
//               …
//               Other("ShipCollider", [this] { OnClickShip(); }).Guarded(),
//           };
//       }
//       DisplayRules Rules() override {
//           return {
//               When("UseItemNecklace").Hide("TurtleFukidashi").Show("TurtleShine"),
//               When("GetItemBeautifulStone").Hide("TurtleShine"),
//               …
//           };
//       }
//   };
//
// tests/unit/island_pattern_test.cpp holds the whole of it as a fixture.
#pragma once

#include <string>

#include "game/island/scene_script.h"

namespace star::game {

class RoomScript : public SceneScript {
  public:
    explicit RoomScript(int roomNumber) : roomNumber_(roomNumber) {}

    Task OnActiveLayout() override;
    int roomNumber() const { return roomNumber_; }

  protected:
    // The code given to SetArrow at activation: the island map's (room 4 chooses by a flag).
    virtual std::string ArrowCode() const;
    // A passage row: `node` leads where the island map says for this room.
    Hotspot Passage(std::string node) const;

  private:
    // Things of the island's news table that appeared here unseen: marked seen, and bounced.
    void GreetNews();

    int roomNumber_;
};

}  // namespace star::game
