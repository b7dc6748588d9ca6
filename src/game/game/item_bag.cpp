#include "game/game/item_bag.h"

#include "game/foundation/user_data.h"
#include "game/game/item_setting.h"

namespace star::game {
namespace {

// "ItemCount" always ends equal to the occupied slots. For a sound store that is the stored
// count plus or minus one; a damaged count (negative, 99) would otherwise never reach five, so
// "ItemMax" would never be set and a take with a full bag would lose its item.
void StoreCount() {
    UserData::SetInt("ItemCount", ItemBag::Occupied());
}

}  // namespace

bool ItemBag::IsItem(int itemNumber) {
    return itemNumber >= 1 && itemNumber <= ItemSetting::ItemCount();
}

int ItemBag::Slot(int s) {
    if (s < 1 || s > slotCount) return 0;
    const int stored = UserData::GetItemNumber(s);
    if (!IsItem(stored)) return 0;
    // No item is ever carried twice: a copy in a later slot (a tampered store) reads as empty.
    for (int earlier = 1; earlier < s; ++earlier)
        if (UserData::GetItemNumber(earlier) == stored) return 0;
    return stored;
}

std::array<int, ItemBag::slotCount> ItemBag::Slots() {
    std::array<int, slotCount> slots{};
    for (int s = 1; s <= slotCount; ++s) slots[s - 1] = Slot(s);
    return slots;
}

int ItemBag::SlotOf(int itemNumber) {
    if (!IsItem(itemNumber)) return 0;
    for (int s = 1; s <= slotCount; ++s)
        if (Slot(s) == itemNumber) return s;
    return 0;
}

int ItemBag::Occupied() {
    int n = 0;
    for (int s = 1; s <= slotCount; ++s) n += Slot(s) != 0;
    return n;
}

int ItemBag::Put(int itemNumber) {
    int slot = 0;
    for (int s = 1; s <= slotCount && !slot; ++s)
        if (Slot(s) == 0) slot = s;
    if (slot) {
        UserData::SetItemNumber(slot, itemNumber);
        StoreCount();
    }
    if (Occupied() == slotCount) UserData::SetFlag("ItemMax", true);
    return slot;
}

int ItemBag::Remove(int itemNumber) {
    const int slot = SlotOf(itemNumber);
    if (slot) {
        // Copies that read as empty go too, or the next one would show the item again.
        for (int s = slot; s <= slotCount; ++s)
            if (UserData::GetItemNumber(s) == itemNumber) UserData::SetItemNumber(s, 0);
        StoreCount();
    }
    return slot;
}

}  // namespace star::game
