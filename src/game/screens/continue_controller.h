// continue_controller.h — the title's start-over confirmation.
//
// Index
//   ContinueController  script of "Prefabs/Popup/Popup_Continue": yes erases every saved value
//                       and starts a new game, no just closes the popup
#pragma once

#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

class ContinueController : public LayoutController {
  public:
    static constexpr const char* japaneseText =
        "途中までの保存データがあります。\n最初から始める場合保存データは\n削除されます。\nよろしい"
        "ですか？";
    static constexpr const char* englishText =
        "You have a saved game. Starting over erases it. Start a new game?";

    NodeMapPtr popupGO;

    // The question goes up at once, so the popup never shows without it.
    void Awake() override;
    Task OnActiveLayout() override;

    // Bound to "ButtonYes" and "ButtonNo".
    void OnClickButtonYes();
    void OnClickButtonNo();
    using LayoutController::Hide;
    void Hide();
};

}  // namespace star::game
