// item_bag.h — the five stored bag slots, as every part of the game reads and writes them.
//
// Index
//   ItemBag  slot reads that treat a damaged value or a duplicate as an empty slot; the take
//            and removal rules over "Item1".."Item5", "ItemCount" and "ItemMax"
//
// The game screen's bag (GameManager) draws and animates on top of these; the driver's "give"
// uses them directly when no game screen is loaded.
#pragma once

#include <array>

namespace star::game {

class ItemBag {
  public:
    static constexpr int slotCount = 5;

    // True for the numbers of the catalogue, 1 to ItemSetting::ItemCount().
    static bool IsItem(int itemNumber);
    // The item in slot s (1..5); a stored value that names no item, or an item an earlier
    // slot holds already, reads as empty (0).
    static int Slot(int s);
    static std::array<int, slotCount> Slots();
    // The first slot holding the item, or 0.
    static int SlotOf(int itemNumber);
    // Occupied slots.
    static int Occupied();

    // Stores the item in the first free slot and counts it; sets "ItemMax" when the bag is
    // then full. Returns the slot, or 0 when none was free (nothing is stored).
    static int Put(int itemNumber);
    // Empties the first slot holding the item and counts it; returns the slot or 0. Does not
    // touch "ItemMax" (the game screen clears it on every removal).
    static int Remove(int itemNumber);
};

}  // namespace star::game
