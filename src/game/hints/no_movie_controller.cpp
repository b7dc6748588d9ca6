/*
 * Fills the no-video popup at activation through the helper it shares with the offer popup.
 */
#include "game/hints/no_movie_controller.h"

#include "game/hints/show_movie_controller.h"

namespace star::game {

Task NoMovieController::OnActiveLayout() {
    popupGO = ActivateVideoPopup(node(), textJapanese, textOther);
    co_return;
}

void NoMovieController::Hide() {
    node().Destroy();
}

}  // namespace star::game
