// show_movie_controller.h — the video offer of the hint screen.
//
// Index
//   ShowMovieController  "Prefabs/Popup/Popup_ShowMovie": asks whether to watch a video for
//                        the hint; "ButtonShow" starts the video, "ButtonClose" closes
//   ActivateVideoPopup   what both video popups do at activation
//
// The popup sets the words of its "Text" node by language at activation, nothing else.
#pragma once

#include <string_view>

#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

// Registers every node of `popup` and writes its "Text" in the device language.
NodeMapPtr ActivateVideoPopup(Node& popup, std::string_view japanese, std::string_view other);

class ShowMovieController : public LayoutController {
  public:
    static constexpr std::string_view textJapanese = "動画を視聴して\nヒントを見ますか？";
    static constexpr std::string_view textOther = "Watch a video for a hint?";

    // Every node of the open offer popup, filled at activation.
    static inline NodeMapPtr popupGO;

    Task OnActiveLayout() override;
    // The watch button: the popup goes at once, sound stops, the video is asked for.
    void OnClickShow();
    void Hide();
    void View() {}

    static void Reset() { popupGO.reset(); }
};

}  // namespace star::game
