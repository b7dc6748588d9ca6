// tutorial1_controller.h — the two-page tutorial popup that explains the controls.
//
// Index
//   Tutorial1Controller  script of "Prefabs/Popup/Popup_Tutorial1": page 1, a tap, page 2, a
//                        tap, then "TutorialFinish" is saved and the popup removes itself;
//                        away from Japanese devices both pages show the English pictures
#pragma once

#include <optional>
#include <string_view>

#include "game/foundation/atlas_sprite.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

class Tutorial1Controller : public LayoutController {
  public:
    // Every node of the open tutorial popup, filled at activation. Popups keep adding to the
    // registry's current map instead of starting their own.
    static inline NodeMapPtr popupGO;
    // "Images/Overseas/GameUI_Texture_Oversea"; loaded only away from Japanese devices.
    std::optional<AtlasSprite> overseaAtlasSprite;
    int clickCount = 0;

    Task OnActiveLayout() override;

    // Bound to "TutorialButton", which covers the whole popup.
    void OnClickTutorial();
    void Next();
    void Finish();
    void Hide();
    void SetImageOverseas();

    static void Reset() { popupGO.reset(); }

  private:
    // A node of this popup; a tap that arrives before activation finds it below our own node.
    Node* PopupNode(std::string_view name) const;
};

}  // namespace star::game
