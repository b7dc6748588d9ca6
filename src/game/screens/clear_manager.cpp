/*
 * Runs the ending screen: activation records the visit, collects the canvas nodes, and swaps in
 * overseas pictures on devices that are not Japanese. The button handlers then leave for the title
 * or open a page outside the game.
 */
#include "game/screens/clear_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/screens/url.h"
#include "game/sound/sound.h"
#include "services/services.h"

namespace star::game {

Task ClearManager::OnActiveLayout() {
    Services::Of(engine()).analytics().Event("Clear");
    if (Node* canvas = Find("CanvasClear")) ObjectController::GetAllNodes(*canvas);
    GO = ObjectController::ObjectGO();
    // The node map and the atlas must both be in place before SetImageOverseas, which returns
    // without changing anything if either is missing.
    if (!Initializer::IsJapanese()) {
        overseaAtlasSprite.emplace("Images/Overseas/Title_Texture_Oversea");
        SetImageOverseas();
    }
    if (Initializer::IsJapanese()) AdController::ShowCompanyBanner();
    AdController::HideRectangleBanner();
    co_await NextFrame();
}

void ClearManager::OnClickButtonTop() {
    // A second tap during the fade would start a second one.
    if (BlackOutController::isBlackOuting) {
        LogWarn("ブラックアウト中のタップ防止");
        return;
    }
    Sound::PlaySE("tap", 1);
    ChangeScene("TitleScene");
}

void ClearManager::OnClickButtonReview() {
    Sound::PlaySE("tap", 1);
    Services::Of(engine()).analytics().Event("OnClickButtonReview");
    URL::Open(URL::GetStoreURL());
}

void ClearManager::OnClickOtherApp() {
    Sound::PlaySE("tap", 1);
    URL::Open(URL::OtherAppURL());
}

void ClearManager::OnClickButtonTwitter() {
    Sound::PlaySE("tap", 1);
    URL::Open(URL::GetTwitterURL());
}

void ClearManager::SetImageOverseas() {
    if (!overseaAtlasSprite || !GO) return;
    // The left name is the node's and the right one the atlas sprite's; they can differ, as
    // ButtonTop and Crear_ButtonTop do.
    const std::pair<const char*, const char*> swaps[] = {
        {"ClearImage", "ClearImage"},
        {"ButtonTop", "Crear_ButtonTop"},
        {"ButtonReview", "Crear_ButtonReview"},
    };
    for (const auto& [nodeName, spriteName] : swaps) {
        Node* target = (*GO)[nodeName];
        SpriteRef picture = target ? overseaAtlasSprite->GetSprite(spriteName) : nullptr;
        // A missing node or a missing sprite ends up here as null, and the node keeps its template
        // picture and size.
        if (!picture) continue;
        // The size is read first because the move on the next line may leave picture empty.
        target->SetSize(picture->size);
        target->SetSprite(std::move(picture));
        if (target->hitArea()) target->SetHitAreaFromSize();
    }
    if (Node* other = (*GO)["ButtonOtherApp"]) other->SetActive(false);
}

}  // namespace star::game
