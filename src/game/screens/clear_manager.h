// clear_manager.h — the ending screen "ClearScene".
//
// Index
//   ClearManager  script on the node "ClearManager": records "Clear" at every arrival, shows the
//                 clear picture in the device's language, and offers back to the title, rating
//                 the game, the maker's other apps (Japanese devices) and its social page
//
// The ending neither starts nor stops music and saves nothing.
#pragma once

#include <optional>

#include "game/foundation/atlas_sprite.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

class ClearManager : public LayoutController {
  public:
    // Everything under "CanvasClear", filled at activation.
    NodeMapPtr GO;
    // "Images/Overseas/Title_Texture_Oversea"; loaded only away from Japanese devices.
    std::optional<AtlasSprite> overseaAtlasSprite;

    Task OnActiveLayout() override;

    // Button handlers (bound in the screen's template).
    void OnClickButtonTop();
    void OnClickButtonReview();
    void OnClickOtherApp();
    void OnClickButtonTwitter();

    void SetImageOverseas();
};

}  // namespace star::game
