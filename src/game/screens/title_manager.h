// title_manager.h — the title screen "TitleScene".
//
// Index
//   TitleManager  script on the node "TitleManager": start, continue, start over (with its
//                 confirmation popup), other apps, privacy policy and the sound switch; counts
//                 each showing ("PlayCount"), starts the music and places the banners
//
// The screen's design sets the switch faces and the popup layer as paths below the node
// ("soundON": "CanvasFront/SoundSwitch/SoundOn"). The logo and the buttons animate in on their
// own (AnimationClip); their end events reach LogoAnimationController and
// TitleButtonAnimationController.
#pragma once

#include <optional>
#include <string>

#include "game/foundation/atlas_sprite.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

class TitleManager : public LayoutController {
  public:
    // Everything under "CanvasFront" (buttons) and under "CanvasBack" (logo, background). The
    // title does not start a new registry map, so both name the same map.
    NodeMapPtr frontGO, backGO;
    NodeRef soundON, soundOFF, popup;
    // "Images/Overseas/Title_Texture_Oversea"; loaded only away from Japanese devices.
    std::optional<AtlasSprite> overseaAtlasSprite;

    // Layout data: paths below this node.
    std::string soundONPath, soundOFFPath, popupPath;

    void Awake() override;
    Task OnActiveLayout() override;

    // Button handlers (bound in the screen's template).
    void OnClickStart();
    void OnClickContinue();
    void OnClickOtherApp();
    void OnClickPrivacyPolicy();
    void SoundSwitchChange();

    void OpenPopupContinue();
    void OpenPopupReview();
    void OpenPopupPrivacyPolicy();
    void SoundSwitchImageChange();
    void SetImageOverseas();

  private:
    void OpenPopup(const char* resource);
    // A sprite of the English set onto a node of `map`, which then takes the sprite's size.
    void SwapSprite(const NodeMapPtr& map, const char* nodeName, const char* spriteName);
};

}  // namespace star::game
