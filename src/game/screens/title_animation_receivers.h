// title_animation_receivers.h — what the title's logo and button animations call when they end.
//
// Index
//   LogoAnimationController         end of the logo animation: on Japanese devices, the rating
//                                   request at every third showing of the title, else the
//                                   Japanese network's full-screen advertisement
//   TitleButtonAnimationController  end of the buttons' entrance: start, continue and other
//                                   apps become pressable (the template has them refuse input)
//
// Both sit on the animated node beside its AnimationClip, whose events name them
// ("LogoAnimationController.EndAnimation", "TitleButtonAnimationController.AddRaycastTarget").
#pragma once

#include <string>

#include "engine/component.h"

namespace star::game {

class TitleManager;

class LogoAnimationController : public Component {
  public:
    TitleManager* titleManager = nullptr;

    void Start() override;

    void EndAnimation();
    void ShowReviewPopup();
    void ShowCompanyAd();
};

class TitleButtonAnimationController : public Component {
  public:
    TitleManager* titleManager = nullptr;
    // Layout data: the names of the three buttons on this screen.
    std::string startIM, continueIM, otherIM;

    void Start() override;

    void AddRaycastTarget();
};

}  // namespace star::game
