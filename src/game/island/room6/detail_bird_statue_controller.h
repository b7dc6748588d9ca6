// detail_bird_statue_controller.h — the stone bird under the cliff, up close.
//
// Index
//   DetailBirdStatueController  close-up "BirdStatue": the two red balls are its eyes, set in
//                               either order through one hotspot; with both in place its door
//                               stands open on the animal panel ("BirdStatuePanel"); tapped
//                               empty-handed on an empty eye hole, the stone bird shudders
#pragma once

#include <vector>

#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"
#include "game/island/wants_first.h"

namespace star::game {

class DetailBirdStatueController : public DetailScript {
  public:
    bool UseItemRedBall1() { return UseItem(11, "UseItemRedBall1", "mono_in"); }
    bool UseItemRedBall2() { return UseItem(16, "UseItemRedBall2", "mono_in"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {CloseUp("AnimalPanel", "BirdStatuePanel"),
                // Either red ball fits. Empty-handed at an empty eye hole the whole view
                // shudders, so its eyes and door stay in place on it.
                Use("EyeCollider", [this] {
                    if (!BothEyes() && wants_.TellIfEmptyHanded(&node())) return;
                    if (!UseItemRedBall1()) UseItemRedBall2();
                })};
    }
    DisplayRules Rules() override {
        return {
            When("UseItemRedBall1").Show("Eye1"), When("UseItemRedBall2").Show("Eye2"),
            When(Flag("UseItemRedBall1") && "UseItemRedBall2").Hide("DoorClose").Show("DoorOpen")};
    }

  private:
    static bool BothEyes() {
        return UserData::GetFlag("UseItemRedBall1") && UserData::GetFlag("UseItemRedBall2");
    }

    WantsFirst wants_;
};

}  // namespace star::game
