// The item popup and combining, played by clicks as a player does it; the bag-full popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/foundation/initializer.h"
#include "game/game/click_trigger.h"
#include "game/game/item_bag.h"
#include "game/game/item_max_controller.h"
#include "support/game_screen_fixture.h"

namespace star::test {
namespace {

using game::GameManager;
using game::ItemBag;
using game::UserData;
using Slots = std::array<int, 5>;

class ItemPopup : public GameScreenTest {
  protected:
    void Tap(int item) {
        const int slot = ItemBag::SlotOf(item);
        ASSERT_NE(slot, 0) << "item " << item << " is not in the bag";
        ClickOn("ItemButton_" + std::to_string(slot));
    }
    // Select, then tap again: the item's popup opens (and activates).
    void OpenPopupOf(int item) {
        if (UserData::selectedItem != item) Tap(item);
        Tap(item);
        Frames(2);
    }
    bool PopupOpen() { return ContentName("PopupLayer") == "Popup_GetItem(Clone)"; }
    std::string Name() { return N("Popup_GetItem(Clone)/ItemName")->text()->value; }
    std::string Picture() {
        const auto& sprite = N("Popup_GetItem(Clone)/Item")->sprite();
        return sprite ? sprite->name : "";
    }
    void TapPicture() { ClickOn("Popup_GetItem(Clone)/Item"); }
    void Close() { ClickOn("Popup_GetItem(Clone)/ButtonClose"); }
};

TEST_F(ItemPopup, AFreshItemsPopupShowsItAndItsPictureIsNotTappable) {
    Open();
    Gm().GetItem(18, false);
    Gm().GetItem(15, true);  // taken in a room: the popup opens at once
    Frames(2);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Picture(), "ItemGet_15");
    EXPECT_EQ(N("Popup_GetItem(Clone)/Item")->size()->x, 400);
    EXPECT_EQ(Name(), "Fire Fly");
    EXPECT_TRUE(UserData::GetSynthesisFlag(15));
    EXPECT_EQ(N("Popup_GetItem(Clone)/Item")->Get<game::ClickTrigger>(), nullptr);
    UserData::selectedItem = 18;
    Click(*N("Popup_GetItem(Clone)/Item"));
    EXPECT_EQ(ItemBag::Slots(), (Slots{18, 15, 0, 0, 0}));
    EXPECT_TRUE(PopupOpen());
}

TEST_F(ItemPopup, NamesFollowTheLanguage) {
    for (auto [language, name] :
         {std::pair{"Japanese", "ホタルのランタン"}, {"English", "Lantern"}}) {
        game::Initializer::language = language;
        Open();
        Gm().GetItem(19, true);
        Frames(2);
        EXPECT_EQ(Name(), name);
        EXPECT_EQ(Picture(), "ItemGet_19");
    }
}

TEST_F(ItemPopup, CombiningByClicksAsAPlayerDoesIt) {
    const struct {
        int a, b;     // A's popup is open when B is selected
        Slots bag;    // before
        Slots after;  // after
        int made;
        const char* name;
    } cases[] = {
        {1, 2, {1, 2, 0, 0, 0}, {3, 0, 0, 0, 0}, 3, "Seashell necklace"},
        {2, 1, {4, 1, 2, 0, 0}, {4, 3, 0, 0, 0}, 3, "Seashell necklace"},
        {15, 18, {15, 18, 0, 0, 0}, {19, 0, 0, 0, 0}, 19, "Lantern"},
        {19, 27, {19, 27, 5, 0, 0}, {28, 19, 5, 0, 0}, 28, "Blue crystal"},  // 19 comes back
        {27, 19, {27, 6, 19, 0, 0}, {28, 6, 19, 0, 0}, 28, "Blue crystal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " with " + std::to_string(c.b));
        UserData::DeleteAll();
        UserData::SetFlag("TutorialFinish", true);
        UserData::selectedItem = 0;
        for (int item : c.bag)
            if (item) ItemBag::Put(item);
        Open();
        // The first popup of an item only shows it.
        OpenPopupOf(c.a);
        Tap(c.b);
        TapPicture();
        EXPECT_EQ(ItemBag::Slots(), c.bag);
        Close();
        // From the second on, the picture combines with the selected partner.
        OpenPopupOf(c.a);
        ASSERT_TRUE(PopupOpen());
        Tap(c.b);
        EXPECT_TRUE(PopupOpen());  // selecting in the bag keeps the popup
        Played("item_get");
        Played("tap");
        TapPicture();
        EXPECT_EQ(ItemBag::Slots(), c.after);
        EXPECT_EQ(Played("item_get"), 1);
        EXPECT_EQ(Played("tap"), 1);  // the old popup's close
        EXPECT_TRUE(UserData::GetFlag("ItemSynthesis" + std::to_string(c.made) + "Get"));
        EXPECT_EQ(Gm().popItemNumber, c.made);
        EXPECT_EQ(UserData::selectedItem, 0);
        Frames(2);
        ASSERT_TRUE(PopupOpen());  // the result's own popup
        EXPECT_EQ(Picture(), "ItemGet_" + std::to_string(c.made));
        EXPECT_EQ(Name(), c.name);
        EXPECT_TRUE(UserData::showPopup);
        EXPECT_EQ(UserData::GetInt("ItemCount"), ItemBag::Occupied());
    }
}

TEST_F(ItemPopup, TheWrongItemOrNoneKeepsThePopupOpen) {
    UserData::SetSynthesisFlag(1, true);  // seen before
    ItemBag::Put(1);
    ItemBag::Put(4);
    Open();
    OpenPopupOf(1);
    for (int selected : {4, 1}) {
        Tap(selected);
        TapPicture();
        EXPECT_EQ(ItemBag::Slots(), (Slots{1, 4, 0, 0, 0}));
        EXPECT_TRUE(PopupOpen());
    }
    Tap(1);  // a tap on the selected item opens a new popup in place of this one
    Frames(2);
    EXPECT_EQ(N("PopupLayer")->children().size(), 1u);
}

TEST_F(ItemPopup, ClosingSoundsAndLetsTheArrowsWorkAgain) {
    Open();  // room 2: the left arrow leads to room 1
    Gm().GetItem(4, true);
    Frames(2);
    Played("tap");
    Gm().OnClickLeftButton();
    EXPECT_EQ(Played("tap"), 0);
    EXPECT_EQ(UserData::nowRoomNumber, 2);
    Close();
    EXPECT_EQ(Played("tap"), 1);
    EXPECT_FALSE(UserData::showPopup);
    Frames(1);
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    ClickOn("LeftButton");
    EXPECT_EQ(UserData::nowRoomNumber, 1);
}

TEST_F(ItemPopup, ThePopupCoversTheRoomAreaAndLeavesTheBagAndTopBarFree) {
    ItemBag::Put(4);
    Open();
    OpenPopupOf(4);
    const auto hit = [&](float x, float y) {
        Node* n = engine.input().HitTest({x, y});
        return n ? n->name() : "";
    };
    // The whole room area is the popup's (its background blocks the arrows under it).
    EXPECT_EQ(hit(-306, 60), "Background");
    EXPECT_EQ(hit(0, -430), "Background");
    EXPECT_EQ(hit(350, 550), "Background");
    // The bag strip and the top bar are not.
    for (float x : {-288.f, -144.f, 0.f, 144.f, 288.f})
        EXPECT_EQ(hit(x, -540), "ItemButton_" + std::to_string(int(x / 144 + 3)));
    EXPECT_EQ(hit(306, 600), "HintButton");
}

TEST_F(ItemPopup, TheBagFullPopupSpeaksTheDeviceLanguage) {
    for (auto [language, text] : {std::pair{"Japanese", "アイテムがいっぱいで\n入手できません"},
                                  {"English", "Items are full and can not be obtained"},
                                  {"Korean", "Items are full and can not be obtained"}}) {
        SCOPED_TRACE(language);
        game::Initializer::language = language;
        Open();
        Gm().IsItemMax();
        Frames(2);
        ASSERT_EQ(ContentName("PopupLayer"), "Popup_ItemMax(Clone)");
        EXPECT_EQ(N("Popup_ItemMax(Clone)/Text")->text()->value, text);
        EXPECT_FALSE(UserData::showPopup);  // the arrows still work
        Played("tap");
        ClickOn("Popup_ItemMax(Clone)/ButtonClose");
        EXPECT_EQ(Played("tap"), 0);  // closes silently
        Frames(1);
        EXPECT_EQ(Content("PopupLayer"), nullptr);
    }
}

TEST_F(ItemPopup, OpeningTheItemPopupRemovesEveryOtherPopup) {
    ItemBag::Put(4);
    Open();
    Gm().IsItemMax();
    Gm().IsItemMax();
    OpenPopupOf(4);
    ASSERT_EQ(N("PopupLayer")->children().size(), 1u);
    EXPECT_TRUE(PopupOpen());
}

}  // namespace
}  // namespace star::test
