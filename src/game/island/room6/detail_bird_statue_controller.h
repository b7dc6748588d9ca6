// detail_bird_statue_controller.h — the stone bird under the cliff, up close.
//
// Index
//   DetailBirdStatueController  close-up "BirdStatue": the two red balls are its eyes, set in
//                               either order through one hotspot; with both in place its door
//                               stands open on the animal panel ("BirdStatuePanel"); tapped
//                               on its eyes without a red ball, the stone bird shudders
#pragma once

#include <vector>

#include "engine/tween.h"
#include "game/foundation/feedback.h"
#include "game/foundation/user_data.h"
#include "game/island/detail_script.h"

namespace star::game {

class DetailBirdStatueController : public DetailScript {
  public:
    bool UseItemRedBall1() { return UseItem(11, "UseItemRedBall1", "mono_in"); }
    bool UseItemRedBall2() { return UseItem(16, "UseItemRedBall2", "mono_in"); }

  protected:
    std::vector<Hotspot> Hotspots() override {
        return {CloseUp("AnimalPanel", "BirdStatuePanel"),
                // Either red ball fits; anything else leaves the eyes as they are.
                Use("EyeCollider", [this] {
                    if (!UseItemRedBall1() && !UseItemRedBall2()) Shudder();
                })};
    }
    DisplayRules Rules() override {
        return {
            When("UseItemRedBall1").Show("Eye1"), When("UseItemRedBall2").Show("Eye2"),
            When(Flag("UseItemRedBall1") && "UseItemRedBall2").Hide("DoorClose").Show("DoorOpen")};
    }

  private:
    // An empty eye hole and nothing to fill it: the stone bird shudders (the whole view, so
    // its eyes and door stay in place on it).
    void Shudder() {
        if (UserData::GetFlag("UseItemRedBall1") && UserData::GetFlag("UseItemRedBall2")) return;
        shake_ = Feedback::Shake(node(), shake_);
    }

    Tween shake_;
};

}  // namespace star::game
