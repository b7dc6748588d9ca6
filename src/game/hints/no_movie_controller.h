// no_movie_controller.h — the hint screen's popup saying that no video can be shown.
//
// Index
//   NoMovieController  "Prefabs/Popup/Popup_NoMovie": its words by language, "ButtonClose"
//                      closes
#pragma once

#include <string_view>

#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

class NoMovieController : public LayoutController {
  public:
    static constexpr std::string_view textJapanese =
        "ただいま見れる動画はありません\n時間をおいてから\n再度お試しください";
    static constexpr std::string_view textOther = "Please see again later";

    // Every node of the open no-video popup, filled at activation.
    static inline NodeMapPtr popupGO;

    Task OnActiveLayout() override;
    void Hide();
    void View() {}

    static void Reset() { popupGO.reset(); }
};

}  // namespace star::game
