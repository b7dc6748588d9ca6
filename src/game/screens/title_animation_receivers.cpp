/*
 * Connects the ends of the two title animations to what follows them. The logo's end chooses by
 * play count between the rating request, opened through TitleManager, and the advertisement; the
 * buttons' end switches on input for three named nodes. Both components look up TitleManager in
 * Start, and a failed lookup leaves a null pointer and a warning.
 */
#include "game/screens/title_animation_receivers.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"
#include "game/screens/title_manager.h"

namespace star::game {

namespace {

TitleManager* FindTitleManager(Engine& engine) {
    Node* holder = engine.tree().Find("TitleManager");
    TitleManager* found = holder ? holder->Get<TitleManager>() : nullptr;
    if (!found) LogWarn("no TitleManager on a node \"TitleManager\"");
    return found;
}

}  // namespace

// ------------------------------------------------------------------------------ logo

void LogoAnimationController::Start() {
    titleManager = FindTitleManager(engine());
}

void LogoAnimationController::EndAnimation() {
    const int playCount = UserData::GetPlayCount();
    // Counts 3, 6 and 9 lead to the request; 0 needs its own test because 0 % 3 is also 0.
    if (playCount > 0 && playCount % 3 == 0)
        ShowReviewPopup();
    else
        ShowCompanyAd();
}

void LogoAnimationController::ShowReviewPopup() {
    // When the request is withheld, nothing takes its place: the advertisement belongs to the
    // other branch.
    if (!Initializer::IsJapanese() || UserData::IsGetNoReviewPopup()) return;
    if (titleManager) titleManager->OpenPopupReview();
}

void LogoAnimationController::ShowCompanyAd() {
    if (Initializer::IsJapanese()) AdController::ShowCompanyAd();
}

// --------------------------------------------------------------------------- buttons

void TitleButtonAnimationController::Start() {
    titleManager = FindTitleManager(engine());
}

void TitleButtonAnimationController::AddRaycastTarget() {
    // The buttons need not lie below the animated node, so the search starts at the topmost
    // ancestor.
    Node* screen = &node();
    while (screen->parent()) screen = screen->parent();
    for (const std::string* name : {&startIM, &continueIM, &otherIM}) {
        if (Node* button = screen->FindDescendant(*name))
            button->SetRaycastTarget(true);
        else
            LogWarn("title button \"" + *name + "\" not found");
    }
}

}  // namespace star::game
