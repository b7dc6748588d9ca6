// item_setting.h — the catalogue of the 38 items, in Japanese and English.
//
// Index
//   ItemSettingBase  one item record (names, pictures, combination)
//   ItemSetting      the catalogue component on the game screen's node "ItemSetting"
#pragma once

#include <map>
#include <string>

#include "engine/component.h"

namespace star::game {

// One item. A number outside 1..38 yields the empty record (itemNumber 0).
struct ItemSettingBase {
    int itemNumber = 0;
    std::string itemName;
    std::string itemText;
    std::string itemImage;     // "Item_<n>" in "Images/Item_Texture"
    std::string itemGetImage;  // "ItemGet_<n>"
    std::string face;
    bool isSynthesis = false;
    int synthesisNumber = -1;
    int completionNumber = -1;
};

class ItemSetting : public Component {
  public:
    static constexpr int kItemCount = 38;
    ItemSetting();
    // A copy of the record in the device's language (read on every call); names from the
    // Japanese or the English map, pictures always from the Japanese one.
    ItemSettingBase GetItemData(int itemID) const;

    std::map<int, ItemSettingBase> itemSetting;
    std::map<int, ItemSettingBase> itemSetting_Overseas;
};

}  // namespace star::game
