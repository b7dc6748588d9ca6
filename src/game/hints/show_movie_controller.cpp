/*
 * Prepares both video popups at activation and turns a tap on the offer into a video request.
 */
#include "game/hints/show_movie_controller.h"

#include <string>

#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/initializer.h"
#include "game/sound/sound.h"

namespace star::game {

NodeMapPtr ActivateVideoPopup(Node& popup, std::string_view japanese, std::string_view other) {
    ObjectController::GetAllNodes(popup);
    // ObjectGO takes no popup argument, so it is read after GetAllNodes has been given this one.
    NodeMapPtr map = ObjectController::ObjectGO();
    if (Node* text = popup.FindDescendant("Text"))
        text->SetTextValue(std::string(Initializer::IsJapanese() ? japanese : other));
    return map;
}

Task ShowMovieController::OnActiveLayout() {
    popupGO = ActivateVideoPopup(node(), textJapanese, textOther);
    co_return;
}

void ShowMovieController::OnClickShow() {
    LogInfo("Tester OnClickShow");
    // Only static calls follow, so nothing below depends on the popup's node.
    Hide();
    Sound::StopAllSE();
    Sound::StopBGM(0.5f);
    AdController::ShowMovieAd();
}

void ShowMovieController::Hide() {
    node().Destroy();
}

}  // namespace star::game
