/*
 * Turns the item list built into the program as JSON text into the catalogue the game looks items
 * up in. Parse takes the text in two passes: ReadRow checks and fills one row at a time, then
 * CheckCombination compares the finished rows with each other. The first fault ends the reading,
 * so a list is taken whole or not at all. Rows() keeps the result for the life of the program; the
 * count, the messages and both language maps of an ItemSetting come from it.
 */
#include "game/game/item_setting.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.h"
#include "game/foundation/initializer.h"

namespace star::game {
namespace {

// src/game/game/items.json as it was when the game was built.
constexpr std::string_view kItemsJson =
#include "items_json.inc"
    ;

std::string ItemRange(int count) {
    return "items are 1 to " + std::to_string(count);
}

// `name` is the one thing that differs between the two languages. Row 7 gives "Item_7" and
// "ItemGet_7"; itemText and face stay empty.
ItemSettingBase Record(const ItemRow& row, std::string_view name) {
    ItemSettingBase r;
    r.itemNumber = row.number;
    r.itemName = name;
    r.itemImage = "Item_" + std::to_string(row.number);
    r.itemGetImage = "ItemGet_" + std::to_string(row.number);
    r.isSynthesis = row.synthesisNumber != -1;
    r.synthesisNumber = row.synthesisNumber;
    r.completionNumber = row.completionNumber;
    return r;
}

// The row's fields into `row`; on a fault, what is wrong (without the row's place).
std::string ReadRow(const nlohmann::json& j, int number, ItemRow& row) {
    if (!j.is_object()) return "is not an object";
    static const std::set<std::string> known{"number",  "japanese",     "english",
                                             "picture", "combinesWith", "gives"};
    // Without this check a misspelt optional field would pass unseen and the item would simply not
    // combine.
    for (const auto& [key, value] : j.items())
        if (!known.contains(key))
            return "has an unknown field \"" + key +
                   "\" (a row has number, japanese, english, picture, combinesWith, gives)";
    // `j` is const, so j[key] may not be used on an absent key; each read therefore has its
    // contains() test first.
    if (!j.contains("number") || !j["number"].is_number_integer())
        return "needs \"number\": " + std::to_string(number);
    row.number = j["number"].get<int>();
    // Keeps rows[n - 1] equal to item n, which CheckCombination's partner lookup depends on.
    if (row.number != number)
        return "has \"number\" " + std::to_string(row.number) + "; rows are numbered 1, 2, 3, " +
               "… in order, so this one is " + std::to_string(number);
    for (auto [key, field] :
         {std::pair{"japanese", &row.japanese}, std::pair{"english", &row.english},
          std::pair{"picture", &row.picture}}) {
        if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
            return std::string("needs \"") + key + "\", a string that is not empty";
        *field = j[key].get<std::string>();
    }
    // Unequal means exactly one is present. With both absent the row keeps its -1 defaults, the
    // mark for "does not combine".
    if (j.contains("combinesWith") != j.contains("gives"))
        return "has only one of \"combinesWith\" and \"gives\": an item that combines names both";
    if (!j.contains("gives")) return "";
    if (!j["combinesWith"].is_number_integer() || !j["gives"].is_number_integer())
        return "needs item numbers in \"combinesWith\" and \"gives\"";
    row.synthesisNumber = j["combinesWith"].get<int>();
    row.completionNumber = j["gives"].get<int>();
    // A written -1 would pass for that mark. The upper limit has to wait for CheckCombination,
    // since the number of rows is not known yet.
    if (row.synthesisNumber < 1 || row.completionNumber < 1)
        return "needs item numbers in \"combinesWith\" and \"gives\" (leave both out when it "
               "does not combine)";
    return "";
}

// A combination fault of one row among all rows, or "".
std::string CheckCombination(const ItemRow& row, const std::vector<ItemRow>& rows) {
    if (row.synthesisNumber == -1) return "";
    const int count = static_cast<int>(rows.size());
    const auto isItem = [count](int n) { return n >= 1 && n <= count; };
    const std::string range = " (" + ItemRange(count) + ")";
    if (!isItem(row.synthesisNumber) || row.synthesisNumber == row.number)
        return "\"combinesWith\" " + std::to_string(row.synthesisNumber) + " names no other item" +
               range;
    if (!isItem(row.completionNumber))
        return "\"gives\" " + std::to_string(row.completionNumber) + " names no item" + range;
    // In range because isItem accepted the number above.
    const ItemRow& partner = rows[row.synthesisNumber - 1];
    // If item 3 combines with 5 to give 8, row 5 must say 3 and 8 as well; either item can then be
    // the starting one.
    if (partner.synthesisNumber != row.number || partner.completionNumber != row.completionNumber)
        return "combines with " + std::to_string(partner.number) + " to give " +
               std::to_string(row.completionNumber) + ", so item " +
               std::to_string(partner.number) +
               " needs \"combinesWith\": " + std::to_string(row.number) +
               ", \"gives\": " + std::to_string(row.completionNumber);
    return "";
}

}  // namespace

std::optional<std::vector<ItemRow>> ItemSetting::Parse(std::string_view json, std::string& error) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string("items.json: not JSON: ") + e.what();
        return std::nullopt;
    }
    // is_object() comes first so that the later tests work on an object. An empty list is refused,
    // so a successful Parse has at least one row.
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("items") || !doc["items"].is_array() ||
        doc["items"].empty()) {
        error = "items.json: needs one field, \"items\": a list of rows, item 1 first";
        return std::nullopt;
    }
    std::vector<ItemRow> rows;
    for (const nlohmann::json& j : doc["items"]) {
        const int number = static_cast<int>(rows.size()) + 1;
        // This reference holds only until the next emplace_back, which may move the rows; it is
        // not kept beyond this pass.
        ItemRow& row = rows.emplace_back();
        if (const std::string fault = ReadRow(j, number, row); !fault.empty()) {
            error = "items.json: row " + std::to_string(number) + " " + fault;
            return std::nullopt;
        }
    }
    // Needs a pass of its own: a row may combine with a later one, and the valid range is the
    // final row count.
    for (const ItemRow& row : rows) {
        if (const std::string fault = CheckCombination(row, rows); !fault.empty()) {
            error = "items.json: item " + std::to_string(row.number) + " " + fault;
            return std::nullopt;
        }
    }
    return rows;
}

const std::vector<ItemRow>& ItemSetting::Rows() {
    // Runs on the first call only, so a fault is logged once and ItemCount() is 0 from then on.
    static const std::vector<ItemRow> rows = [] {
        std::string error;
        std::optional<std::vector<ItemRow>> parsed = Parse(kItemsJson, error);
        if (parsed) return std::move(*parsed);
        LogError(error + "; fix src/game/game/items.json and build again");
        return std::vector<ItemRow>{};
    }();
    return rows;
}

int ItemSetting::ItemCount() {
    return static_cast<int>(Rows().size());
}

std::string ItemSetting::NoSuchItem(int itemID) {
    return "item " + std::to_string(itemID) + " does not exist (" + ItemRange(ItemCount()) + ")";
}

ItemSetting::ItemSetting() {
    // Both maps get the same keys, which lets GetItemData search one and read the other with at().
    for (const ItemRow& row : Rows()) {
        itemSetting.emplace(row.number, Record(row, row.japanese));
        itemSetting_Overseas.emplace(row.number, Record(row, row.english));
    }
}

ItemSettingBase ItemSetting::GetItemData(int itemID) const {
    auto base = itemSetting.find(itemID);
    if (base == itemSetting.end()) return {};  // a damaged save: no such item
    const auto& names = Initializer::IsJapanese() ? itemSetting : itemSetting_Overseas;
    ItemSettingBase r = names.at(itemID);
    r.itemImage = base->second.itemImage;
    r.itemGetImage = base->second.itemGetImage;
    return r;
}

}  // namespace star::game
