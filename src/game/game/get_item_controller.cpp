#include "game/game/get_item_controller.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/feedback.h"
#include "game/foundation/user_data.h"
#include "game/game/click_trigger.h"
#include "game/game/game_manager.h"
#include "game/sound/sound.h"

namespace star::game {

Task GetItemController::OnActiveLayout() {
    // No new map afterwards: the next registration anywhere adds to this one.
    ObjectController::GetAllNodes(node());
    popupGO = ObjectController::ObjectGO();

    gameManager = GameManager::Find();
    if (Node* n = engine().tree().Find("ItemSetting")) itemSetting = n->Get<ItemSetting>();
    itemImage = (*popupGO)["Item"];
    itemName = (*popupGO)["ItemName"];
    partner = (*popupGO)["Partner"];
    if (!gameManager || !itemSetting) {
        LogError("item popup opened without the game screen's GameManager and ItemSetting");
        co_return;
    }
    const int shown = gameManager->popItemNumber;
    ChangeImage(shown);
    // Set after the test in ChangeImage: the first popup of an item is never tappable.
    UserData::SetSynthesisFlag(shown, true);
    co_await NextFrame();
}

void GetItemController::ChangeImage(int _itemNumber) {
    if (!itemSetting) return;
    itemData = itemSetting->GetItemData(_itemNumber);
    if (Node* image = itemImage.get()) {
        AtlasSprite* items = GameManager::itemAtlasSprite.get();
        SpriteRef sprite =
            items ? items->GetSprite("ItemGet_" + std::to_string(_itemNumber)) : nullptr;
        if (sprite) image->SetSize(sprite->size);
        image->SetSprite(std::move(sprite));
    }
    if (Node* name = itemName.get()) name->SetTextValue(itemData.itemName);
    const GameManager* gm = GameManager::Find();
    // Every item's picture takes the tap once its popup has been seen, so a pair that does
    // not combine is refused where the player can see it rather than ignored.
    if (gm && UserData::GetSynthesisFlag(gm->popItemNumber)) AddClickEvent();
}

void GetItemController::AddClickEvent() {
    Node* image = itemImage.get();
    if (!image) return;
    NodeRef self = nodeRef();
    ClickTrigger::On(*image).onClick = [self] {
        if (Node* n = self.get())
            if (auto* c = n->Get<GetItemController>()) c->ItemSynthesis();
    };
}

void GetItemController::Update() {
    // The item chosen in the bag to go with this one shows beside its picture, so the player
    // sees the two are ready to be tried together.
    Node* shown = partner.get();
    if (!shown) return;
    const int chosen = UserData::selectedItem;
    const bool ready = chosen != 0 && chosen != itemData.itemNumber;
    if (ready && chosen != partnerShown_) {
        AtlasSprite* items = GameManager::itemAtlasSprite.get();
        if (Node* picture = shown->FindDescendant("PartnerItem"))
            picture->SetSprite(items ? items->GetSprite("Item_" + std::to_string(chosen))
                                     : nullptr);
    }
    partnerShown_ = ready ? chosen : 0;
    if (shown->activeSelf() != ready) shown->SetActive(ready);
}

void GetItemController::ItemSynthesis() {
    const int chosen = UserData::selectedItem;
    if (chosen == 0 || chosen == itemData.itemNumber) return;  // nothing chosen to go with it
    GameManager* gm = GameManager::Find();
    if (!gm) return;
    if (!itemData.isSynthesis || chosen != itemData.synthesisNumber) {
        if (Node* image = itemImage.get()) {
            shake_ = Feedback::Shake(*image, shake_);
            gm->RefuseSelected(*image);
        }
        return;
    }
    const ItemSettingBase made = itemData;  // Hide removes this popup
    Sound::PlaySE("item_get", 1);
    Hide();
    gm->LostItem(made.itemNumber);
    gm->LostItem(made.synthesisNumber);
    gm->GetItem(made.completionNumber, true);
    // The firefly lantern is not used up: it goes back into the bag, without a popup.
    if (made.itemNumber == 19 || made.synthesisNumber == 19) gm->GetItem(19, false);
    UserData::SetFlag("ItemSynthesis" + std::to_string(made.completionNumber) + "Get", true);
    gm->popItemNumber = made.completionNumber;  // the new popup shows the result
}

void GetItemController::Hide() {
    UserData::showPopup = false;
    Sound::PlaySE("tap", 1);
    node().Destroy();
}

}  // namespace star::game
