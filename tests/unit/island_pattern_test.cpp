// The room and close-up pattern, played by the real room 1 and crab scripts on fixture
// templates (so every node and hit area is known) and by fixture close-ups for the variants.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/atlas_sprite.h"
#include "game/foundation/object_controller.h"
#include "game/island/detail_script.h"
#include "game/island/room1/room1_controller.h"
#include "game/island/room_script.h"
#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;

// A close-up with the step variants: a handle given at opening without the popup, a shell to
// take only once a flag is set, a lantern shown to a hole that stays in the bag, and a close
// button that returns to the crab.
class FixtureShoreController : public game::DetailScript {
  public:
    // Names the parent close-up: closing this one leads back to the crab and not to the room.
    FixtureShoreController() : DetailScript("Crab") {}
    // The options leave out the item popup and the redraw, as this runs from AfterDisplayRules,
    // when the rules have just been applied. The item, its flag and the sound come as with any
    // other take.
    void GetItemShovelParts() {
        TakeItem(9, "GetItemShovelParts", {.popup = false, .refresh = false});
    }
    // The plain form for comparison: popup, then a redraw in which the rule on the same flag hides
    // the shell.
    void GetItemShell() { TakeItem(1, "GetItemShell"); }
    // With consume off the flag is set but item 19 stays in the bag and stays selected, so it can
    // be used again elsewhere.
    void UseItemLantern_Shore() { UseItem(19, "UseItemLantern_Shore", "", {.consume = false}); }

  protected:
    std::vector<game::Hotspot> Hotspots() override {
        // The When condition guards the tap, not the look: the shell can be tapped before
        // "ShoreOpen" is set, but nothing is taken and no sound plays.
        return {Take("Shell", [this] { GetItemShell(); }).When("ShoreOpen"),
                Use("Hole", [this] { UseItemLantern_Shore(); })};
    }
    game::DisplayRules Rules() override {
        return {When("GetItemShell").Hide("Shell"), When("UseItemLantern_Shore").Show("Light")};
    }
    // Runs once the rules have set up the nodes, so the item is given on opening, without a tap.
    void AfterDisplayRules() override { GetItemShovelParts(); }
};

class IslandPatternTest : public IslandTest {
  protected:
    IslandPatternTest() {
        // The script is found by this name, so it has to be registered before a test opens the
        // Shore close-up.
        engine.registry().Register<FixtureShoreController>("FixtureShoreController");
    }
    // Null while room 1 is not in the tree. Ask again after a close-up has been closed: the room
    // is rebuilt then, and an older pointer belongs to the room that is gone.
    game::Room1Controller* Room() {
        Node* n = N("Room1(Clone)");
        return n ? n->Get<game::Room1Controller>() : nullptr;
    }
};

// ------------------------------------------------------------------ activation

TEST_F(IslandPatternTest, EveryEntryReportsTheRoomAndClosingACloseUpRebuildsIt) {
    // Room 1 is the end of its row, so just the right arrow shows. The count of room reports is
    // the measure for rebuilding in the rest of this test.
    EnterGame(1);
    EXPECT_EQ(Reported("Room1"), 1);
    EXPECT_FALSE(UserData::isDetail);
    EXPECT_TRUE(Shown("RightButton"));
    EXPECT_FALSE(Shown("LeftButton"));
    EXPECT_FALSE(Shown("DownButton"));

    Tap("Crab1");
    Settle();
    EXPECT_EQ(OpenDetail(), "Detail_Crab");
    EXPECT_TRUE(UserData::isDetail);
    for (const char* arrow : {"LeftButton", "RightButton", "DownButton"})
        EXPECT_FALSE(Shown(arrow)) << arrow;
    EXPECT_EQ(Reported("Room1"), 1);  // the room stays under the close-up

    Tap("ButtonBatsu");
    // Lets the fade end; the checks below are about the state after the change of screen.
    Settle();
    EXPECT_EQ(OpenDetail(), "");
    EXPECT_FALSE(UserData::isDetail);
    // The second report proves that closing built the room again instead of uncovering the old
    // one.
    EXPECT_EQ(Reported("Room1"), 2);
    EXPECT_TRUE(Shown("RightButton"));
    EXPECT_FALSE(Shown("LeftButton"));
    // The rebuilt room answers taps again: it is a new room with new handlers.
    Tap("Turtle");
    EXPECT_TRUE(UserData::GetFlag("GetItemString"));
}

TEST_F(IslandPatternTest, PassagesLeadToTheirRooms) {
    struct Case {
        const char* hotspot;
        int room;
    };
    for (const Case& c : {Case{"Arrow", 4}, Case{"CatCollider", 12}}) {
        SCOPED_TRACE(c.hotspot);
        EnterGame(1);
        Tap(c.hotspot);
        // The room number changes with the tap itself, while the fade is still running.
        EXPECT_EQ(UserData::nowRoomNumber, c.room);
        EXPECT_TRUE(game::BlackOutController::isBlackOuting);  // through the fade
        // Finishes the change of room, so that the next case does not enter the game in the middle
        // of a fade.
        Settle();
    }
}

TEST_F(IslandPatternTest, ResetProcessStateForgetsEveryClassNodeMap) {
    EnterGame(1);
    ASSERT_TRUE(Room());
    EXPECT_TRUE(Room()->roomGO().Contains("Turtle"));
    // The node map belongs to the class and not to one room object, so it would otherwise carry
    // nodes from one test into the next. Here the room still stands, yet its map is empty.
    game::ResetProcessState();
    EXPECT_EQ(Room()->roomGO().size(), 0u);
}

// ------------------------------------------------------------------ display rules

TEST_F(IslandPatternTest, DisplayRulesRunInOrderAndNeverUndoEachOther) {
    // The flags set before entering and the nodes worth checking for them; nodes left out of the
    // map are not checked. With the necklace used and the stone taken, one rule shows TurtleShine
    // and a later one hides it, so the later rule wins. With the star used, Jellyfish2 stays
    // hidden although UseItemJellyfish alone would show it.
    struct Case {
        std::vector<const char*> flags;
        std::map<std::string, bool> shown;
    };
    const std::vector<Case> cases = {
        {{},
         {{"TurtleFukidashi", true},
          {"TurtleShine", false},
          {"Jellyfish1Fukidashi", false},
          {"Jellyfish2", false},
          {"Cat1", true},
          {"Cat2", false},
          {"Ship", false}}},
        {{"UseItemNecklace"}, {{"TurtleFukidashi", false}, {"TurtleShine", true}}},
        {{"UseItemNecklace", "GetItemBeautifulStone"},
         {{"TurtleFukidashi", false}, {"TurtleShine", false}}},
        {{"GetItemBeautifulStone"}, {{"TurtleFukidashi", true}, {"TurtleShine", false}}},
        {{"FirstVisitRoom8"}, {{"Jellyfish1Fukidashi", true}, {"Jellyfish2", false}}},
        {{"FirstVisitRoom8", "UseItemJellyfish"},
         {{"Jellyfish1Fukidashi", false}, {"Jellyfish2", true}, {"JellyfishShine", true}}},
        {{"UseItemJellyfish", "GetItemCrystal"}, {{"Jellyfish2", true}, {"JellyfishShine", false}}},
        {{"FirstVisitRoom8", "UseItemJellyfish", "UseItemStar"},
         {{"Cat1", false},
          {"Cat2", true},
          {"Jellyfish1", false},
          {"Jellyfish2", false},
          {"Jellyfish3", false},
          {"Ship", true},
          {"ShipCollider", true}}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const char* f : c.flags) trace += std::string(f) + " ";
        SCOPED_TRACE(trace);
        // Each case starts from empty progress and a fresh entry, since rules change nodes when
        // they match but do not put them back when they do not.
        UserData::DeleteAll();
        for (const char* f : c.flags) UserData::SetFlag(f, true);
        EnterGame(1);
        for (const auto& [node, shown] : c.shown) EXPECT_EQ(Shown(node), shown) << node;
    }
}

// Rows that room 1 does not have: counters, combined flags, placing and colouring.
TEST_F(IslandPatternTest, RulesTestCountersAndCombinedFlagsAndSetLooks) {
    using game::Condition;
    using game::Counter;
    using game::DisplayRule;
    Node& root = engine.tree().Create("Root");
    // A hand-made map takes the place of a room's own, so the rules can be applied without
    // entering the game.
    game::NodeMap nodes;
    for (const char* name : {"Right1", "Right2", "Steam", "Shine", "Mussel", "Seed", "Panel"})
        nodes.Put(name, engine.tree().Create(name, &root));
    for (const char* name : {"Right2", "Steam", "Shine", "Mussel"}) nodes[name]->SetActive(false);
    // The atlases have to be loaded before the Sprite rule runs, as it looks up "Room_Texture3"
    // and then the panel in it.
    game::GameManager::LoadAtlasSprites();
    // The rows are tried from top to bottom and all that match are applied. With a count of 2 the
    // first row shows Right2 and Steam, then the second hides Steam again and shows Shine. With 3
    // the second row no longer matches, so Steam stays. The gear row needs both flags.
    const game::DisplayRules rules = {
        DisplayRule(Counter("BeetleUseCount") >= 1).Hide("Right1").Show("Right2", "Steam"),
        DisplayRule(Counter("BeetleUseCount") == 2).Hide("Steam").Show("Shine"),
        DisplayRule(Condition("UseItemGear") && "UseItemSpring").Show("Mussel"),
        DisplayRule(!Condition("Lit")).Colour("Seed", {1, 1, 1, 0}).Place("Seed", {0, 0.5f, -4}),
        DisplayRule("Lit")
            .Scale("Seed", {2, 2, 1})
            .Sprite("Panel", "Room_Texture3/DetailClockQuest_Panel7"),
    };
    struct Case {
        int count;
        std::vector<const char*> flags;
        std::vector<const char*> shown;
    };
    const std::vector<Case> cases = {
        {0, {}, {"Right1", "Seed", "Panel"}},
        {1, {"UseItemGear"}, {"Right2", "Steam", "Seed", "Panel"}},
        {2, {"UseItemGear", "UseItemSpring"}, {"Right2", "Shine", "Mussel", "Seed", "Panel"}},
        {3, {"UseItemSpring", "Lit"}, {"Right2", "Steam", "Seed", "Panel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        UserData::DeleteAll();
        UserData::SetInt("BeetleUseCount", c.count);
        for (const char* f : c.flags) UserData::SetFlag(f, true);
        // Puts back the starting state by hand, all on and then four off, because the rules would
        // not undo what the case before changed.
        for (Node* child : root.children()) child->SetActive(true);
        for (const char* name : {"Right2", "Steam", "Shine", "Mussel"})
            nodes[name]->SetActive(false);
        game::ApplyRules(rules, nodes);
        std::vector<std::string> shown;
        for (Node* child : root.children())
            if (child->activeSelf()) shown.push_back(child->name());
        // The children come in the order of their creation, so the expected names have to be
        // written in that order too.
        EXPECT_EQ(shown, std::vector<std::string>(c.shown.begin(), c.shown.end()));
    }
    // The last case had "Lit": scaled and given the sprite, and the first look rule skipped.
    EXPECT_EQ(nodes["Seed"]->scale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(nodes["Panel"]->sprite(),
              game::GameManager::Atlas("Room_Texture3")->GetSprite("DetailClockQuest_Panel7"));
    UserData::DeleteAll();
    // Earlier cases without "Lit" have already made the seed transparent. White again, it shows
    // that this run sets the colour.
    nodes["Seed"]->SetColor(Color::White());
    game::ApplyRules(rules, nodes);
    EXPECT_EQ(nodes["Seed"]->color(), (Color{1, 1, 1, 0}));
    EXPECT_EQ(nodes["Seed"]->position(), (Vec3{0, 0.5f, -4}));
}

TEST_F(IslandPatternTest, StopRowsEndTheTableAndTablesReadBackTheirNodes) {
    // A close-up whose beetle is taken, honey given, then taken again; its own tap count.
    using game::Condition;
    using game::DisplayRule;
    Node& root = engine.tree().Create("Root");
    game::NodeMap nodes;
    for (const char* name : {"Beetle", "BeetleCollider", "Base2"})
        nodes.Put(name, engine.tree().Create(name, &root));
    // The rule below holds a reference to this count and reads it whenever the table is applied,
    // so the table need not be rebuilt for each case. The variable has to outlive the table.
    int tapCount = 0;
    // Order carries the meaning here. With both beetle flags and the honey, row two hides the
    // beetle and shows its collider, row three swaps them back, row four hides the beetle for
    // good, and two taps then show Base2. Without the honey the table ends after row two, and the
    // taps are not looked at.
    const game::DisplayRules rules = {
        DisplayRule(!Condition("GetItemBeetle1")).Stop(),
        DisplayRule("GetItemBeetle1")
            .Hide("Beetle")
            .Show("BeetleCollider")
            .StopUnless("UseItemHoney"),
        DisplayRule("UseItemHoney").Show("Beetle").Hide("BeetleCollider"),
        DisplayRule("GetItemBeetle2").Hide("Beetle"),
        DisplayRule([&tapCount] { return tapCount == 2; }).Show("Base2"),
    };
    struct Case {
        std::vector<const char*> flags;
        int taps;
        std::vector<const char*> shown;
    };
    const std::vector<Case> cases = {
        {{}, 2, {"Beetle"}},                                  // stops at once: no tap rule
        {{"GetItemBeetle1"}, 2, {"BeetleCollider"}},          // stops unless the honey
        {{"GetItemBeetle1", "UseItemHoney"}, 1, {"Beetle"}},  // goes on; one tap is not two
        {{"GetItemBeetle1", "UseItemHoney", "GetItemBeetle2"}, 2, {"Base2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.size());
        UserData::DeleteAll();
        for (const char* f : c.flags) UserData::SetFlag(f, true);
        tapCount = c.taps;
        // The beetle alone is visible at the start. When the first row stops the table, this state
        // is what remains.
        nodes["Beetle"]->SetActive(true);
        nodes["BeetleCollider"]->SetActive(false);
        nodes["Base2"]->SetActive(false);
        game::ApplyRules(rules, nodes);
        std::vector<std::string> shown;
        for (Node* child : root.children())
            if (child->activeSelf()) shown.push_back(child->name());
        EXPECT_EQ(shown, std::vector<std::string>(c.shown.begin(), c.shown.end()));
    }
    // Every node the table changes, once each, in the order the table names them.
    EXPECT_EQ(game::RuleNodes(rules),
              (std::vector<std::string>{"Beetle", "BeetleCollider", "Base2"}));
    // A rule keeps its changes in the order they were chained: Hide first, Show second.
    EXPECT_EQ(rules[1].changes()[1].kind, game::Change::Kind::Show);
}

TEST_F(IslandPatternTest, AScriptListsTheNodesOfItsHotspotsAndRulesAndItsPassages) {
    EnterGame(1);
    ASSERT_TRUE(Room());
    const std::vector<std::string> names = Room()->NodeNames();
    // A mixture of tapped nodes and nodes that appear in rules alone, so both sources of the list
    // are covered.
    for (const char* name :
         {"Arrow", "CatCollider", "Crab1", "ShipCollider", "TurtleFukidashi", "Jellyfish3", "Ship"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), "TurtleShine"), 1);  // a hotspot and rules
    // Each passage pairs its hotspot with the room it leads to, so the links between rooms can be
    // read without tapping.
    EXPECT_EQ(Room()->Passages(),
              (std::vector<std::pair<std::string, int>>{{"Arrow", 4}, {"CatCollider", 12}}));
}

// ------------------------------------------------------------------ take and use

TEST_F(IslandPatternTest, TakeStoresTheItemSetsTheFlagAndRedraws) {
    // The shining stone appears once the turtle has its necklace; without this flag there would be
    // nothing to tap.
    UserData::SetFlag("UseItemNecklace", true);
    EnterGame(1);
    // Played hands over the sounds since the last call and forgets them. Calling it here drops
    // those of the entry.
    Played();
    Tap("TurtleShine");
    EXPECT_TRUE(BagHolds(4));
    // The bag was empty, so the item lands in the first slot.
    EXPECT_EQ(UserData::GetItemNumber(1), 4);
    EXPECT_TRUE(UserData::GetFlag("GetItemBeautifulStone"));
    EXPECT_EQ(Played(), std::vector<std::string>{"item_get"});
    EXPECT_TRUE(PopupOpen("Popup_GetItem"));
    // The flag set by the take reaches the rules in the redraw, which hides the hotspot and
    // prevents a second take.
    EXPECT_FALSE(Shown("TurtleShine"));
}

TEST_F(IslandPatternTest, TakeWithAFullBagOnlyShowsTheBagFullPopup) {
    // A hotspot that gives an item, the flag that must stay unset, and the progress needed for the
    // hotspot to be there at all.
    struct Case {
        const char* hotspot;
        const char* flag;
        std::vector<const char*> before;
    };
    const std::vector<Case> cases = {
        {"Turtle", "GetItemString", {}},
        {"TurtleShine", "GetItemBeautifulStone", {"UseItemNecklace"}},
        {"JellyfishShine", "GetItemCrystal", {"UseItemJellyfish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        UserData::DeleteAll();
        for (const char* f : c.before) UserData::SetFlag(f, true);
        EnterGame(1);
        FillBag();
        ASSERT_TRUE(UserData::GetFlag("ItemMax"));
        // Keeps the five slots, numbered from 1, so that slot s can be compared with bag[s - 1]
        // after the tap.
        const std::array<int, 5> bag = {UserData::GetItemNumber(1), UserData::GetItemNumber(2),
                                        UserData::GetItemNumber(3), UserData::GetItemNumber(4),
                                        UserData::GetItemNumber(5)};
        Played();
        Tap(c.hotspot);
        EXPECT_TRUE(PopupOpen("Popup_ItemMax"));
        EXPECT_FALSE(UserData::GetFlag(c.flag));
        EXPECT_TRUE(Played().empty());
        // The hotspot stays, so the player can come back for the item once there is room in the
        // bag.
        EXPECT_TRUE(Shown(c.hotspot));
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(UserData::GetItemNumber(s), bag[s - 1]);
    }
}

TEST_F(IslandPatternTest, UseActsOnlyWithTheRequiredItemSelected) {
    UserData::SetFlag("FirstVisitRoom8", true);
    EnterGame(1);
    // Item 26 is the one the jellyfish wants; 25 is there to be refused.
    gm().GetItem(25, false);
    gm().GetItem(26, false);
    ASSERT_TRUE(Shown("Jellyfish1Fukidashi"));
    Played();

    Tap("Jellyfish1");  // nothing selected: it asks again, nothing to refuse
    EXPECT_FALSE(UserData::GetFlag("UseItemJellyfish"));
    // An empty hand gets the miss sound without the refusal mark. A wrong item gets the mark and
    // no sound, as the next step shows.
    EXPECT_EQ(Played(), std::vector<std::string>{"hazure"});
    EXPECT_FALSE(Shown("Refused"));

    Select(25);
    Wait(1.0);          // the hotspot's one-second block after the last tap
    Tap("Jellyfish1");  // the wrong item: refused where the player sees it, and put down
    EXPECT_FALSE(UserData::GetFlag("UseItemJellyfish"));
    EXPECT_EQ(UserData::selectedItem, 0);
    EXPECT_TRUE(BagHolds(25));
    EXPECT_TRUE(Played().empty());
    // The mark shows half a second after the tap and has gone a second later, without another tap.
    Wait(0.5);
    EXPECT_TRUE(Shown("Refused"));
    Wait(1.0);
    EXPECT_FALSE(Shown("Refused"));  // gone again

    // The refusal cleared the selection, so the right item has to be selected anew.
    Select(26);
    Wait(1.0);
    Tap("Jellyfish1");
    EXPECT_TRUE(UserData::GetFlag("UseItemJellyfish"));
    EXPECT_FALSE(BagHolds(26));
    // Using takes the one required item out of the bag and leaves the refused one alone.
    EXPECT_TRUE(BagHolds(25));
    EXPECT_EQ(UserData::selectedItem, 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"animal"});
    EXPECT_TRUE(Shown("Jellyfish2"));
    EXPECT_FALSE(Shown("Jellyfish1Fukidashi"));
}

// One hotspot with two tasks: while GetItemString is unset a tap takes the string, and afterwards
// a tap uses the necklace.
TEST_F(IslandPatternTest, TakeOrUseChoosesByTheFlag) {
    EnterGame(1);
    Tap("Turtle");
    ASSERT_TRUE(UserData::GetFlag("GetItemString"));
    // Closes the item popup left by the first tap before going on.
    gm().HidePopup();
    gm().GetItem(3, false);
    Select(3);
    // Waits out the block that the first tap put on the turtle; an earlier tap would not be
    // answered.
    Wait(1.0);
    // Drops the sound of taking the string, so that just the sound of the use is left to compare.
    Played();
    Tap("Turtle");
    EXPECT_TRUE(UserData::GetFlag("UseItemNecklace"));
    EXPECT_FALSE(BagHolds(3));
    EXPECT_TRUE(BagHolds(2));  // the string was not taken twice
    EXPECT_EQ(Played(), std::vector<std::string>{"animal"});
    EXPECT_FALSE(Shown("TurtleFukidashi"));
    EXPECT_TRUE(Shown("TurtleShine"));
}

TEST_F(IslandPatternTest, StepVariantsAndACloseButtonBackToTheParent) {
    EnterGame(1);
    // The lantern is in the bag before the close-up opens, so its use at the hole can be tested
    // without leaving.
    gm().GetItem(19, false);
    Played();
    Open("Shore");
    EXPECT_TRUE(BagHolds(9));  // given as the close-up opens, without the item popup
    EXPECT_FALSE(PopupOpen("Popup_GetItem"));
    EXPECT_TRUE(UserData::GetFlag("GetItemShovelParts"));
    EXPECT_EQ(Played(), std::vector<std::string>{"item_get"});

    Tap("Shell");  // acts only once "ShoreOpen" is set
    EXPECT_FALSE(UserData::GetFlag("GetItemShell"));
    EXPECT_TRUE(Played().empty());
    // Set from outside while the close-up is open: the same shell answers the next tap, so the
    // condition is read at the tap.
    UserData::SetFlag("ShoreOpen", true);
    Wait(1.0);
    Tap("Shell");
    EXPECT_TRUE(BagHolds(1));
    EXPECT_FALSE(Shown("Shell"));
    // Closes the popup of the shell, which was taken in the plain form, before the next hotspot is
    // tried.
    gm().HidePopup();

    Select(19);
    Tap("Hole");
    EXPECT_TRUE(UserData::GetFlag("UseItemLantern_Shore"));
    EXPECT_TRUE(Shown("Light"));
    EXPECT_TRUE(BagHolds(19));  // kept for a later use, still selected
    EXPECT_EQ(UserData::selectedItem, 19);

    Tap("ButtonBatsu");
    Settle();
    EXPECT_EQ(OpenDetail(), "Detail_Crab");
    EXPECT_TRUE(UserData::isDetail);
    EXPECT_EQ(Reported("Room1"), 2);  // the room was rebuilt under it
}

// ------------------------------------------------------------------ animations and guards

TEST_F(IslandPatternTest, TheShipsDepartureBlocksGuardedHotspotsUntilItEnds) {
    // The rules show the ship and its collider with this flag, so the departure can be started at
    // once.
    UserData::SetFlag("UseItemStar", true);
    EnterGame(1);
    // The pointers are kept through the whole animation to read the final positions, and the room
    // is not rebuilt in that time.
    Node* ship = N("Ship");
    Node* anchor = N("Anchor");
    ASSERT_TRUE(ship && anchor);

    Tap("ShipCollider");
    // Tap runs some frames itself, so the moment of the tap is reckoned back from the present
    // frame.
    const uint64_t tapped = engine.frame() - 3;
    EXPECT_TRUE(UserData::GetFlag("GameClear"));  // at the tap, before the animation
    EXPECT_TRUE(UserData::isAnimation);
    EXPECT_FALSE(Shown("ShipCollider"));
    EXPECT_FALSE(Shown("RightButton"));

    // Three guarded hotspots in a row, two passages and a close-up. If one got through, the room
    // number or the fade would give it away.
    Tap("Arrow");
    Tap("CatCollider");
    Tap("Crab1");
    EXPECT_EQ(UserData::nowRoomNumber, 1);
    EXPECT_FALSE(game::BlackOutController::isBlackOuting);
    Tap("Turtle");  // not guarded
    EXPECT_TRUE(UserData::GetFlag("GetItemString"));
    gm().HidePopup();

    // 0.8 + 1.0 + 0.5 + 7.0 s = 558 frames from the start, one frame after the tap.
    while (engine.frame() < tapped + 555) Frames(1);
    // At 60 frames a second the 9.3 seconds are 558 frames, so the end falls near frame 559. The
    // check at 555 comes shortly before it and the one at 565 shortly after, which allows a few
    // frames either way but catches a step that is missing or has the wrong length.
    EXPECT_TRUE(UserData::isAnimation);
    while (engine.frame() < tapped + 565) Frames(1);
    EXPECT_FALSE(UserData::isAnimation);
    // The end positions show that the steps ran to their targets and were not just timed out.
    EXPECT_EQ(anchor->position(), (Vec3{0, 70, -24}));
    EXPECT_EQ(ship->position(), (Vec3{-600, 0, 0}));
    EXPECT_TRUE(game::BlackOutController::isBlackOuting);  // on its way to the ending
}

}  // namespace
}  // namespace star::test
