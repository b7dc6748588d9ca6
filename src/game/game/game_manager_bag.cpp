// The item bag of the game screen: takes, uses, removals, the slots' pictures and taps, and the
// two popups the bag opens.
#include "engine/button.h"
#include "engine/input.h"
#include "engine/log.h"
#include "game/foundation/feedback.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/game/item_bag.h"
#include "game/game/item_setting.h"

namespace star::game {

void GameManager::GetItem(int _itemNumber, bool _showPopup) {
    if (!ItemBag::IsItem(_itemNumber)) {
        LogWarn("GetItem: " + ItemSetting::NoSuchItem(_itemNumber));
        return;
    }
    popItemNumber = _itemNumber;
    if (ItemBag::Put(_itemNumber)) {
        itemCount = UserData::GetInt("ItemCount");
        if (_showPopup) OpenPopup();
        SetItemBagImage();
    }
    notShowPopup = false;
}

void GameManager::IsItemMax() {
    Build("Prefabs/Popup/Popup_ItemMax", popup);
}

void GameManager::UseItem(bool lostItem) {
    if (UserData::selectedItem == 0) return;
    if (!lostItem) {
        LostItem(UserData::selectedItem);
        return;
    }
    UserData::selectedItem = 0;
    SetItemBagImage();
}

void GameManager::LostItem(int itemNumber) {
    if (ItemBag::Remove(itemNumber)) itemCount = UserData::GetInt("ItemCount");
    UserData::SetFlag("ItemMax", false);
    UserData::selectedItem = 0;
    SetItemBagImage();
}

void GameManager::SetItemBagImage() {
    // Before activation the slots' nodes and the item pictures are not known yet; activation
    // draws the bag itself.
    if (!GO || !itemAtlasSprite) return;
    for (int s = 1; s <= maxItemCount; ++s) {
        const std::string n = std::to_string(s);
        Node* image = UI("Item_" + n);
        Node* select = UI("ItemSelect_" + n);
        const int item = ItemBag::Slot(s);
        if (item && itemSetting) {
            itemData = itemSetting->GetItemData(item);
            if (image) {
                SpriteRef sprite = itemAtlasSprite->GetSprite(itemData.itemImage);
                if (sprite) image->SetSize(sprite->size);
                image->SetSprite(std::move(sprite));
                image->SetActive(true);
            }
            if (select) select->SetActive(item == UserData::selectedItem);
        } else {
            if (image) image->SetActive(false);
            if (select) select->SetActive(false);
        }
    }
}

void GameManager::AddButtonEvent(Node& _button, int _buttonNumber) {
    Button* button = _button.Get<Button>();
    if (!button) button = &_button.Add<Button>();
    if (_buttonNumber < 1 || _buttonNumber > maxItemCount) return;
    // Activation runs again if the screen is shown again: one listener per slot.
    if (bagListener_[_buttonNumber]) button->RemoveListener(bagListener_[_buttonNumber]);
    NodeRef self = nodeRef();
    bagListener_[_buttonNumber] = button->AddListener([self, _buttonNumber] {
        if (Node* n = self.get())
            if (GameManager* gm = n->Get<GameManager>()) gm->OnClickItemBag(_buttonNumber);
    });
}

void GameManager::ShakeSelectedSlot() {
    for (int s = 1; s <= maxItemCount; ++s)
        if (UserData::selectedItem != 0 && ItemBag::Slot(s) == UserData::selectedItem)
            if (Node* slot = itemButton[s].get()) slotShake_ = Feedback::Shake(*slot, slotShake_);
}

void GameManager::RefuseSelected(const Node& target) {
    if (UserData::selectedItem == 0) return;
    ShakeSelectedSlot();
    // Over everything, popups included (the item popup refuses a pair), yet not a popup.
    Node* layer = popup.get() ? popup.get()->parent() : nullptr;
    if (const std::optional<Vec2> at = InputSystem::ScreenCenter(target); layer && at)
        Feedback::Refuse(*layer, *at);
    UserData::selectedItem = 0;
    SetItemBagImage();
}

void GameManager::StopSlotShake() {
    slotShake_.Kill(true);
}

void GameManager::OnClickItemBag(int _buttonNumber) {
    if (UserData::isAnimation) return;
    // No sound and no popup check: the bag takes taps while the item popup is open, which is
    // how two items are combined.
    if (const int item = ItemBag::Slot(_buttonNumber)) {
        if (item == UserData::selectedItem) {
            popItemNumber = item;
            OpenPopup();
        } else {
            UserData::selectedItem = item;
        }
    } else {
        UserData::selectedItem = 0;
    }
    SetItemBagImage();
}

void GameManager::OpenPopup() {
    if (notShowPopup) return;
    HidePopup();
    if (Build("Prefabs/Popup/Popup_GetItem", popup)) UserData::showPopup = true;
}

}  // namespace star::game
