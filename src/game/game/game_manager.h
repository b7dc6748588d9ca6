// game_manager.h — the game screen: rooms, close-ups, arrows, the popup layer and the bag.
//
// Index
//   GameManager  script of "GameScene" on the node "GameManager": which room is shown, the
//                close-up over it, the navigation arrows and their lock, the hint button, the
//                popup layer, and the item bag's operations
//
// Rooms and close-ups are templates built when shown and removed when left:
//   room n        "Prefabs/Room<n>/Room<n>"        under the room layer
//   close-up X    "Prefabs/Room<n>/Detail_<X>"     under the close-up layer (or pop-up layer)
//   popups        "Prefabs/Popup/<Name>"           under the popup layer
// Where the arrows lead and which picture sets load come from the island map (island_map.h).
// The bag's operations live in game_manager_bag.cpp.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tween.h"
#include "game/foundation/atlas_sprite.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"
#include "game/game/item_setting.h"

namespace star::game {

class GameManager : public LayoutController {
  public:
    // --- the screen's four layers and bag buttons (found by name when the screen is built) ---
    NodeRef room, detail, detail2, popup;
    std::array<NodeRef, 6> itemButton;  // 1..5; 0 unused
    NodeMapPtr GO;
    ItemSetting* itemSetting = nullptr;
    ItemSettingBase itemData;

    // --- navigation lock ---
    static inline bool isPushReload = false;
    float pastTime = 0.7f;

    // --- the screen's sprite sets, loaded at activation ---
    // Every set the island map names ("Room_Texture3" is "Images/Room_Texture3"), by name.
    static inline std::map<std::string, AtlasSprite, std::less<>> atlasSprites;
    static inline std::unique_ptr<AtlasSprite> itemAtlasSprite;
    // Loads every set of the island map (activation does; tests may alone).
    static void LoadAtlasSprites();
    // The set named `set`, or nullptr with a log line naming the fix.
    static AtlasSprite* Atlas(std::string_view set);
    // Gives `node` the sprite "Set/Name" (as templates name them); false, and `node` kept as
    // it is, when the set is not loaded.
    static bool SetPicture(Node& node, std::string_view setAndName);

    // --- item bag state ---
    static constexpr int maxItemCount = 5;
    int itemCount = 0;
    int popItemNumber = 0;
    bool notShowPopup = false;

    // The game screen script of the loaded screen, or nullptr.
    static GameManager* Find();

    // --- activation and rooms ---
    Task OnActiveLayout() override;
    void FirstRoom();
    void SetRoom();
    void ChangeRoom(int _roomNumber);
    void ShowDetail(const std::string& _detailName);
    void ShowDetailPop(const std::string& _detailName);
    void HideDetail();
    void HideDetail2();
    void SetArrow(std::string_view _arrow);

    // --- where the ways lead (the island map says) ---
    // Whether room n is on the island and its template exists; false also logs which not.
    static bool HasRoom(int room);

    // --- popup layer ---
    void OpenPopupTutorial();
    void HidePopup();

    // --- button handlers (bound in the screen's template) ---
    void OnClickLeftButton();
    void OnClickRightButton();
    void OnClickDownButton();
    void OnClickHintButton();

    // --- the item bag ---
    void GetItem(int _itemNumber, bool _showPopup);
    void IsItemMax();
    void UseItem(bool lostItem);
    void LostItem(int itemNumber);
    void SetItemBagImage();
    void AddButtonEvent(Node& _button, int _buttonNumber);
    void OnClickItemBag(int _buttonNumber);
    // The selected item does not fit where it was used: its slot shakes. A use that succeeds
    // in the same frame (another hotspot rule) stops it before it shows.
    void ShakeSelectedSlot();
    void StopSlotShake();
    // The selected item was tried on `target` and does not fit: its slot shakes, a "no"
    // bubble stays over the target for a second (many play muted), and the item is put
    // down, so the next tap on it picks it up again instead of opening its popup.
    void RefuseSelected(const Node& target);
    void OpenPopup();

    // Finds the screen's layers, bag buttons and catalogue (the screen's design).
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Reset();

  private:
    // A node of the screen below "CanvasUI" by name (nullptr before activation or if absent).
    Node* UI(std::string_view name) const;
    // Builds a template under a layer; false (the loader logs why) when it does not exist.
    static bool Build(const std::string& resource, const NodeRef& layer);
    // The guards every arrow and the hint button pass; an accepted click locks and sounds.
    static bool AcceptNavigation();

    std::array<int, 6> bagListener_{};  // listener ids on the bag buttons, 1..5
    Tween slotShake_;

    static inline NodeRef instance_;
};

}  // namespace star::game
