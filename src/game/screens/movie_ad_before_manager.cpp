/*
 * Writes the notice in the device's language, hides both banners before asking for the
 * interstitial, and returns to the game screen on a retry tap.
 */
#include "game/screens/movie_ad_before_manager.h"

#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

void MovieAdBeforeManager::Awake() {
    if (Node* text = node().FindDescendant("Text"))
        text->SetTextValue(Initializer::IsJapanese() ? japaneseText : englishText);
}

Task MovieAdBeforeManager::OnActiveLayout() {
    AdController::HideRectangleBanner();
    AdController::HideCompanyBanner();
    AdController::ShowInterstitial();
    co_await NextFrame();
}

void MovieAdBeforeManager::OnClickRetry() {
    // A tap during a fade is dropped before the sound, the flag or a second scene change.
    if (BlackOutController::isBlackOuting) {
        LogWarn("ブラックアウト中のタップ防止");
        return;
    }
    Sound::PlaySE("tap", 1);
    UserData::SetFlag("GameOverContinue", true);
    ChangeScene("GameScene");
}

}  // namespace star::game
