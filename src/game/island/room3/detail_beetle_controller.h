// detail_beetle_controller.h — the beetles' branch on the tree of the clearing, up close.
//
// Index
//   DetailBeetleController  close-up "Beetle": the first beetle to take; then a bare spot on
//                           the branch, where the insect extract draws the second beetle;
//                           tapped empty-handed, the spot says it wants the extract
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailBeetleController : public DetailScript {
  public:
    void GetItemBeetle1() { TakeItem(6, "GetItemBeetle1"); }
    bool UseItemHoney() { return UseItem(12, "UseItemHoney", "doorbell"); }
    void GetItemBeetle2() { TakeItem(13, "GetItemBeetle2"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {
            TakeOrUse("Beetle",
                      [this] {
                          if (UserData::GetFlag("GetItemBeetle1"))
                              GetItemBeetle2();
                          else
                              GetItemBeetle1();
                      }),
            // A little hop of a sound: the spot is waiting for a beetle to come.
            Use("BeetleCollider", [this] {
                if (!wants_.TellIfEmptyHanded(Go("BeetleCollider"), Go("BeetleFukidashi"), "pyoko"))
                    UseItemHoney();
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
    WantsFirst wants_;
};

}  // namespace star::game
