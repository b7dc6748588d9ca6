/*
 * Keeps the game's saved integers, flags, counters and bag slots in the engine's preference store.
 * The accessors here reach it through Store(), and numbered entries get their name from Key(). The
 * run state is separate: plain statics that DeleteAll leaves alone and ResetRunState sets back.
 */
#include "game/foundation/user_data.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace star::game {
namespace {
Prefs& Store() {
    return Engine::Current()->prefs();
}
bool IsBagSlot(int slot) {
    return slot >= 1 && slot <= 5;
}
}  // namespace

std::string UserData::Key(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

int UserData::GetInt(std::string_view name) {
    return Store().GetInt(name, 0);
}
void UserData::SetInt(std::string_view name, int number) {
    Store().SetInt(name, number);
}
int UserData::GetCount(std::string_view name) {
    return std::max(GetInt(name), 0);
}
int UserData::CountUp(std::string_view name) {
    // Starting from GetCount turns a stored -4 into 1. At the int maximum the step is skipped,
    // since signed overflow is undefined behaviour.
    int count = GetCount(name);
    if (count < std::numeric_limits<int>::max()) ++count;
    SetInt(name, count);
    return count;
}

bool UserData::GetBool(std::string_view key, bool defaultValue) {
    // Comparing with 1 makes a stored 2 or -1 read as false, even when defaultValue is true.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

int UserData::GetItemNumber(int itemBagNumber) {
    // There are slots 1 to 5 only; no other "Item" key is ever read or written.
    if (!IsBagSlot(itemBagNumber)) {
        LogWarn("bag slot " + std::to_string(itemBagNumber) + " does not exist (slots are 1 to 5)");
        return 0;
    }
    return GetInt(Key("Item", itemBagNumber));
}

void UserData::SetItemNumber(int itemBagNumber, int itemNumber) {
    if (!IsBagSlot(itemBagNumber)) {
        LogWarn("bag slot " + std::to_string(itemBagNumber) + " does not exist (slots are 1 to 5)");
        return;
    }
    SetInt(Key("Item", itemBagNumber), itemNumber);
}

void UserData::DeleteAll() {
    Store().DeleteAll();
}

void UserData::ResetRunState() {
    nowRoomNumber = 0;
    selectedItem = 0;
    isDetail = false;
    isDetail2 = false;
    showPopup = false;
    isAnimation = false;
    direction.clear();
}

}  // namespace star::game
