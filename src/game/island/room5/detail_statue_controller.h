// detail_statue_controller.h — the ladybug stele: five dials set where a ladybug has its spots.
//
// Index
//   DetailStatueController  close-up "Statue": each dial carries one bar and turns an eighth of
//                           a circle clockwise per tap; its value (1 upright, 2 "/", 3 "—",
//                           4 "\") steps 1..4 while its orientation steps 1..8, so opposite
//                           orientations read the same. Both are stored. The bars of the
//                           ladybug's spots in room 3 open the base, which holds the old shovel
#pragma once

#include <array>
#include <vector>

#include "engine/tween.h"
#include "game/island/puzzle_script.h"

namespace star::game {

class DetailStatueController : public PuzzleScript {
  public:
    static constexpr int kDials = 5;
    static constexpr float kTurnSeconds = 0.5f;

    DetailStatueController();

    // Orientation step 1..8 of each dial (index 0 unused), kept with `answer`.
    std::vector<int> dialTapCount;
    // The angle of each orientation step, degrees (index 0 is not a step).
    static constexpr std::array<float, 9> dialRotate = {0,    0,    -45,  -90, -135,
                                                        -180, -225, -270, -315};

    void GetItemShovel() { TakeItem(8, "GetItemShovel"); }
    // The stored values and orientations, shown at once; the first opening stores the start.
    void SetImage() override;
    // Dial n: nothing once solved; "tap", the next value and orientation, stored, and a
    // further 45-degree turn clockwise over 0.5 s.
    void OnClickPanel(int _dialNumber) override;
    // Every dial back to its starting value and orientation, stored, turning there in 0.5 s.
    void Reset() override;

  protected:
    std::vector<Hotspot> ItemHotspots() override {
        return {Take("Shovel", [this] { GetItemShovel(); })};
    }
    DisplayRules Rules() override {
        return {When("GetItemShovel").Hide("Shovel"),
                When("StatueQuestClear").Hide("CloseBase").Show("OpenBase").Hide("ButtonOK")};
    }

  private:
    // The value a dial at orientation step `count` shows (two opposite steps, one value).
    static int ValueOf(int count) { return (count - 1) % 4 + 1; }
    // Value and step of a dial into the store.
    void StoreDial(int dial);
    // Ends the dial's running turn where it is, so the next one starts from there.
    void StopTurn(int dial);

    std::array<Tween, kDials + 1> turn_{};
    std::array<float, kDials + 1> turnTarget_{};  // unwrapped angle the running turn ends at
};

}  // namespace star::game
