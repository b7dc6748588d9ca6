// detail_clock_quest_controller.h — the four clocks in the grown mushroom.
//
// Index
//   DetailClockQuestController  close-up "Clock": four clocks (Panel1 upper left, Panel2 upper
//                               right, Panel3 lower left, Panel4 lower right), each showing a
//                               digit 0–9 that a tap advances, kept in the store. Each clock's
//                               hand ends in a colour and shape (green triangle, red circle,
//                               blue diamond, yellow square) that the lit crystals of the cave
//                               give a digit to: 8, 6, 5, 2. Solved, the hatch under the clocks
//                               opens on the gear
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/puzzle_script.h"
#include "game/island/room4/answers.h"

namespace star::game {

class DetailClockQuestController : public PuzzleScript {
  public:
    DetailClockQuestController()
        : PuzzleScript(
              {.solvedFlag = "ClockQuestClear",
               .answer = {0, 0, 0, 0, 0},
               .correctAnswer = Solution(kClockQuestAnswer),
               .low = 0,
               .high = 9,
               .stored = Stored(&UserData::GetClockQuestAnswer, &UserData::SetClockQuestAnswer),
               .display = SpritePerValue("Room_Texture3/DetailClockQuest_Panel"),
               .openOnSolve = true}) {}

    void GetItemGear() { TakeItem(29, "GetItemGear"); }

  protected:
    std::vector<Hotspot> ItemHotspots() override {
        return {Take("Gear", [this] { GetItemGear(); })};
    }
    DisplayRules Rules() override {
        return {When("ClockQuestClear").Hide("Clock1").Show("ClockOpen").Hide("ButtonOK"),
                When("GetItemGear").Hide("Gear")};
    }
};

}  // namespace star::game
