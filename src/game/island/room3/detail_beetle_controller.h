// detail_beetle_controller.h — the beetles' branch on the tree of the clearing, up close.
//
// Index
//   DetailBeetleController  close-up "Beetle": the first beetle to take; then a bare spot on
//                           the branch, where the insect extract draws the second beetle;
//                           tapped without the extract, the spot shakes and a bubble asks
//                           for it
#pragma once

#include <vector>

#include "engine/tween.h"
#include "game/foundation/feedback.h"
#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/sound/sound.h"

namespace star::game {

class DetailBeetleController : public DetailScript {
  public:
    void GetItemBeetle1() { TakeItem(6, "GetItemBeetle1"); }
    bool UseItemHoney() { return UseItem(12, "UseItemHoney", "doorbell"); }
    void GetItemBeetle2() { TakeItem(13, "GetItemBeetle2"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {TakeOrUse("Beetle",
                          [this] {
                              if (UserData::GetFlag("GetItemBeetle1"))
                                  GetItemBeetle2();
                              else
                                  GetItemBeetle1();
                          }),
                Use("BeetleCollider", [this] {
                    if (!UseItemHoney()) AskForExtract();
                })};
    }
    DisplayRules Rules() override {
        return {
            When(!Flag("GetItemBeetle1")).Stop(),
            When("GetItemBeetle1").Hide("Beetle").Show("BeetleCollider").StopUnless("UseItemHoney"),
            When("UseItemHoney").Show("Beetle").Hide("BeetleCollider", "BeetleFukidashi"),
            When("GetItemBeetle2").Hide("Beetle")};
    }

  private:
    // The spot says what it needs: its bubble, a shake, and with an empty hand a little hop
    // sound (a wrong item gets the bag's own refusal instead).
    void AskForExtract() {
        ShowNode("BeetleFukidashi");
        if (Node* spot = Go("BeetleCollider")) shake_ = Feedback::Shake(*spot, shake_);
        if (UserData::selectedItem == 0) Sound::PlaySE("pyoko", 1);
    }

    Tween shake_;
};

}  // namespace star::game
