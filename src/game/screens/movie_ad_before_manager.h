// movie_ad_before_manager.h — the screen "MovieAdBeforeScene" that a game over leads to.
//
// Index
//   MovieAdBeforeManager  shows an interstitial over a short game-over notice; its retry button
//                         ("ButtonRetry") sets "GameOverContinue" and goes back to the game
//                         screen, which then keeps the room the player was in
//
// The retry waits for the player rather than for the advertisement's close event, so the
// screen works the same whether an advertisement was shown, failed to load, or is still open
// (the advertisement's overlay lies on top and takes the taps until it is closed).
#pragma once

#include "game/foundation/layout_controller.h"

namespace star::game {

class MovieAdBeforeManager : public LayoutController {
  public:
    static constexpr const char* japaneseText = "ざんねん！\nもういちど挑戦しよう";
    static constexpr const char* englishText = "Oops!\nLet's try that again";

    // The notice goes up at once, in the device's language.
    void Awake() override;
    Task OnActiveLayout() override;

    // Bound to "ButtonRetry".
    void OnClickRetry();
};

}  // namespace star::game
