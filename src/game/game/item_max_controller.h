// item_max_controller.h — the bag-full popup.
//
// Index
//   ItemMaxController  layout of "Prefabs/Popup/Popup_ItemMax" (node "Text", close control
//                      "ButtonClose" → Hide); tells the player nothing more can be taken
#pragma once

#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"

namespace star::game {

class ItemMaxController : public LayoutController {
  public:
    static constexpr const char* englishText = "Items are full and can not be obtained";
    static constexpr const char* japaneseText = "アイテムがいっぱいで\n入手できません";

    static inline NodeMapPtr popupGO;

    Task OnActiveLayout() override;
    // Closes without a sound; the popup never marked a popup as open.
    void Hide() { node().Destroy(); }

    static void Reset() { popupGO.reset(); }
};

}  // namespace star::game
