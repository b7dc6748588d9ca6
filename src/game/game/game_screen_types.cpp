/*
 * Connects the game screen to the program around it. Registration binds method names to member
 * functions, the reset clears class-level state, and the hooks let a driver read and change the
 * room and the bag. The hooks look up the GameManager on each call instead of keeping a pointer,
 * so they can be installed before a game screen exists.
 */
#include "game/game/game_screen_types.h"

#include <sstream>

#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/game/get_item_controller.h"
#include "game/game/item_bag.h"
#include "game/game/item_max_controller.h"
#include "game/game/item_setting.h"
#include "game/island/island_map.h"
#include "game/island/island_news.h"
#include "game/register_type.h"

namespace star::game {

void RegisterGameScreenTypes(ComponentRegistry& r) {
    // The strings are the names templates bind to, so renaming a C++ method must leave its string
    // alone.
    STAR_REGISTER(r, GameManager)
        .Method("OnClickLeftButton", &GameManager::OnClickLeftButton)
        .Method("OnClickRightButton", &GameManager::OnClickRightButton)
        .Method("OnClickDownButton", &GameManager::OnClickDownButton)
        .Method("OnClickHintButton", &GameManager::OnClickHintButton);
    STAR_REGISTER(r, ItemSetting);
    STAR_REGISTER(r, GetItemController)
        .Method("Hide", &GetItemController::Hide)
        .Method("OnClickEvent", &GetItemController::OnClickEvent);
    STAR_REGISTER(r, ItemMaxController).Method("Hide", &ItemMaxController::Hide);
    STAR_REGISTER(r, NewsMarks);
}

void ResetGameScreenState() {
    GameManager::Reset();
    GetItemController::Reset();
    ItemMaxController::Reset();
}

void AddGameScreenHooks(GameHooks& hooks) {
    // The room number is class-level and readable without a screen, so the GameManager lookup
    // decides whether there is an answer.
    hooks.currentRoom = []() -> std::optional<int> {
        if (!GameManager::Find()) return std::nullopt;
        return UserData::nowRoomNumber;
    };
    hooks.bag = []() -> std::optional<std::array<int, 5>> { return ItemBag::Slots(); };
    // An empty result means success; otherwise the text is the reason for refusal.
    hooks.giveItem = [](int item) -> std::string {
        if (!ItemBag::IsItem(item)) return ItemSetting::NoSuchItem(item);
        // Tested up front because GetItem returns nothing, so a failed Put would go unreported.
        if (ItemBag::Occupied() == ItemBag::slotCount) {
            std::ostringstream bag;
            for (int v : ItemBag::Slots()) bag << ' ' << v;
            return "the bag is full (bag:" + bag.str() + "); cannot give item " +
                   std::to_string(item);
        }
        // With a screen, GetItem also refreshes itemCount and redraws the slots; false keeps the
        // item popup closed.
        if (GameManager* gm = GameManager::Find())
            gm->GetItem(item, false);
        else
            ItemBag::Put(item);
        return "";
    };
    // An item in slot 3 gives "ItemButton_3"; slot 0 means not in the bag and gives an empty
    // string.
    hooks.bagSlotOf = [](int item) -> std::string {
        const int slot = ItemBag::SlotOf(item);
        return slot ? "ItemButton_" + std::to_string(slot) : "";
    };
    // Every refusal returns before the room number is written, so a failed call leaves the current
    // room as it was.
    hooks.enterRoom = [](int room) -> std::string {
        GameManager* gm = GameManager::Find();
        if (!gm) return "goto needs the game screen (start or continue a game first)";
        if (!IslandMap::Room(room))
            return "room " + std::to_string(room) + " is not on the island (island_map.cpp)";
        if (!GameManager::HasRoom(room)) return "room " + std::to_string(room) + " has no template";
        // A room change would rebuild the room under the open close-up.
        if (UserData::isDetail || UserData::isDetail2)
            return "goto needs a room on screen: close the close-up first (click ButtonBatsu)";
        UserData::nowRoomNumber = room;
        gm->ChangeRoom(room);
        return "";
    };
}

}  // namespace star::game
