/*
 * Runs the title screen from its activation to the tap that leaves it. Awake turns the layout's
 * paths into node references, which OnActiveLayout needs when it sets the switch faces; it also
 * fills the node maps, clears two flags, starts the music and fits the pictures to the device's
 * language. The handlers change the scene, open a page, or put a popup under the popup node. The
 * sound switch keeps no state here: Sound holds it, and the faces are set from it.
 */
#include "game/screens/title_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"
#include "game/screens/url.h"
#include "game/sound/sound.h"
#include "services/services.h"

namespace star::game {

namespace {

// A second tap while the screen is already changing would start a second fade.
bool Fading() {
    // Logs the refused tap itself, so a caller only has to return on true.
    if (!BlackOutController::isBlackOuting) return false;
    LogWarn("ブラックアウト中のタップ防止");
    return true;
}

}  // namespace

void TitleManager::Awake() {
    soundON = Find(soundONPath);
    soundOFF = Find(soundOFFPath);
    popup = Find(popupPath);
}

Task TitleManager::OnActiveLayout() {
    // Both canvases are collected into one map, so a lookup by name through frontGO or backGO does
    // not tell them apart.
    if (Node* front = Find("CanvasFront")) ObjectController::GetAllNodes(*front);
    frontGO = ObjectController::ObjectGO();
    if (Node* back = Find("CanvasBack")) ObjectController::GetAllNodes(*back);
    backGO = ObjectController::ObjectGO();

    UserData::SetFlag("IsHint", false);
    UserData::SetFlag("StartGameOverAnimation", false);
    // Stopping has to come before PlayBGM; the other way round it would silence the music just
    // started.
    Sound::StopAllSound();
    Sound::PlayBGM("game", 1);
    UserData::SetPlayCount();
    if (!Initializer::IsJapanese()) {
        overseaAtlasSprite.emplace("Images/Overseas/Title_Texture_Oversea");
        SetImageOverseas();
    }
    SoundSwitchImageChange();
    if (Initializer::IsJapanese()) AdController::ShowCompanyBanner();
    AdController::HideRectangleBanner();
    co_await NextFrame();
    // Shown now: every game starts on the game screen in room 2, whose pictures are made while
    // the title stays (asked for at boot, they would have held up the title's first frame).
    engine().DrawAhead("Prefabs/Room2/Room2", "Scenes/GameScene", "CanvasUI/RoomLayer");
    engine().DrawAhead("Scenes/GameScene");
}

// With "GameStart" set, nothing is erased yet: the popup's yes button deletes the saved data and
// changes to the game screen, and its no button leaves everything as it was.
void TitleManager::OnClickStart() {
    if (Fading()) return;
    Sound::PlaySE("tap", 1);
    if (UserData::GetFlag("GameStart"))
        OpenPopupContinue();
    else
        ChangeScene("GameScene");
}

// Enters the same scene as a new game; the saved data is simply left in place.
void TitleManager::OnClickContinue() {
    if (Fading()) return;
    Sound::PlaySE("tap", 1);
    ChangeScene("GameScene");
}

void TitleManager::OnClickOtherApp() {
    Sound::PlaySE("tap", 1);
    Services::Of(engine()).analytics().Event("OnClickOtherApp");
    URL::Open(URL::OtherAppURL());
}

void TitleManager::OnClickPrivacyPolicy() {
    Sound::PlaySE("tap", 1);
    // Without a browser (or a network) the player still reads the policy, in the game.
    if (!URL::Open(URL::PrivacyPolicyURL())) OpenPopupPrivacyPolicy();
}

void TitleManager::SoundSwitchChange() {
    if (Sound::isEnable())
        Sound::SetSoundDisable();
    else
        Sound::SetSoundEnable();
    // Must follow the switch, since the faces are chosen from the state Sound reports now.
    SoundSwitchImageChange();
}

void TitleManager::OpenPopupContinue() {
    OpenPopup("Prefabs/Popup/Popup_Continue");
}

void TitleManager::OpenPopupPrivacyPolicy() {
    OpenPopup("Prefabs/Popup/Popup_PrivacyPolicy");
}

void TitleManager::OpenPopupReview() {
    OpenPopup("Prefabs/Popup/Popup_Review");
}

void TitleManager::OpenPopup(const char* resource) {
    // The reference is asked at each opening, and without a layer the popup is logged and not
    // created.
    Node* layer = popup.get();
    if (!layer) {
        LogWarn(std::string("title has no popup layer for ") + resource);
        return;
    }
    engine().templates().Instantiate(resource, layer);
}

void TitleManager::SoundSwitchImageChange() {
    const bool on = Sound::isEnable();
    if (Node* n = soundON.get()) n->SetActive(on);
    if (Node* n = soundOFF.get()) n->SetActive(!on);
}

void TitleManager::SetImageOverseas() {
    // SwapSprite relies on this check, as it uses the atlas without testing the optional itself.
    if (!overseaAtlasSprite) return;
    SwapSprite(backGO, "Logo", "TitleLogo");
    SwapSprite(frontGO, "PrivacyPolicy", "PrivacyPolicy");
    SwapSprite(frontGO, "ButtonStart", "ButtonStart");
    SwapSprite(frontGO, "ButtonContinue", "ButtonContinue");
    if (frontGO)
        if (Node* n = (*frontGO)["ButtonFirstGame"]) n->SetActive(false);
}

// A null map, an unknown node or a missing sprite each end the swap early, with the template's
// picture and size untouched.
void TitleManager::SwapSprite(const NodeMapPtr& map, const char* nodeName, const char* spriteName) {
    Node* target = map ? (*map)[nodeName] : nullptr;
    if (!target) return;
    SpriteRef picture = overseaAtlasSprite->GetSprite(spriteName);
    if (!picture) return;
    target->SetSize(picture->size);
    target->SetSprite(std::move(picture));
    if (target->hitArea()) target->SetHitAreaFromSize();  // the button's tap area follows
}

}  // namespace star::game
