// review_controller.h — the rating request that the title opens at every third showing.
//
// Index
//   ReviewController  script of "Prefabs/Popup/Popup_Review": rate now (opens the store page),
//                     later, or never again ("GetNoReviewPopup")
#pragma once

#include <optional>

#include "game/foundation/atlas_sprite.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

class ReviewController : public LayoutController {
  public:
    static constexpr const char* japaneseText =
        "今後も楽しいアプリを\n提供していく為、\nアプリの評価をお願いします";
    static constexpr const char* englishText = "Please give me a rating";

    // Every node of the open popup, filled at activation.
    static inline NodeMapPtr popupGO;
    // "Images/Overseas/GameUI_Texture_OverSeas"; loaded only away from Japanese devices.
    std::optional<AtlasSprite> atlasSprite;

    Task OnActiveLayout() override;

    // Bound to "ButtonReview", "ButtonNotShow" and "ButtonLater".
    void OnClickButtonReview();
    void OnClickButtonNotShow();
    using LayoutController::Hide;
    void Hide();

    void SetImageOverseas();

    static void Reset() { popupGO.reset(); }
};

}  // namespace star::game
