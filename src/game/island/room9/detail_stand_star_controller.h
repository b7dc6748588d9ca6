// detail_stand_star_controller.h — the stand in the back of the cave, up close.
//
// Index
//   DetailStandStarController  close-up "StandStar": the three cups of the stand take the
//                              three star balls, in any order and over any number of
//                              visits; each shows its seed. The third ball of one opening
//                              sounds "special"
#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailStandStarController : public DetailScript {
  public:
    // Balls placed since this opening (a close-up is built anew each time).
    int starBallUseCount = 0;

    void UseItemStarBall1() { UseItemStarBall(35, "UseItemStarBall1"); }
    void UseItemStarBall2() { UseItemStarBall(36, "UseItemStarBall2"); }
    void UseItemStarBall3() { UseItemStarBall(37, "UseItemStarBall3"); }
    void UseItemStarBallSE();

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Use("Base", [this] {
            if (Holding(35)) return UseItemStarBall1();
            if (Holding(36)) return UseItemStarBall2();
            if (Holding(37)) return UseItemStarBall3();
            // An empty cup waits for its ball.
            if (UserData::selectedItem == 0 &&
                (!UserData::GetFlag("UseItemStarBall1") || !UserData::GetFlag("UseItemStarBall2") ||
                 !UserData::GetFlag("UseItemStarBall3")))
                wants_.Tell(Go("Base"));
        })};
    }
    DisplayRules Rules() override {
        return {When("UseItemStarBall1").Show("StarSeed1"),
                When("UseItemStarBall2").Show("StarSeed2"),
                When("UseItemStarBall3").Show("StarSeed3")};
    }

  private:
    void UseItemStarBall(int item, std::string_view flag);
    WantsFirst wants_;
};

}  // namespace star::game
