// button_action.h — visible press feedback on a button, with the "tap" sound.
//
// Index
//   ButtonAction  template component: shrink (actionType 0) or darken (1) while pressed
//
// `scale` is the button's normal size in percent of the node's unit scale: 100 draws the node at
// scale 1, and a press shrinks it to (scale - 10) percent, so the default shrinks to 90 %.
// Templates leave the node's own scale at 1 and set `scale` (100 unless the button is drawn
// larger or smaller at rest).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/tween.h"

namespace star::game {

// Press feedback only; the button's action is wired separately (a click handler or Button).
// Its handlers go through the click guards on the press and release kinds.
class ButtonAction : public Component {
  public:
    static constexpr float pressedScaleDrop = 10;  // percent points taken off while pressed
    static constexpr float scaleDuration = 0.2f;
    static constexpr Color pressedColor{0.7f, 0.7f, 0.7f, 1};

    int actionType = 0;      // 0: shrink, 1: darken, other: none
    float scale = 100;       // normal size in percent (see above)
    std::string buttonName;  // a label for the designers; unused here

    void Awake() override;

  private:
    void ActionType();   // shrink
    void ActionType1();  // darken
    void ScaleTo(float percent);

    Tween scaleTween_;
};

}  // namespace star::game
