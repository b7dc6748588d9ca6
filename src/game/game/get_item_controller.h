// get_item_controller.h — the item popup: one item large with its name, and where two items
// are combined.
//
// Index
//   GetItemController  layout of "Prefabs/Popup/Popup_GetItem" (nodes "Item", "ItemName",
//                      "Partner" with "PartnerItem", close control "ButtonClose" → Hide)
//
// Combining: with item A's popup open (from the bag), the player selects its partner B in the
// bag (it shows beside A's picture) and taps A's picture; both leave the bag and the result
// arrives with its own popup. Any other pair is refused with the "no" bubble.
#pragma once

#include "engine/node.h"
#include "engine/tween.h"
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
    NodeRef partner;  // "Partner": the item chosen in the bag, beside the picture

    Task OnActiveLayout() override;
    void ChangeImage(int _itemNumber);
    // Makes the picture tappable for combining (no click guards on it).
    void AddClickEvent();
    // The chosen item combines: both leave, the result arrives. Any other chosen item is
    // refused (GameManager::RefuseSelected) and the picture shakes.
    void ItemSynthesis();
    void Update() override;
    void OnClickEvent() { ItemSynthesis(); }
    void Hide();

    static void Reset() { popupGO.reset(); }

  private:
    int partnerShown_ = 0;
    Tween shake_;
};

}  // namespace star::game
