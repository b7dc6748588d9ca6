// get_item_controller.h — the item popup: one item large with its name, and where two items
// are combined.
//
// Index
//   GetItemController  layout of "Prefabs/Popup/Popup_GetItem" (nodes "Item", "ItemName",
//                      close control "ButtonClose" → Hide)
//
// Combining: with item A's popup open (from the bag), the player selects its partner B in the
// bag and taps A's picture; both leave the bag and the result arrives with its own popup.
#pragma once

#include "engine/node.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"
#include "game/game/item_setting.h"

namespace star::game {

class GameManager;

class GetItemController : public LayoutController {
  public:
    static inline NodeMapPtr popupGO;
    GameManager* gameManager = nullptr;
    ItemSettingBase itemData;
    ItemSetting* itemSetting = nullptr;
    NodeRef itemImage;
    NodeRef itemName;

    Task OnActiveLayout() override;
    void ChangeImage(int _itemNumber);
    // Makes the picture tappable for combining (no click guards on it).
    void AddClickEvent();
    void ItemSynthesis();
    void OnClickEvent() { ItemSynthesis(); }
    void Hide();

    static void Reset() { popupGO.reset(); }
};

}  // namespace star::game
