// The item catalogue and the bag: takes, removals, selection, the slots' pictures, damaged
// saves and the driver's answers about the bag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "engine/app.h"
#include "engine/sprite.h"
#include "game/foundation/initializer.h"
#include "game/game/item_bag.h"
#include "game/game/item_setting.h"
#include "game/register.h"
#include "support/game_screen_fixture.h"

namespace star::test {
namespace {

using game::GameManager;
using game::Initializer;
using game::ItemBag;
using game::ItemSetting;
using game::UserData;

// ------------------------------------------------------------------ catalogue

TEST(ItemCatalogue, RowsAsTabled) {
    // The loop below writes the static Initializer::language, so the test is bracketed by resets;
    // without the one at the end, the last row's language could reach a later test in the same
    // process.
    game::ResetProcessState();
    const ItemSetting catalogue;
    const struct {
        int id;
        const char* language;
        const char* name;
        // The number of the item this one combines with, and the number of the item the two give;
        // -1 in both when it combines with nothing. Item 19 reads 27 and 28, and item 27 reads 19
        // and 28: the same pair seen from the other side.
        int synthesis, completion;
    } rows[] = {
        {19, "Japanese", "ホタルのランタン", 27, 28},
        {19, "English", "Lantern", 27, 28},
        {19, "French", "Lantern", 27, 28},
        {3, "Japanese", "貝殻のネックレス", -1, -1},
        {3, "English", "Seashell necklace", -1, -1},
        {1, "English", "Shell", 2, 3},
        {2, "Japanese", "紐", 1, 3},
        {15, "English", "Fire Fly", 18, 19},
        {18, "Japanese", "ランタン", 15, 19},
        {27, "English", "Blue crystal", 19, 28},
        {28, "Japanese", "青い水晶", -1, -1},
        {38, "English", "Fragment of star", -1, -1},
        {35, "Japanese", "星の実", -1, -1},
        {9, "English", "Handle of shovel", -1, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.id) + " " + r.language);
        // Set before the lookup because the name is picked by the language of the moment. French
        // has no names of its own here: item 19 is expected to read "Lantern", as in English.
        Initializer::language = r.language;
        const auto item = catalogue.GetItemData(r.id);
        EXPECT_EQ(item.itemNumber, r.id);
        EXPECT_EQ(item.itemName, r.name);
        // Both picture names are built from the number, so 19 gives "Item_19" and "ItemGet_19".
        // Bag::Shown relies on that form when it turns a sprite's name back into an item number.
        EXPECT_EQ(item.itemImage, "Item_" + std::to_string(r.id));
        EXPECT_EQ(item.itemGetImage, "ItemGet_" + std::to_string(r.id));
        EXPECT_EQ(item.isSynthesis, r.synthesis != -1);
        EXPECT_EQ(item.synthesisNumber, r.synthesis);
        EXPECT_EQ(item.completionNumber, r.completion);
    }
    // A number the catalogue does not have (a damaged save) yields the empty record.
    for (int id : {0, -1, ItemSetting::ItemCount() + 1, 99}) {
        // The numbers tried lie on both sides of the valid range, with ItemCount() + 1 the first
        // one past its end. The record that comes back has number 0, which is also what an empty
        // slot holds.
        const auto item = catalogue.GetItemData(id);
        EXPECT_EQ(item.itemNumber, 0) << id;
        EXPECT_EQ(item.itemImage, "") << id;
        EXPECT_FALSE(item.isSynthesis) << id;
    }
    game::ResetProcessState();
}

TEST(ItemCatalogue, CombinationsArePairsAndOnlyNamesDifferBetweenLanguages) {
    const ItemSetting catalogue;
    const auto count = static_cast<size_t>(ItemSetting::ItemCount());
    // These checks are ASSERTs because the loop below looks rows up with at(), which throws on a
    // missing key and would hide the real cause.
    ASSERT_GE(count, 38u);
    ASSERT_EQ(catalogue.itemSetting.size(), count);
    ASSERT_EQ(catalogue.itemSetting_Overseas.size(), count);
    // With the size already equal to ItemCount(), a largest key of ItemCount() means the numbers
    // run from 1 without a gap, provided no key is below 1.
    EXPECT_EQ(catalogue.itemSetting.rbegin()->first, ItemSetting::ItemCount());
    for (const auto& [n, ja] : catalogue.itemSetting) {
        const auto& en = catalogue.itemSetting_Overseas.at(n);
        EXPECT_EQ(ja.itemImage, en.itemImage);
        EXPECT_EQ(ja.synthesisNumber, en.synthesisNumber);
        EXPECT_TRUE(ja.itemText.empty() && ja.face.empty());
        EXPECT_NE(ja.itemName, en.itemName) << n;
        if (!ja.isSynthesis) continue;
        const auto& partner = catalogue.itemSetting.at(ja.synthesisNumber);
        // A combination has to be written on both partners: if 1 names 2, then 2 must name 1, and
        // both must give the same result, 3.
        EXPECT_EQ(partner.synthesisNumber, n);
        EXPECT_EQ(partner.completionNumber, ja.completionNumber);
    }
}

// The game carries in the file tools/art/items.py draws from: the two agree, and the file reads.
TEST(ItemCatalogue, TheGamesRowsAreItemsJson) {
    // Reads the file from the source tree at run time, while ItemSetting::Rows() is what the
    // program was built with, so an edit without a rebuild shows up as a difference.
    std::ifstream file(std::string(STARISLE_TEST_DIR) + "/../src/game/game/items.json");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::string error;
    const auto rows = ItemSetting::Parse(text, error);
    ASSERT_TRUE(rows) << error;
    // Must stop the test on a mismatch, since the loop uses one index for both lists and would run
    // past the end of the shorter one.
    ASSERT_EQ(rows->size(), ItemSetting::Rows().size()) << "rebuild after editing items.json";
    for (size_t i = 0; i < rows->size(); ++i) {
        const game::ItemRow &a = (*rows)[i], &b = ItemSetting::Rows()[i];
        EXPECT_EQ(std::tie(a.number, a.japanese, a.english, a.picture, a.synthesisNumber,
                           a.completionNumber),
                  std::tie(b.number, b.japanese, b.english, b.picture, b.synthesisNumber,
                           b.completionNumber));
    }
}

// Changes the first occurrence only, in a copy, so the caller's text stays whole for the next
// case. If the wanted text is absent, the test is marked failed: the case would otherwise be
// parsing an unbroken catalogue.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ItemCatalogue, ABrokenCatalogueIsRefusedNamingTheFault) {
    // The smallest catalogue with a combination: 1 and 2 give 3, and 3 combines with nothing. The
    // cases below edit this text by exact match, and one of them matches across the line break
    // before row 3, so spacing and indentation here are part of the test data.
    const std::string good = R"({"items": [
        {"number": 1, "japanese": "貝殻", "english": "Shell", "picture": "shell",
         "combinesWith": 2, "gives": 3},
        {"number": 2, "japanese": "紐", "english": "String", "picture": "string",
         "combinesWith": 1, "gives": 3},
        {"number": 3, "japanese": "貝殻のネックレス", "english": "Necklace", "picture": "necklace"}
    ]})";
    std::string error;
    const auto rows = ItemSetting::Parse(good, error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].japanese, "貝殻");
    EXPECT_EQ((*rows)[1].synthesisNumber, 1);
    EXPECT_EQ((*rows)[1].completionNumber, 3);
    EXPECT_EQ((*rows)[2].english, "Necklace");
    EXPECT_EQ((*rows)[2].picture, "necklace");
    // Leaving both fields out is the way to say that an item does not combine, and it is stored as
    // -1. Writing -1 in the file is refused, as one of the cases below shows.
    EXPECT_EQ((*rows)[2].synthesisNumber, -1);
    EXPECT_EQ((*rows)[2].completionNumber, -1);

    // Faults within one row are reported by "row", faults between rows by "item". When row 2 is
    // changed to give 2, the message starts from item 1, which says 1 and 2 give 3, and states
    // what item 2 needs to match. In the last case item 3 names 1 as its partner, but 1 is already
    // paired with 2.
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {"{\"items\": [", "not JSON"},
        {R"({"items": []})", "needs one field, \"items\""},
        {Replaced(good, "{\"items\"", "{\"more\": 1, \"items\""), "needs one field"},
        {Replaced(good, "\"number\": 2", "\"number\": 4"), "row 2 has \"number\" 4"},
        {Replaced(good, "\"number\": 2,", ""), "row 2 needs \"number\": 2"},
        {Replaced(good, "\"english\": \"String\",", ""), "row 2 needs \"english\""},
        {Replaced(good, "\"japanese\": \"紐\"", "\"japanese\": \"\""), "row 2 needs \"japanese\""},
        {Replaced(good, "\"picture\": \"necklace\"", "\"picture\": 3"), "row 3 needs \"picture\""},
        {Replaced(good, "\"english\": \"Shell\"", "\"name\": \"Shell\""),
         "row 1 has an unknown field \"name\""},
        {Replaced(good, ", \"gives\": 3},\n        {\"number\": 3", "},\n        {\"number\": 3"),
         "row 2 has only one of"},
        {Replaced(good, "\"necklace\"}", "\"necklace\", \"combinesWith\": -1, \"gives\": -1}"),
         "row 3 needs item numbers in \"combinesWith\" and \"gives\""},
        {Replaced(good, "\"necklace\"}", "\"necklace\", \"combinesWith\": 3, \"gives\": 1}"),
         "item 3 \"combinesWith\" 3 names no other item"},
        {Replaced(good, "\"combinesWith\": 2", "\"combinesWith\": 7"),
         "item 1 \"combinesWith\" 7 names no other item (items are 1 to 3)"},
        {Replaced(good, "\"combinesWith\": 2, \"gives\": 3", "\"combinesWith\": 2, \"gives\": 9"),
         "item 1 \"gives\" 9 names no item"},
        {Replaced(good, "\"combinesWith\": 1, \"gives\": 3", "\"combinesWith\": 1, \"gives\": 2"),
         "item 1 combines with 2 to give 3, so item 2 needs \"combinesWith\": 1, \"gives\": 3"},
        {Replaced(good, "\"necklace\"}", "\"necklace\", \"combinesWith\": 1, \"gives\": 2}"),
         "item 3 combines with 1 to give 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Cleared for each case so that a refusal which writes no message cannot pass on the text
        // left by the case before.
        error.clear();
        EXPECT_FALSE(ItemSetting::Parse(c.text, error));
        EXPECT_THAT(error, testing::HasSubstr(c.fault));
        EXPECT_THAT(error, testing::StartsWith("items.json: "));
    }
}

TEST(ItemCatalogue, TheLanguageIsReadOnEveryCall) {
    game::ResetProcessState();
    // One catalogue, built before either language is set, serves both lookups, so the name cannot
    // have been fixed when the object was made.
    const ItemSetting catalogue;
    Initializer::language = "Japanese";
    EXPECT_EQ(catalogue.GetItemData(5).itemName, "バナナ");
    Initializer::language = "English";
    EXPECT_EQ(catalogue.GetItemData(5).itemName, "Banana");
    game::ResetProcessState();
}

// Tests of the bag on the game screen. They usually write the store first, call Open, act through
// Gm() or Tap, and then compare two views: Stored for the saved slots and Shown for the nodes on
// screen. Slots are numbered 1 to 5, and slot s sits at index s - 1 of the arrays.
class Bag : public GameScreenTest {
  protected:
    // Writes the slots and a matching count straight into the store: {7, 0, 9, 0, 0} gives an
    // ItemCount of 2. Duplicates are counted too, and neither ItemMax nor the selection is
    // touched, so a test that needs those must set them itself.
    void Fill(std::array<int, 5> slots) {
        int count = 0;
        for (int s = 1; s <= 5; ++s) {
            UserData::SetItemNumber(s, slots[s - 1]);
            count += slots[s - 1] != 0;
        }
        UserData::SetInt("ItemCount", count);
    }
    // Goes through ItemBag::Slots() instead of the keys Fill writes, so a test sees the slots as
    // the game reads them.
    std::array<int, 5> Stored() { return ItemBag::Slots(); }
    // The slots' nodes as the player sees them: the item shown in each, 0 for none.
    std::array<int, 5> Shown() {
        std::array<int, 5> shown{};
        for (int s = 1; s <= 5; ++s) {
            Node* image = N("Item_" + std::to_string(s));
            // Dropping the five characters of "Item_" leaves the number: "Item_12" reads as 12. A
            // sprite whose name has no number there makes std::stoi throw, which fails the test.
            if (image->activeInHierarchy() && image->sprite())
                shown[s - 1] = std::stoi(image->sprite()->name.substr(5));
        }
        return shown;
    }
    // The slot whose selection mark is showing, 0 for none, or -1 when more than one shows. Once
    // it is -1 it stays so, because -1 counts as already shown.
    int SelectionShown() {
        int shown = 0;
        for (int s = 1; s <= 5; ++s)
            if (Active("ItemSelect_" + std::to_string(s))) shown = shown ? -1 : s;
        return shown;
    }
    // Takes a slot number, not an item number; UserData::selectedItem, which the tests check
    // afterwards, holds the item.
    void Tap(int slot) { ClickOn("ItemButton_" + std::to_string(slot)); }
    bool ItemPopupOpen() { return ContentName("PopupLayer") == "Popup_GetItem(Clone)"; }
};

using Slots = std::array<int, 5>;

// ------------------------------------------------------------------ takes and removals

TEST_F(Bag, AFreshBagShowsNothingAndATakeFillsSlotOne) {
    Open();
    EXPECT_EQ(Shown(), (Slots{0, 0, 0, 0, 0}));
    // The second argument asks for the item popup.
    Gm().GetItem(4, true);
    EXPECT_EQ(Stored(), (Slots{4, 0, 0, 0, 0}));
    EXPECT_EQ(UserData::GetInt("ItemCount"), 1);
    EXPECT_EQ(Gm().itemCount, 1);
    EXPECT_EQ(Gm().popItemNumber, 4);
    EXPECT_EQ(Shown(), (Slots{4, 0, 0, 0, 0}));
    Node* image = N("Item_1");
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->size()->x, image->sprite()->size.x);  // the sprite's own size
    EXPECT_TRUE(ItemPopupOpen());
    EXPECT_TRUE(UserData::showPopup);
    EXPECT_FALSE(UserData::GetFlag("ItemMax"));
}

TEST_F(Bag, ATakeFillsTheFirstFreeSlot) {
    Fill({7, 0, 9, 0, 0});
    Open();
    EXPECT_EQ(Shown(), (Slots{7, 0, 9, 0, 0}));
    // Slot 2 is a gap between two items, so the take must fill the gap and not append after the 9.
    // The count goes from 2 to 3.
    Gm().GetItem(10, false);
    EXPECT_EQ(Stored(), (Slots{7, 10, 9, 0, 0}));
    EXPECT_EQ(Shown(), (Slots{7, 10, 9, 0, 0}));
    EXPECT_EQ(Content("PopupLayer"), nullptr);  // no popup asked for
    EXPECT_EQ(UserData::GetInt("ItemCount"), 3);
}

TEST_F(Bag, TheFifthTakeSetsItemMaxAndEveryRemovalClearsIt) {
    // Each way of removing is run on a bag that has just become full. The flag falls with the call
    // itself: losing item 30, which no slot holds, leaves all five slots as they were and still
    // expects ItemMax to be false.
    const struct {
        const char* how;
        void (*remove)(GameManager&);
        Slots after;
    } removals[] = {
        {"LostItem", [](GameManager& g) { g.LostItem(3); }, {1, 2, 0, 4, 5}},
        {"LostItem of an item not carried",
         [](GameManager& g) { g.LostItem(30); },
         {1, 2, 3, 4, 5}},
        {"UseItem(false)",
         [](GameManager& g) {
             // UseItem works on the selected item and takes no item number, so the selection is
             // set by hand first.
             UserData::selectedItem = 5;
             g.UseItem(false);
         },
         {1, 2, 3, 4, 0}},
    };
    for (const auto& r : removals) {
        SCOPED_TRACE(r.how);
        Fill({1, 2, 3, 4, 0});
        Open();
        Gm().GetItem(5, false);
        EXPECT_TRUE(UserData::GetFlag("ItemMax"));
        EXPECT_EQ(UserData::GetInt("ItemCount"), 5);
        r.remove(Gm());
        EXPECT_FALSE(UserData::GetFlag("ItemMax"));
        EXPECT_EQ(Stored(), r.after);
        EXPECT_EQ(UserData::selectedItem, 0);
        // The EXPECTs above do not end the round, so the flag is lowered here as well; a removal
        // that failed to clear it would otherwise also disturb the next round.
        UserData::SetFlag("ItemMax", false);
    }
}

TEST_F(Bag, ATakeWithAFullBagStoresAndShowsNothing) {
    Fill({1, 2, 3, 4, 5});
    Open();
    // The popup is asked for, so its absence below comes from the take being refused.
    Gm().GetItem(6, true);
    EXPECT_EQ(Stored(), (Slots{1, 2, 3, 4, 5}));
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    EXPECT_EQ(UserData::GetInt("ItemCount"), 5);
    // Fill does not write ItemMax, so this expects the game's own code to raise it for a full bag.
    EXPECT_TRUE(UserData::GetFlag("ItemMax"));
}

TEST_F(Bag, NotShowPopupHoldsBackOneTakesPopup) {
    Open();
    Gm().notShowPopup = true;
    Gm().GetItem(4, true);
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    // The first take uses the flag up, which is why the second one shows its popup without
    // anything being reset in between.
    EXPECT_FALSE(Gm().notShowPopup);
    Gm().GetItem(5, true);
    EXPECT_TRUE(ItemPopupOpen());
}

// ------------------------------------------------------------------ selection and use

TEST_F(Bag, TapSelectsTapAgainOpensThePopupAndAnEmptySlotClearsTheSelection) {
    Fill({4, 7, 0, 0, 0});
    Open();
    // The result is dropped: the call is here for the Played check at the end, which expects no
    // tap sound from the four taps in between.
    Played("tap");
    Tap(2);
    EXPECT_EQ(UserData::selectedItem, 7);
    EXPECT_EQ(SelectionShown(), 2);
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    Tap(2);
    EXPECT_TRUE(ItemPopupOpen());
    EXPECT_EQ(Gm().popItemNumber, 7);
    EXPECT_EQ(UserData::selectedItem, 7);
    Tap(1);  // the bag takes taps while the popup is open
    EXPECT_EQ(UserData::selectedItem, 4);
    EXPECT_EQ(SelectionShown(), 1);
    // Slot 4 is empty. An empty slot and no selection are both written as 0.
    Tap(4);
    EXPECT_EQ(UserData::selectedItem, 0);
    EXPECT_EQ(SelectionShown(), 0);
    EXPECT_EQ(Played("tap"), 0);  // the bag itself is silent
}

TEST_F(Bag, UseKeepsOrRemovesTheSelectedItem) {
    Fill({4, 7, 0, 0, 0});
    Open();
    Tap(2);
    // Keeping the item still ends the selection, so the slot has to be tapped again before the
    // UseItem(false) that removes it.
    Gm().UseItem(true);
    EXPECT_EQ(Stored(), (Slots{4, 7, 0, 0, 0}));
    EXPECT_EQ(UserData::selectedItem, 0);
    EXPECT_EQ(SelectionShown(), 0);
    Gm().UseItem(false);  // nothing selected: nothing happens
    EXPECT_EQ(Stored(), (Slots{4, 7, 0, 0, 0}));
    Tap(2);
    Gm().UseItem(false);
    EXPECT_EQ(Stored(), (Slots{4, 0, 0, 0, 0}));
    EXPECT_EQ(Shown(), (Slots{4, 0, 0, 0, 0}));
    EXPECT_EQ(UserData::GetInt("ItemCount"), 1);
    EXPECT_EQ(UserData::selectedItem, 0);
}

TEST_F(Bag, TapsChangeNothingWhileAnAnimationRuns) {
    Fill({4, 7, 0, 0, 0});
    Open();
    Tap(1);
    UserData::isAnimation = true;
    // One tap for each thing a tap can do: slot 2 would move the selection, slot 1 would open the
    // popup for the selected item, and the empty slot 3 would clear the selection.
    for (int slot : {2, 1, 3}) Tap(slot);
    EXPECT_EQ(UserData::selectedItem, 4);
    EXPECT_EQ(SelectionShown(), 1);
    EXPECT_EQ(Content("PopupLayer"), nullptr);
}

// ------------------------------------------------------------------ damaged saves

TEST_F(Bag, ATamperedStoreOpensWithAnEmptyBagThatStillFills) {
    const int missing = ItemSetting::ItemCount() + 1;
    // The count is damaged apart from the slots: {missing, 0} claims an empty bag over five filled
    // slots, and {99, 5} has a believable count over numbers that do not exist.
    const struct { int slot, count; } stores[] = {{99, 99}, {-5, -5}, {missing, 0}, {99, 5}};
    for (const auto& st : stores) {
        SCOPED_TRACE(std::to_string(st.slot) + " " + std::to_string(st.count));
        for (int s = 1; s <= 5; ++s) UserData::SetItemNumber(s, st.slot);
        UserData::SetInt("ItemCount", st.count);
        // The round before ends with a full bag and ItemMax set, so the flag and the selection are
        // put back before the screen is opened again.
        UserData::SetFlag("ItemMax", false);
        UserData::selectedItem = 0;
        Open();
        EXPECT_EQ(Shown(), (Slots{0, 0, 0, 0, 0}));
        Tap(3);  // reads as an empty slot
        EXPECT_EQ(UserData::selectedItem, 0);
        EXPECT_EQ(Content("PopupLayer"), nullptr);
        // Five takes must fit whatever count was stored. Starting from 99 or -5, the count still
        // ends at 5, so it has to follow the slots that hold real items.
        for (int item = 1; item <= 5; ++item) Gm().GetItem(item, false);
        EXPECT_EQ(Stored(), (Slots{1, 2, 3, 4, 5}));
        EXPECT_EQ(UserData::GetInt("ItemCount"), 5);
        EXPECT_TRUE(UserData::GetFlag("ItemMax"));  // so take steps show the bag-full popup
    }
}

TEST_F(Bag, ABadSlotAmongGoodOnesShowsEmpty) {
    for (int s = 1; s <= 5; ++s)
        UserData::SetItemNumber(s, std::array{12, 0, ItemSetting::ItemCount() + 1, -1, 38}[s - 1]);
    // Claims a full bag although only 12 and 38 are real items. After the take below, the count is
    // 3, for 12, 20 and 38, and ItemMax stays down because two slots are still free.
    UserData::SetInt("ItemCount", 5);
    Open();
    EXPECT_EQ(Shown(), (Slots{12, 0, 0, 0, 38}));
    Gm().GetItem(20, false);
    EXPECT_EQ(Stored(), (Slots{12, 20, 0, 0, 38}));
    EXPECT_EQ(UserData::GetInt("ItemCount"), 3);
    EXPECT_FALSE(UserData::GetFlag("ItemMax"));
}

// No item can be in the bag twice: a tampered "7 7 7" holds one 7, and removing it leaves none.
TEST_F(Bag, DuplicatesInATamperedStoreReadAsOne) {
    // Fill stores a count of 4 here, but only two different items are held. The first 7 keeps its
    // place and the later ones read as empty, so the next take lands in slot 4's earlier
    // neighbour, slot 2, and the count becomes 3.
    Fill({7, 7, 0, 7, 12});
    Open();
    EXPECT_EQ(Shown(), (Slots{7, 0, 0, 0, 12}));
    EXPECT_EQ(Stored(), (Slots{7, 0, 0, 0, 12}));
    Gm().GetItem(20, false);
    EXPECT_EQ(Stored(), (Slots{7, 20, 0, 0, 12}));
    EXPECT_EQ(UserData::GetInt("ItemCount"), 3);
    Gm().LostItem(7);
    EXPECT_EQ(Stored(), (Slots{0, 20, 0, 0, 12}));
    EXPECT_EQ(Shown(), (Slots{0, 20, 0, 0, 12}));
    EXPECT_EQ(UserData::GetInt("ItemCount"), 2);
}

// ------------------------------------------------------------------ driver answers

TEST_F(Bag, TheDriverGivesAndFindsItemsWithOrWithoutTheGameScreen) {
    const GameHooks hooks = game::MakeGameHooks();
    EXPECT_EQ(hooks.currentRoom(), std::nullopt);  // no game screen yet
    // An empty string means the item was given; otherwise the answer is the reason it was not.
    EXPECT_EQ(hooks.giveItem(4), "");              // written straight into the store
    EXPECT_EQ(Stored(), (Slots{4, 0, 0, 0, 0}));
    EXPECT_EQ(UserData::GetInt("ItemCount"), 1);
    Open();
    EXPECT_EQ(hooks.currentRoom(), 2);
    EXPECT_EQ(hooks.giveItem(9), "");
    EXPECT_EQ(Shown(), (Slots{4, 9, 0, 0, 0}));  // as GetItem(9, false): drawn, no popup
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    EXPECT_FALSE(UserData::GetFlag("SynthesisFlag9"));
    // The answer is the name of the slot's button, the same name Tap clicks, and it is empty for
    // an item not in the bag.
    EXPECT_EQ(hooks.bagSlotOf(9), "ItemButton_2");
    EXPECT_EQ(hooks.bagSlotOf(5), "");
    EXPECT_EQ(*hooks.bag(), (Slots{4, 9, 0, 0, 0}));
    const int missing = ItemSetting::ItemCount() + 1;
    // The wording is spelled out once here, so the checks below can compare against NoSuchItem
    // without merely comparing the function with itself.
    EXPECT_EQ(ItemSetting::NoSuchItem(missing), "item " + std::to_string(missing) +
                                                    " does not exist (items are 1 to " +
                                                    std::to_string(ItemSetting::ItemCount()) + ")");
    EXPECT_EQ(hooks.giveItem(0), ItemSetting::NoSuchItem(0));
    EXPECT_EQ(hooks.giveItem(missing), ItemSetting::NoSuchItem(missing));
    EXPECT_EQ(*hooks.bag(), (Slots{4, 9, 0, 0, 0}));
    // With 4 and 9 already held, these three fill slots 3 to 5. Item 13 is then turned away with a
    // reason, and the bag stays as it was.
    for (int item : {10, 11, 12}) EXPECT_EQ(hooks.giveItem(item), "");
    EXPECT_TRUE(UserData::GetFlag("ItemMax"));
    EXPECT_THAT(hooks.giveItem(13), testing::HasSubstr("the bag is full"));
    EXPECT_EQ(*hooks.bag(), (Slots{4, 9, 10, 11, 12}));
}

TEST_F(Bag, EveryItemPictureTheBagAndPopupNameExists) {
    const ItemSetting catalogue;
    for (const auto& [n, item] : catalogue.itemSetting) {
        // Two pictures for each item: for 19, Images/Item_Texture/Item_19.svg and
        // Images/Item_Texture/ItemGet_19.svg must both resolve.
        for (const std::string& name : {item.itemImage, item.itemGetImage})
            EXPECT_TRUE(engine.assets().Resolve("Images/Item_Texture/" + name + ".svg")) << name;
    }
}

}  // namespace
}  // namespace star::test
