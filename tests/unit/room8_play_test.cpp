// Room 8 played on the game's own templates, for what a scenario script cannot see: the fades
// of the dark, the crystals and the back wall (and that none of them blocks or sounds), which
// wrong items stay silent, the statue's eye and note pictures, and when the sharp stone goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/island_fixture.h"

namespace star::test {
namespace {

using game::UserData;
using Sounds = std::vector<std::string>;

// The flags sit behind UserData's static calls, so a test can set them before EnterGame and have
// the room come up in that state. Played() hands back the sounds made since its last call and
// forgets them, so a bare call drops those a test is not about.
class Room8PlayTest : public IslandTest {
  protected:
    // A missing node is reported as a failure but does not stop the test. The -1 lies outside the
    // range of an alpha, so a check for exactly 0 or 1 fails as well.
    float Alpha(std::string_view path) {
        Node* n = engine.tree().Find(path);
        EXPECT_TRUE(n) << path;
        return n ? n->color().a : -1;
    }
    std::string SpriteOf(std::string_view path) {
        Node* n = N(path);
        if (!n || !n->sprite()) return "";
        const std::string& r = n->sprite()->resource;
        // With no slash in the resource, rfind gives npos and npos + 1 wraps to 0, so the whole
        // name is returned.
        return r.substr(r.rfind('/') + 1);
    }
    // The flag has to be set before the room is entered, so that the room starts lit and a test
    // need not tap the dark away first.
    void EnterLitCave() {
        UserData::SetFlag("UseItemLantern_Dark", true);
        EnterGame(8);
    }
};

TEST_F(Room8PlayTest, TheDarkFadesOffSilentlyWithoutBlockingAndTheLanternStaysSelected) {
    EnterGame(8);
    gm().GetItem(19, false);
    Select(19);
    // Drops the sounds of entering, taking and selecting, so that the empty check at the end
    // speaks only for the tap and the fade.
    Played();
    Tap("Shadow");
    Wait(0.5);  // halfway through the fade: the lit cave already shows beneath
    EXPECT_TRUE(Shown("LightMode"));
    EXPECT_TRUE(Shown("DarkMode"));
    for (const char* path : {"DarkMode/Shadow", "DarkMode/Shadow1"}) {
        SCOPED_TRACE(path);
        EXPECT_GT(Alpha(path), 0);
        EXPECT_LT(Alpha(path), 1);
    }
    // Read in the middle of the fade: once it is over, the flag could be clear even if the fade
    // had blocked input.
    EXPECT_FALSE(UserData::isAnimation);
    // 0.5 + 0.7 = 1.2 seconds after the tap, past the end of the fade.
    Wait(0.7);
    EXPECT_FALSE(Shown("DarkMode"));
    EXPECT_TRUE(Shown("LightMode"));
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(UserData::selectedItem, 19);
    EXPECT_TRUE(BagHolds(19));
}

TEST_F(Room8PlayTest, TheCrystalsOnceLitStayLit) {
    // The ivy counts as already cut, because uncut it lies over the panel that is tapped below.
    UserData::SetFlag("UseItemStone_Monument", true);
    EnterLitCave();
    gm().GetItem(19, false);
    Open("Monument");
    const std::vector<std::string> crystals = {"PanelGreen2", "PanelRed2", "PanelYellow2"};
    // The crystals are in the tree from the start, only fully transparent, so their alpha tells
    // whether they are lit.
    for (const std::string& c : crystals) EXPECT_EQ(Alpha(c), 0) << c;
    Select(19);
    Played();
    Tap("PanelCollider");
    EXPECT_EQ(Played(), Sounds{"doorbell"});
    // Read before any wait: the use is recorded at the tap, not when the fade ends.
    EXPECT_TRUE(UserData::GetFlag("UseItemLantern_Monument"));
    Wait(0.5);
    for (const std::string& c : crystals) {
        EXPECT_GT(Alpha(c), 0) << c;
        EXPECT_LT(Alpha(c), 1) << c;
    }
    Wait(0.7);
    for (const std::string& c : crystals) EXPECT_EQ(Alpha(c), 1) << c;
    EXPECT_EQ(UserData::selectedItem, 19);

    // A clue once read stays readable: the next visit shows them lit at once.
    Tap("ButtonBatsu");
    Settle();
    Open("Monument");
    // There is no wait after Open, so a fade that played again would be caught here with an alpha
    // below 1.
    for (const std::string& c : crystals) EXPECT_EQ(Alpha(c), 1) << c;
}

TEST_F(Room8PlayTest, TheBackWallOnceLitStaysLit) {
    EnterLitCave();
    gm().GetItem(19, false);
    Open("Prison");
    Select(19);
    Played();
    Tap("Base");
    Wait(0.5);
    EXPECT_TRUE(Shown("LightBack"));
    EXPECT_GT(Alpha("LightBack"), 0);
    EXPECT_LT(Alpha("LightBack"), 1);
    Wait(0.7);
    EXPECT_EQ(Alpha("LightBack"), 1);
    // Unlike the crystals, which ring the doorbell, the wall lights up without a sound.
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(UserData::selectedItem, 19);

    Tap("ButtonBatsu");
    EXPECT_EQ(Played(), Sounds{"tap"});
    Settle();
    Open("Prison");
    EXPECT_TRUE(Shown("LightBack"));
    EXPECT_EQ(Alpha("Detail_Prison(Clone)/LightBack"), 1);
}

TEST_F(Room8PlayTest, AWrongItemChangesNothingAndMakesNoSound) {
    struct Case {
        const char* closeUp;  // "" for the dark room
        const char* hotspot;
        int item;            // selected
        const char* before;  // a flag that must already be set, or ""
        const char* flag;    // the use it would have made, or ""
        const char* shown;   // what must still show afterwards
    };
    // The lantern (19) and the sharp stone (20) are each tried on the monument's spot that suits
    // the other. The panel's row needs the ivy cut first, and names no flag because the crystals'
    // alpha shows whether anything was lit.
    const std::vector<Case> cases = {
        {"", "Shadow", 18, "", "UseItemLantern_Dark", "DarkMode"},
        {"Monument", "Detail_Monument(Clone)/Ivy", 19, "", "UseItemStone_Monument",
         "Detail_Monument(Clone)/Ivy"},
        {"Monument", "PanelCollider", 20, "UseItemStone_Monument", "", "PanelCollider"},
        {"Prison", "Base", 18, "", "", "Base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closeUp) + " " + c.hotspot);
        // Wipes the flags of the row before, so that each row starts with nothing but what it sets
        // itself.
        UserData::DeleteAll();
        // The first character of "" is its terminator, so the test is false for a row that leaves
        // the field empty.
        if (*c.before) UserData::SetFlag(c.before, true);
        if (*c.closeUp) UserData::SetFlag("UseItemLantern_Dark", true);
        EnterGame(8);
        gm().GetItem(c.item, false);
        if (*c.closeUp) Open(c.closeUp);
        Select(c.item);
        Played();
        Tap(c.hotspot);
        // As long as the 0.5 + 0.7 seconds of the fade tests, so a fade started by mistake would
        // show in the checks below.
        Wait(1.2);
        if (*c.flag) {
            EXPECT_FALSE(UserData::GetFlag(c.flag));
        }
        EXPECT_TRUE(BagHolds(c.item));
        EXPECT_EQ(UserData::selectedItem, 0);  // refused: put down
        EXPECT_TRUE(Shown(c.shown));
        EXPECT_TRUE(Played().empty());
        EXPECT_FALSE(Shown("LightBack"));
        // The crystals belong to the monument's close-up, and Alpha fails on a missing node, so
        // they are looked up first.
        for (const char* crystal : {"PanelGreen2", "PanelRed2", "PanelYellow2"})
            if (engine.tree().Find(crystal)) {
                EXPECT_EQ(Alpha(crystal), 0) << crystal;
            }
        Restart();
    }
}

TEST_F(Room8PlayTest, TheSharpStoneGoesOnlyAtTheLastOfItsThreeCuts) {
    struct Case {
        bool fence, ruins, consumed;
    };
    // `consumed` is true just when both earlier cuts are done, since the monument's own cut is
    // made below. With only the fence done this is the second cut, so the stone stays in the bag
    // and selected; with both done it is the third.
    for (const Case& c : {Case{false, false, false}, Case{true, false, false},
                          Case{false, true, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.fence) + std::to_string(c.ruins));
        UserData::DeleteAll();
        UserData::SetFlag("UseItemLantern_Dark", true);
        UserData::SetFlag("UseItemStone_Fence", c.fence);
        UserData::SetFlag("UseItemStone_Ivy", c.ruins);
        EnterGame(8);
        gm().GetItem(20, false);
        Open("Monument");
        Select(20);
        Played();
        Tap("Detail_Monument(Clone)/Ivy");
        EXPECT_EQ(Played(), Sounds{"cutting"});
        EXPECT_TRUE(UserData::GetFlag("UseItemStone_Monument"));
        EXPECT_FALSE(Shown("Detail_Monument(Clone)/Ivy"));
        EXPECT_EQ(BagHolds(20), !c.consumed);
        EXPECT_EQ(UserData::selectedItem, c.consumed ? 0 : 20);
        Restart();
    }
}

TEST_F(Room8PlayTest, TheLockShowsItsDigitsAgainAfterARestart) {
    EnterLitCave();
    Open("PrisonQuest");
    EXPECT_EQ(SpriteOf("Panel1"), "DetailPrisonQuest_Panel0");
    // Each tap adds one to a panel that starts at 0: three taps give 3, and twelve give 12 - 10 =
    // 2.
    Taps("Panel1", 3);
    Taps("Panel4", 12);  // round past 9 to 2
    EXPECT_EQ(SpriteOf("Panel4"), "DetailPrisonQuest_Panel2");
    // ButtonOK was not tapped, so the digits must be kept as they are entered and not only when an
    // answer is given.
    Restart();
    EnterGame(8);
    Open("PrisonQuest");
    EXPECT_EQ(SpriteOf("Panel1"), "DetailPrisonQuest_Panel3");
    EXPECT_EQ(SpriteOf("Panel2"), "DetailPrisonQuest_Panel0");
    EXPECT_EQ(SpriteOf("Panel4"), "DetailPrisonQuest_Panel2");
}

TEST_F(Room8PlayTest, TheStatuesEyeAndNotesFollowTheTune) {
    EnterLitCave();
    Open("StatueFrogQuest");
    EXPECT_EQ(SpriteOf("Eye"), "DetailStatueFrogQuest_Eye1");
    // Eye pictures 2, 3, 4, 4 after the first to fourth note; each note shows its key's note.
    const std::vector<int> keys = {5, 4, 0, 3};
    const std::vector<int> eyes = {2, 3, 4, 4};
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        Tap("Panel" + std::to_string(keys[i]));
        EXPECT_EQ(SpriteOf("Eye"), "DetailStatueFrogQuest_Eye" + std::to_string(eyes[i]));
        const std::string note = "MusicalNote" + std::to_string(i + 1);
        EXPECT_TRUE(Shown(note));
        // For i = 0 the key is 5, so MusicalNote1 shows picture 5: the node counts the place in
        // the tune, the picture tells the key.
        EXPECT_EQ(SpriteOf(note), "DetailStatueFrogQuest_MusicalNote" + std::to_string(keys[i]));
    }
    Played();
    Tap("Panel6");  // a fifth note only sounds
    EXPECT_EQ(Played(), Sounds{"tap"});
    // The fourth place still shows key 3, so the extra key replaced nothing.
    EXPECT_EQ(SpriteOf("MusicalNote4"), "DetailStatueFrogQuest_MusicalNote3");
    Wait(1.0);
    // 5, 4, 0, 3 is not the tune, so OK plays the sound of a wrong answer and puts the eye and the
    // notes back for another try.
    Tap("ButtonOK");
    EXPECT_EQ(Played(), Sounds{"hazure"});
    EXPECT_EQ(SpriteOf("Eye"), "DetailStatueFrogQuest_Eye1");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown("MusicalNote" + std::to_string(i)));
}

TEST_F(Room8PlayTest, ASolvedStatueOpensWithTheGreenEyeAndIgnoresItsKeys) {
    UserData::SetFlag("UseItemBoard2", true);
    UserData::SetFlag("StatueFrogQuestClear", true);
    EnterLitCave();
    Open("StatueFrogQuest");
    EXPECT_EQ(SpriteOf("Eye"), "DetailStatueFrogQuest_Eye4");
    EXPECT_TRUE(Shown("Mouth"));
    EXPECT_FALSE(Shown("ButtonOK"));
    Played();
    Tap("Panel1");
    Tap("Panel6");
    // On the unsolved statue even a key beyond the fourth note sounds, so silence here means that
    // the keys are dead and not merely that the places are full.
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(Shown("MusicalNote1"));
}

}  // namespace
}  // namespace star::test
