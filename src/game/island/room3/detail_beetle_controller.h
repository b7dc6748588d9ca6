// detail_beetle_controller.h — the beetles' branch on the tree of the clearing, up close.
//
// Index
//   DetailBeetleController  close-up "Beetle": the first beetle to take; then a bare spot on
//                           the branch, where the insect extract draws the second beetle
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"

namespace star::game {

class DetailBeetleController : public DetailScript {
  public:
    void GetItemBeetle1() { TakeItem(6, "GetItemBeetle1"); }
    void UseItemHoney() { UseItem(12, "UseItemHoney", "doorbell"); }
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
                Use("BeetleCollider", [this] { UseItemHoney(); })};
    }
    DisplayRules Rules() override {
        return {
            When(!Flag("GetItemBeetle1")).Stop(),
            When("GetItemBeetle1").Hide("Beetle").Show("BeetleCollider").StopUnless("UseItemHoney"),
            When("UseItemHoney").Show("Beetle").Hide("BeetleCollider"),
            When("GetItemBeetle2").Hide("Beetle")};
    }
};

}  // namespace star::game
