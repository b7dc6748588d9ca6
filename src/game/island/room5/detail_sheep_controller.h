// detail_sheep_controller.h — the sheep's woolly back, up close.
//
// Index
//   DetailSheepController  close-up "Sheep": every tap on the back ruffles the wool a step
//                          further ("Base1" → "Base2" → "Base3"); the fourth view shows the
//                          squirrel hidden in it, and tapping the squirrel lets it out for good
//                          (in the room it sits beside the sheep, with the board it had); from
//                          then on the back opens parted and empty
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/sound/sound.h"

namespace star::game {

class DetailSheepController : public DetailScript {
  public:
    // Views of the back so far; 1 at every opening, not stored.
    int tapCount = 1;

    void OnClickSheep1() { OnClickSheep(); }
    void OnClickSheep2() { OnClickSheep(); }
    void OnClickSheep3() { OnClickSheep(); }
    void OnClickSquirrel() {
        UserData::SetFlag("OnClickSquirrel", true);
        Sound::PlaySE("pyoko", 1);
        ChangeImagesByFlag();
    }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {Other("Base1", [this] { OnClickSheep1(); }),
                Other("Base2", [this] { OnClickSheep2(); }),
                Other("Base3", [this] { OnClickSheep3(); }),
                Other("Squirrel", [this] { OnClickSquirrel(); })};
    }
    DisplayRules Rules() override {
        return {When([this] { return tapCount == 2; }).Hide("Base1").Show("Base2"),
                When([this] { return tapCount == 3; }).Hide("Base2").Show("Base3"),
                When([this] { return tapCount == 4; }).Show("Squirrel"),
                // Once the squirrel is out, the wool stays parted where it hid, and empty.
                When("OnClickSquirrel")
                    .Hide("Base1", "Base2", "Squirrel", "Head")
                    .Show("Base3", "Head2")};
    }

  private:
    // The three backs do the same: one more view, "pyoko", redraw.
    void OnClickSheep() {
        ++tapCount;
        Sound::PlaySE("pyoko", 1);
        ChangeImagesByFlag();
    }
};

}  // namespace star::game
