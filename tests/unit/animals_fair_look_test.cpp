// The animals of the beach, the crossroads and the forest, tapped by a player who does not
// hold what they want: each shakes, "hazure" plays and what it wants shows in its bubble, so a
// muted player sees it too; once served, or with the wrong thing in hand, they say nothing new.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;

class AnimalsFairLookTest : public IslandTest {
  protected:
    // The game's own rooms 1 and 4, not the fixture rooms of those numbers.
    AnimalsFairLookTest() { engine.SetAssets(FindAssetRoots(STARISLE_BINARY)); }
    void Enter(int room, const std::vector<const char*>& flags) {
        UserData::DeleteAll();
        for (const char* f : flags) UserData::SetFlag(f, true);
        EnterGame(room);
    }
};

TEST_F(AnimalsFairLookTest, AnAnimalThatWantsAnItemSaysSoWhenTappedEmptyHanded) {
    struct Case {
        int room;
        std::vector<const char*> flags;
        const char* tap;
        const char* moving;
        const char* bubble;  // "" when its bubble always shows what it wants
        const char* sound;
    };
    const std::vector<Case> cases = {
        {1, {"GetItemString"}, "Turtle", "Room1(Clone)/Turtle", "", "hazure"},
        {1, {"FirstVisitRoom8"}, "Jellyfish1", "Room1(Clone)/Jellyfish1", "", "hazure"},
        // Before the cave it wants nothing yet: it only bobs, with no bubble and no sound.
        {1, {}, "Jellyfish1", "Room1(Clone)/Jellyfish1", "", ""},
        {4, {}, "Monkey1", "Room4(Clone)/Monkey1", "", "hazure"},
        {4, {}, "Firefly", "Room4(Clone)/Firefly", "FireflyFukidashi", "hazure"},
        {5, {}, "Bear1", "Room5(Clone)/Bear1", "", "hazure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.tap + " " + c.sound);
        Enter(c.room, c.flags);
        ExpectStirs(c.tap, c.moving, c.bubble, c.sound);
        EXPECT_EQ(UserData::selectedItem, 0);
        Restart();
    }
}

TEST_F(AnimalsFairLookTest, AServedOrWronglyServedAnimalDoesNotAskAgain) {
    struct Case {
        int room;
        std::vector<const char*> flags;
        int item;  // selected, 0 for none
        const char* tap;
        const char* moving;
    };
    const std::vector<Case> cases = {
        {1, {"GetItemString", "UseItemNecklace"}, 0, "Turtle", "Room1(Clone)/Turtle"},
        {1, {"FirstVisitRoom8", "UseItemJellyfish"}, 0, "Jellyfish1", "Room1(Clone)/Jellyfish1"},
        // The wrong item: the bag refuses it, the animal does not shake or call out.
        {1, {"GetItemString"}, 26, "Turtle", "Room1(Clone)/Turtle"},
        {4, {}, 10, "Monkey1", "Room4(Clone)/Monkey1"},
        {4, {}, 5, "Firefly", "Room4(Clone)/Firefly"},
        {5, {}, 5, "Bear1", "Room5(Clone)/Bear1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.tap + " " + std::to_string(c.item));
        Enter(c.room, c.flags);
        if (c.item) {
            gm().GetItem(c.item, false);
            Select(c.item);
        }
        Node* n = N(c.moving);
        ASSERT_TRUE(n);
        const Vec3 rest = n->position();
        Played();
        Tap(c.tap);
        Wait(0.1);
        EXPECT_TRUE(Played().empty());
        EXPECT_EQ(n->position(), rest);
        if (c.item) {
            EXPECT_TRUE(BagHolds(c.item));
            EXPECT_EQ(UserData::selectedItem, 0);  // refused: put down
        }
        Restart();
    }
}

}  // namespace
}  // namespace star::test
