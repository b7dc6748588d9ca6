// item_setting.h — the item catalogue: every item's names in Japanese and English, its
// pictures and what it combines with.
//
// Index
//   ItemSettingBase  one item record (names, pictures, combination)
//   ItemRow          one row of items.json as read
//   ItemSetting      the catalogue component on the game screen's node "ItemSetting"; the
//                    class-level rows, count and "no such item" message
//
// The items are data: src/game/game/items.json, one row per item, numbered 1, 2, 3, … in
// order. The build carries the file into the game; tools/art/items.py reads the same rows and
// draws each one's "picture" (its draw_<picture>). A new item is a row there and, when no
// existing drawing fits, its draw function in items.py. Nothing else counts the items.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace star::game {

// One item. A number the catalogue does not have yields the empty record (itemNumber 0).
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

// A row of items.json: "number", "japanese", "english", "picture", and for an item that
// combines both "combinesWith" and "gives".
struct ItemRow {
    int number = 0;
    std::string japanese;
    std::string english;
    std::string picture;        // the drawing in tools/art/items.py; the game does not use it
    int synthesisNumber = -1;   // "combinesWith"; -1: does not combine
    int completionNumber = -1;  // "gives"
};

class ItemSetting : public Component {
  public:
    ItemSetting();
    // A copy of the record in the device's language (read on every call); names from the
    // Japanese or the English map, pictures always from the Japanese one.
    ItemSettingBase GetItemData(int itemID) const;

    std::map<int, ItemSettingBase> itemSetting;
    std::map<int, ItemSettingBase> itemSetting_Overseas;

    // The game's rows, read from the built-in items.json once. A broken file (the unit tests
    // read it first) is logged and yields no items.
    static const std::vector<ItemRow>& Rows();
    // Items are numbered 1 to ItemCount().
    static int ItemCount();
    // "item 39 does not exist (items are 1 to 38)".
    static std::string NoSuchItem(int itemID);

    // Reads a catalogue's text: rows numbered 1, 2, 3, … in order, both names and a picture
    // given, every combination a pair of items that name each other and give the same item.
    // On a fault returns nullopt and sets `error` to what is wrong and where.
    static std::optional<std::vector<ItemRow>> Parse(std::string_view json, std::string& error);
};

}  // namespace star::game
