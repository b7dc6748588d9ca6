/*
 * Holds the item catalogue as one constant table and expands it into two maps, one per language,
 * when the component is constructed. Lookups go by item number and return a copy, so callers can
 * keep a record after the popup that asked for it is gone. Picture names are derived from the
 * number and are not stored in the table.
 */
#include "game/game/item_setting.h"

#include <string_view>

#include "game/foundation/initializer.h"

namespace star::game {
namespace {

// A combination is written in both partners' rows: 1 names 2 and 2 names 1, both completing to 3.
// It then works whichever of the two has its popup open.
struct Row {
    int number;
    std::string_view japanese;
    std::string_view english;
    int synthesisNumber;   // -1: does not combine
    int completionNumber;  // -1: does not combine
};

// Item numbers are what the bag stores and every script tests; names are only shown.
constexpr Row kCatalogue[] = {
    {1, "貝殻", "Shell", 2, 3},
    {2, "紐", "String", 1, 3},
    {3, "貝殻のネックレス", "Seashell necklace", -1, -1},
    {4, "キレイな石", "Beautiful stone", -1, -1},
    {5, "バナナ", "Banana", -1, -1},
    {6, "カブトムシ", "Beetle", -1, -1},
    {7, "暗号用紙", "Paper", -1, -1},
    {8, "古びたスコップ", "Old shovel", -1, -1},
    {9, "スコップの破片", "Handle of shovel", -1, -1},
    {10, "ドングリ", "Acorn", -1, -1},
    {11, "赤い玉", "Red ball", -1, -1},
    {12, "昆虫エキス", "Insect extract", -1, -1},
    {13, "カブトムシ", "Beetle", -1, -1},
    {14, "虫取りアミ", "Butterfly net", -1, -1},
    {15, "ホタル", "Fire Fly", 18, 19},
    {16, "赤い玉", "Red ball", -1, -1},
    {17, "ツルハシ", "Pickaxe", -1, -1},
    {18, "ランタン", "Lantern", 15, 19},
    {19, "ホタルのランタン", "Lantern", 27, 28},
    {20, "鋭利な石", "Sharp stone", -1, -1},
    {21, "木の板", "Wooden board", -1, -1},
    {22, "子ガエル", "Child frog", -1, -1},
    {23, "木の板", "Wooden board", -1, -1},
    {24, "傷薬", "Wound medicine", -1, -1},
    {25, "タル", "Barrel", -1, -1},
    {26, "クラゲ", "Jellyfish", -1, -1},
    {27, "青い水晶", "Blue crystal", 19, 28},
    {28, "青い水晶", "Blue crystal", -1, -1},
    {29, "歯車", "Gear", -1, -1},
    {30, "チーズ", "Cheese", -1, -1},
    {31, "ゼンマイ", "Mainspring", -1, -1},
    {32, "汚れた石版", "Dirty lithograph", -1, -1},
    {33, "コショウ", "Pepper", -1, -1},
    {34, "石版", "Lithograph", -1, -1},
    {35, "星の実", "Star ball", -1, -1},
    {36, "星の実", "Star ball", -1, -1},
    {37, "星の実", "Star ball", -1, -1},
    {38, "星のかけら", "Fragment of star", -1, -1},
};
// ItemBag::IsItem accepts 1 to kItemCount, so the table must grow together with that constant.
// Only the number of rows is checked here, not that the numbers run without gaps or repeats.
static_assert(std::size(kCatalogue) == ItemSetting::kItemCount);

ItemSettingBase Record(const Row& row, std::string_view name) {
    ItemSettingBase r;
    r.itemNumber = row.number;
    r.itemName = name;
    r.itemImage = "Item_" + std::to_string(row.number);
    r.itemGetImage = "ItemGet_" + std::to_string(row.number);
    // Row 15 has partner 18, so it combines; row 4 has -1, so it does not.
    r.isSynthesis = row.synthesisNumber != -1;
    r.synthesisNumber = row.synthesisNumber;
    r.completionNumber = row.completionNumber;
    return r;
}

}  // namespace

ItemSetting::ItemSetting() {
    for (const Row& row : kCatalogue) {
        itemSetting.emplace(row.number, Record(row, row.japanese));
        itemSetting_Overseas.emplace(row.number, Record(row, row.english));
    }
}

ItemSettingBase ItemSetting::GetItemData(int itemID) const {
    auto base = itemSetting.find(itemID);
    if (base == itemSetting.end()) return {};  // a damaged save: no such item
    const auto& names = Initializer::IsJapanese() ? itemSetting : itemSetting_Overseas;
    // The constructor gives both maps the same numbers, so at() finds any number that passed the
    // test above.
    ItemSettingBase r = names.at(itemID);
    r.itemImage = base->second.itemImage;
    r.itemGetImage = base->second.itemGetImage;
    return r;
}

}  // namespace star::game
