// detail_ivy_controller.h — the bush of ivy at the left of the ruins, up close.
//
// Index
//   DetailIvyController  close-up "Ivy": the ivy hides a barrel; the sharp stone cuts it away
//                        and the barrel's face (the chevron lock, "BarrelQuest") can be
//                        tapped; once the lock is solved the barrel stands open and is taken
//                        (before that, tapped, it rattles)
#pragma once

#include <vector>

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
        return {CloseUp("BarrelCollider", "BarrelQuest"),  // the barrel's face, its lock
                Use("Ivy", [this] { OnIvy(); }),
                // Locked, the barrel rattles; its top, above the ivy, answers as the ivy.
                Take("Barrel", [this] {
                    if (UserData::GetFlag("BarrelQuestClear"))
                        GetItemBarrel();
                    else if (!UserData::GetFlag("UseItemStone_Ivy"))
                        OnIvy();
                    else
                        wants_.Tell(Go("Barrel"));
                })};
    }
    DisplayRules Rules() override {
        return {When("UseItemStone_Ivy").Hide("Ivy").Show("BarrelCollider"),
                When("BarrelQuestClear").Show("BarrelHole").Hide("BarrelCollider"),
                When("GetItemBarrel").Hide("Barrel")};
    }

  private:
    void OnIvy() {
        if (!wants_.TellIfEmptyHanded(Go("Ivy"), Go("StoneFukidashi"))) UseItemStone_Ivy();
    }

    WantsFirst wants_;
};

}  // namespace star::game
