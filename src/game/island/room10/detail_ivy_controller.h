// detail_ivy_controller.h — the bush of ivy at the left of the ruins, up close.
//
// Index
//   DetailIvyController  close-up "Ivy": the ivy hides a barrel; the sharp stone cuts it away
//                        and the barrel's face (the chevron lock, "BarrelQuest") can be
//                        tapped; once the lock is solved the barrel stands open and is taken
#pragma once

#include <vector>

#include "engine/tween.h"
#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailIvyController : public DetailScript {
  public:
    // The stone has three uses (the pond's fence, the cave's monument, the ivy): it leaves
    // the bag only at the last of them, otherwise it stays, still selected.
    void UseItemStone_Ivy() {
        const bool lastUse =
            UserData::GetFlag("UseItemStone_Fence") && UserData::GetFlag("UseItemStone_Monument");
        UseItem(20, "UseItemStone_Ivy", "cutting", {.consume = lastUse});
    }
    void GetItemBarrel() { TakeItem(25, "GetItemBarrel"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {CloseUp("BarrelCollider", "BarrelQuest"),
                Use("Ivy",
                    [this] {
                        if (!WantsFirst::TellIfEmptyHanded(Go("Ivy"), Go("StoneFukidashi"), shake_))
                            UseItemStone_Ivy();
                    }),
                Take("Barrel", [this] { GetItemBarrel(); }).When("BarrelQuestClear")};
    }
    DisplayRules Rules() override {
        return {When("UseItemStone_Ivy").Hide("Ivy").Show("BarrelCollider"),
                When("BarrelQuestClear").Show("BarrelHole").Hide("BarrelCollider"),
                When("GetItemBarrel").Hide("Barrel")};
    }

  private:
    Tween shake_;
};

}  // namespace star::game
