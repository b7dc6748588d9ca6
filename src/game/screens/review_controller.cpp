/*
 * Sets the request's text on activation and, away from Japanese devices, swaps in pictures from
 * the overseas atlas. The review and not-show handlers both end in Hide, which destroys the
 * popup's node.
 */
#include "game/screens/review_controller.h"

#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"
#include "game/screens/url.h"

namespace star::game {

Task ReviewController::OnActiveLayout() {
    // Fills the registry map that the next line fetches, so the order matters.
    ObjectController::GetAllNodes(node());
    popupGO = ObjectController::ObjectGO();
    Node* text = popupGO->Contains("Text") ? (*popupGO)["Text"] : nullptr;
    if (Initializer::IsJapanese()) {
        if (text) text->SetTextValue(japaneseText);
    } else {
        if (text) text->SetTextValue(englishText);
        // The atlas has to exist first: SetImageOverseas returns at once without it.
        atlasSprite.emplace("Images/Overseas/GameUI_Texture_OverSeas");
        SetImageOverseas();
    }
    co_await NextFrame();
}

void ReviewController::OnClickButtonReview() {
    URL::Open(URL::GetStoreURL());
    Hide();
}

void ReviewController::OnClickButtonNotShow() {
    // LogoAnimationController::ShowReviewPopup checks this and then no longer opens the request.
    UserData::SetGetNoReviewPopup(true);
    Hide();
}

void ReviewController::Hide() {
    node().Destroy();
}

void ReviewController::SetImageOverseas() {
    if (!atlasSprite || !popupGO) return;
    const std::pair<const char*, const char*> swaps[] = {
        {"Image", "ReviewImage"},
        {"ButtonReview", "ButtonEvaluation"},
        {"ButtonLater", "ButtonLater"},
        {"ButtonNotShow", "ButtonNotShow"},
    };
    for (const auto& [nodeName, spriteName] : swaps) {
        Node* target = (*popupGO)[nodeName];
        SpriteRef picture = target ? atlasSprite->GetSprite(spriteName) : nullptr;
        // A missing node or sprite skips this pair only, and the template's picture stays.
        if (!picture) continue;
        target->SetSize(picture->size);
        target->SetSprite(std::move(picture));
        if (target->hitArea()) target->SetHitAreaFromSize();
    }
}

}  // namespace star::game
