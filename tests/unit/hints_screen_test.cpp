// The hint screen on its own (no boot): activation, the menu's locks, the panels, unlocking by a
// granted reward, per-stage unlocks, the answer pictures, the tutorial and the languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/initializer.h"
#include "game/hints/hint_manager.h"
#include "game/hints/hint_setting.h"
#include "game/sound/sound.h"
#include "services/services.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

using game::AdController;
using game::HintManager;
using game::HintSetting;

// Flags that put the player in stage n (the goals of stages 1 .. n-1).
std::vector<std::string> FlagsForStage(int stage) {
    // Row i holds the goal that ends stage i + 1, in play order. Row 7 needs two flags, so stage 9
    // gets nine flags for its eight goals. The thirteen rows reach as far as stage 14: for stage
    // 15 the loop asks for row 13 and at() throws std::out_of_range, so a test of a later stage
    // needs more rows here first.
    static const std::vector<std::vector<std::string>> goals = {
        {"UseItemNecklace"},    {"UseItemBanana"},
        {"StumpBoxQuestClear"}, {"StatueQuestClear"},
        {"UseItemAcorn"},       {"MushRoomDoorQuestClear"},
        {"GetItemMysid"},       {"UseItemRedBall1", "UseItemRedBall2"},
        {"UseItemIceAxe"},      {"ItemSynthesis19Get"},
        {"PrisonQuestClear"},   {"StatueFrogQuestClear"},
        {"BarrelQuestClear"}};
    std::vector<std::string> flags;
    // Stage 3 takes rows 0 and 1, the necklace and the banana; stage 1 takes none and leaves the
    // list empty, as in a new game.
    for (int i = 0; i < stage - 1; ++i)
        flags.insert(flags.end(), goals.at(i).begin(), goals.at(i).end());
    return flags;
}

// Loads the hint screen directly and reads back its nodes, stored values, sounds and analytics
// events. Progress goes into the preferences first and Open comes after, since activation works
// out the stage and the locks; a test that changes the stage midway opens the screen again.
class HintScreenTest : public GameTest {
  protected:
    HintScreenTest() { game::Sound::Initialize(); }

    // The language is set before the load because the screen picks its texts and description
    // picture by it. ASSERT_TRUE returns from this helper alone, so the calling test carries on
    // after a failed load.
    void Open(const std::string& language = "English") {
        game::Initializer::language = language;
        ASSERT_TRUE(engine.screens().Load("HintScene"));
        Frames(3);  // activation runs a frame after the screen is built
        // Drops the sounds of loading, so that Taps counts from the opened screen.
        engine.audio().ClearHistory();
    }
    // Adds flags and clears none. Going back to an earlier stage within one test needs DeleteAll
    // first, or the later flags still count.
    void SetStage(int stage) {
        for (const std::string& f : FlagsForStage(stage)) engine.prefs().SetInt(f, 1);
    }
    Node* N(std::string_view name) const { return engine.tree().Find(name); }
    // A missing node reads as not shown, so a false result alone does not prove that the node
    // exists.
    bool Active(std::string_view name) const {
        const Node* n = N(name);
        return n && n->activeInHierarchy();
    }
    // A missing node and a node without a sprite both give an empty name, which fails a comparison
    // with a real name instead of crashing.
    std::string SpriteOf(std::string_view name) const {
        const Node* n = N(name);
        return n && n->sprite() ? n->sprite()->name : "";
    }
    std::string TextOf(std::string_view name) const {
        const Node* n = N(name);
        return n && n->text() ? n->text()->value : "";
    }
    // Dereferences without a check: call it after the screen has been loaded.
    HintManager& Manager() const { return *N("HintManager")->Get<HintManager>(); }
    // Refuses to tap a hidden or missing node and names it in the failure. Where several panels
    // have a button of the same name, pass a path such as "HintFirst/ButtonMenu".
    void ClickOn(std::string_view name) {
        Node* n = N(name);
        ASSERT_TRUE(n && n->activeInHierarchy()) << name << " is not shown";
        Click(*n);
    }
    // A running total since Open cleared the history, not the taps since the last call: one open
    // button and one return to the menu give 2.
    int Taps() {
        return static_cast<int>(std::count_if(
            engine.audio().history().begin(), engine.audio().history().end(),
            [](const AudioEvent& e) {
                return e.kind == AudioEvent::Kind::PlayEffect && e.name == "Sounds/SE/tap";
            }));
    }
    // Names of the popups open on the screen's popup layer.
    std::vector<std::string> Popups() const {
        // A closed popup can still be among the children while its destruction is pending, so such
        // nodes are left out.
        std::vector<std::string> names;
        for (const Node* c : N("Canvas/Popup")->children())
            if (!c->IsDestroying()) names.push_back(c->name());
        return names;
    }
    // The panel shown: exactly one of the four is expected.
    std::string ShownPanel() const {
        // Joins the names of all active panels with "+". Two panels at once give "HintMenu+Answer"
        // and none gives an empty string, so comparing with a single name also proves that the
        // others are hidden.
        std::string shown;
        for (const char* p : {"HintMenu", "HintFirst", "HintSecond", "Answer"})
            if (Active(p)) shown += shown.empty() ? p : std::string("+") + p;
        return shown;
    }
    // "name=id" of every analytics event recorded.
    std::vector<std::string> Events() {
        // The cast to a reference throws std::bad_cast unless the analytics service is the
        // in-memory one, which keeps its events for reading.
        std::vector<std::string> out;
        for (const auto& e :
             dynamic_cast<MemoryAnalytics&>(Services::Of(engine).analytics()).events()) {
            // An event carries its stage in a parameter named like the event itself: HintFirst
            // with HintFirst = 6 reads "HintFirst=6". A parameter that is missing or not an int
            // reads "?", so the comparison fails visibly.
            const auto it = e.params.find(e.name);
            out.push_back(e.name + "=" +
                          (it != e.params.end() && std::holds_alternative<int>(it->second)
                               ? std::to_string(std::get<int>(it->second))
                               : "?"));
        }
        return out;
    }
    // The player watches from the offer popup and the network grants the reward.
    void WatchAndGrantReward() {
        // Needs the offer popup open. The static flag stands for the network's grant, so no video
        // has to play through; the frame after it gives the screen the chance to notice the flag
        // and apply the reward.
        ClickOn("ButtonShow");
        Frames(1);
        AdController::watchMovie = true;
        Frames(1);
    }
    // The bare record from the catalogue, without the line naming the place that the screen puts
    // above the first hint.
    game::HintSettingBase Texts(int id) const { return HintSetting().GetHintData(id); }
};

TEST_F(HintScreenTest, ActivationCountsTheVisitAndShowsTheLockedMenu) {
    // Starts from 2 rather than nothing, so that 3 proves the visit is added to the stored count
    // and does not overwrite it.
    engine.prefs().SetInt("showHintCount", 2);
    Open();
    EXPECT_EQ(engine.prefs().GetInt("IsHint", 0), 1);
    EXPECT_EQ(engine.prefs().GetInt("showHintCount", 0), 3);
    EXPECT_EQ(ShownPanel(), "HintMenu");
    for (const char* button : {"ButtonHintSecond", "ButtonAnswer"})
        EXPECT_EQ(SpriteOf(button), "HintMenuBaseBefore");
    for (const char* key : {"KeyHint", "KeyAnswer"}) {
        EXPECT_TRUE(Active(key)) << key;
        EXPECT_EQ(SpriteOf(key), "HintMenuKeyBefore");
    }
    // Asks for the picture's own switch. Active would also be false under a hidden parent and
    // would prove less.
    EXPECT_FALSE(N("Image")->activeSelf());
    EXPECT_EQ(Manager().hintData, Texts(1));
}

TEST_F(HintScreenTest, LanguageChoosesTheDescriptionAndTheLabels) {
    // Korean stands for the languages without a table of their own: it gets the English texts and
    // the overseas picture.
    struct Case {
        const char* language;
        const char* description;
        const char* title;
        const char* firstText;
    };
    // The first hint leads with the room its stage's next step is in.
    for (const Case& c :
         {Case{"Japanese", "Images/GameUI_Texture_Oversea/HintText", "ヒント",
               "行き先：カメのいる浜辺\nカメが欲しがっているものを用意しましょう。"},
          Case{"English", "Images/Overseas/GameUI_Texture_Oversea/HintText", "Hints",
               "Go to: the beach with the turtle\nGet what the turtle wants."},
          Case{"Korean", "Images/Overseas/GameUI_Texture_Oversea/HintText", "Hints",
               "Go to: the beach with the turtle\nGet what the turtle wants."}}) {
        Open(c.language);
        const Node* description = N("Description");
        ASSERT_TRUE(description->sprite());
        EXPECT_EQ(description->sprite()->resource, c.description) << c.language;
        ASSERT_TRUE(description->size());
        // The node takes its width from the chosen sprite, so pictures of different widths are not
        // stretched.
        EXPECT_EQ(description->size()->x, description->sprite()->size.x);
        EXPECT_EQ(TextOf("TitleText"), c.title);
        ClickOn("ButtonHintFirst");
        EXPECT_EQ(TextOf("TextFirst"), c.firstText) << c.language;
    }
}

TEST_F(HintScreenTest, FirstHintIsFreeAndEveryViewingIsRecorded) {
    SetStage(6);
    Open();
    ClickOn("ButtonHintFirst");
    EXPECT_EQ(ShownPanel(), "HintFirst");
    // The screen joins the place and the record's text with a line break; the record itself holds
    // just the second part.
    EXPECT_EQ(TextOf("TextFirst"), "Go to: the pond\n" + Texts(6).hintFirst);
    EXPECT_EQ(Taps(), 1);
    EXPECT_TRUE(Popups().empty());
    ClickOn("HintFirst/ButtonMenu");
    EXPECT_EQ(ShownPanel(), "HintMenu");
    EXPECT_EQ(Taps(), 2);
    ClickOn("ButtonHintFirst");
    // Going back to the menu and opening the panel again adds a second equal event: viewings are
    // counted, not stages seen.
    EXPECT_EQ((std::vector<std::string>{"HintFirst=6", "HintFirst=6"}), Events());
}

// The answer is locked behind the second hint. Until that is open the button gives no sound, no
// offer and no event, and buttonName stays empty, so a reward arriving later has nothing to
// unlock.
TEST_F(HintScreenTest, AnswerBeforeTheSecondHintDoesNothing) {
    Open();
    ClickOn("ButtonAnswer");
    Frames(2);
    EXPECT_EQ(Taps(), 0);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(ShownPanel(), "HintMenu");
    EXPECT_EQ(Manager().buttonName, "");
    EXPECT_TRUE(Events().empty());
}

TEST_F(HintScreenTest, LockedButtonsOpenTheVideoOffer) {
    // The answer's row opens the second hint first, because without it the button does nothing at
    // all. The asked name is what the screen keeps in buttonName until a reward comes.
    struct Case {
        const char* button;
        bool secondOpen;
        const char* asked;
    };
    for (const Case& c :
         {Case{"ButtonHintSecond", false, "Hint"}, Case{"ButtonAnswer", true, "Answer"}}) {
        engine.prefs().SetInt("HintSecondOpen_1", c.secondOpen ? 1 : 0);
        Open();
        ClickOn(c.button);
        EXPECT_EQ(Manager().buttonName, c.asked);
        // The exact list also shows that the popup of the first pass did not survive the second
        // Open.
        EXPECT_EQ(Popups(), std::vector<std::string>{"Popup_ShowMovie(Clone)"}) << c.button;
        EXPECT_EQ(N("Canvas/Popup")->position(), (Vec3{0, 170, 0}));
        EXPECT_EQ(Taps(), 0) << "a locked button is silent";
        EXPECT_EQ(ShownPanel(), "HintMenu");
    }
}

TEST_F(HintScreenTest, AGrantedRewardUnlocksWhatWasAskedForAndStaysOnTheMenu) {
    SetStage(7);
    Open();
    ClickOn("ButtonHintSecond");
    WatchAndGrantReward();
    // The screen takes the flag back as it applies the reward; left set, it could pay for another
    // unlock.
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_EQ(engine.prefs().GetInt("HintSecondOpen_7", 0), 1);
    EXPECT_EQ(engine.prefs().GetInt("AnswerOpen_7", 0), 0);
    EXPECT_EQ(ShownPanel(), "HintMenu");
    EXPECT_EQ(SpriteOf("ButtonHintSecond"), "HintMenuBaseAfter");
    EXPECT_FALSE(Active("KeyHint"));
    EXPECT_EQ(SpriteOf("ButtonAnswer"), "HintMenuBaseBefore");
    EXPECT_TRUE(Active("KeyAnswer"));
    EXPECT_EQ(TextOf("TextSecond"), Texts(7).hintSecond);
    // The unlock itself records an event although no panel has opened yet.
    EXPECT_EQ(Events(), std::vector<std::string>{"HintSecond=7"});

    // Open now: its panel without a video, with the tap.
    ClickOn("ButtonHintSecond");
    EXPECT_EQ(ShownPanel(), "HintSecond");
    // The total since Open is still 1: neither the locked button nor the offer's own button played
    // the tap sound.
    EXPECT_EQ(Taps(), 1);
    ClickOn("HintSecond/ButtonMenu");

    // The answer is paid for the same way; then it opens with its text.
    ClickOn("ButtonAnswer");
    EXPECT_EQ(Manager().buttonName, "Answer");
    WatchAndGrantReward();
    EXPECT_EQ(engine.prefs().GetInt("AnswerOpen_7", 0), 1);
    EXPECT_FALSE(Active("KeyAnswer"));
    ClickOn("ButtonAnswer");
    EXPECT_EQ(ShownPanel(), "Answer");
    EXPECT_EQ(TextOf("TextAnswer"), Texts(7).answer);
    EXPECT_FALSE(Active("Image")) << "stage 7 has no answer picture";
    // Two events for each text: one when the reward unlocks it, one when its panel is opened.
    EXPECT_EQ((std::vector<std::string>{"HintSecond=7", "HintSecond=7", "Answer=7", "Answer=7"}),
              Events());
}

TEST_F(HintScreenTest, OneRewardUnlocksOneThing) {
    Open();
    ClickOn("ButtonHintSecond");
    WatchAndGrantReward();
    Frames(3);  // nothing more is applied in later frames
    EXPECT_EQ(engine.prefs().GetInt("AnswerOpen_1", 0), 0);
    EXPECT_EQ(Events(), std::vector<std::string>{"HintSecond=1"});
}

// With no request made on this screen, buttonName is empty when activation finds the flag. The
// flag is cleared all the same, so that it cannot pay for a request made later.
TEST_F(HintScreenTest, ARewardFromElsewhereIsConsumedWithoutUnlocking) {
    AdController::watchMovie = true;  // granted while the screen was not open
    Open();
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_EQ(engine.prefs().GetInt("HintSecondOpen_1", 0), 0);
    EXPECT_EQ(engine.prefs().GetInt("AnswerOpen_1", 0), 0);
    EXPECT_TRUE(Active("KeyHint"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(HintScreenTest, UnlocksBelongToTheirStage) {
    SetStage(3);
    // The stage number is part of the key, so the unlocks of stage 3 stay stored but say nothing
    // about stage 4.
    engine.prefs().SetInt("HintSecondOpen_3", 1);
    engine.prefs().SetInt("AnswerOpen_3", 1);
    Open();
    EXPECT_FALSE(Active("KeyHint"));
    EXPECT_FALSE(Active("KeyAnswer"));

    // Ends stage 3. The screen is opened again so that its locks are worked out for stage 4.
    engine.prefs().SetInt("StumpBoxQuestClear", 1);  // stage 4 now
    Open();
    EXPECT_EQ(SpriteOf("ButtonHintSecond"), "HintMenuBaseBefore");
    EXPECT_TRUE(Active("KeyHint"));
    EXPECT_TRUE(Active("KeyAnswer"));
    ClickOn("ButtonAnswer");
    EXPECT_TRUE(Popups().empty()) << "the answer of stage 4 waits for its own second hint";
    EXPECT_EQ(engine.prefs().GetInt("HintSecondOpen_3", 0), 1);
    EXPECT_EQ(engine.prefs().GetInt("AnswerOpen_3", 0), 1);
}

TEST_F(HintScreenTest, AnswerPicturesOfTheirStages) {
    // Stage 5 is the counterexample without a picture. It follows stage 13, so without DeleteAll
    // the flags of the later goals would keep the player there.
    for (int stage : {4, 9, 12, 13, 5}) {
        const bool picture = stage != 5;
        engine.prefs().DeleteAll();
        SetStage(stage);
        engine.prefs().SetInt("HintSecondOpen_" + std::to_string(stage), 1);
        engine.prefs().SetInt("AnswerOpen_" + std::to_string(stage), 1);
        Open(stage == 12 ? "Japanese" : "English");  // the pictures are the same in both
        // Stops here if the flags lead to another stage; the checks below would then look at the
        // wrong record.
        ASSERT_EQ(HintManager::showHintNumber(), stage);
        ClickOn("ButtonAnswer");
        EXPECT_EQ(Active("Image"), picture) << stage;
        if (picture) {
            EXPECT_EQ(SpriteOf("Image"), "HintImage" + std::to_string(stage));
        }
    }
}

// A tap in the screen's first frame, before its activation has found its popup layer, is
// refused whole; the same tap a frame later works.
TEST_F(HintScreenTest, TapsBeforeTheScreenIsReadyAreRefusedWhole) {
    struct Case {
        const char* button;
        const char* popup;
    };
    for (const Case& c : {Case{"ButtonTutorial", "Popup_Tutorial1(Clone)"},
                          Case{"ButtonHintSecond", "Popup_ShowMovie(Clone)"}}) {
        SCOPED_TRACE(c.button);
        // Loads directly instead of through Open, whose three frames would already have run the
        // activation.
        ASSERT_TRUE(engine.screens().Load("HintScene"));
        LogCapture log;
        ClickOn(c.button);  // in the screen's first frame
        EXPECT_TRUE(Popups().empty());
        // The refusal has to come before the attempt to open a popup; a message about the missing
        // layer would mean that the tap got halfway.
        EXPECT_FALSE(log.Contains("no popup layer"));
        EXPECT_TRUE(log.Contains("not ready")) << (log.lines().empty() ? "" : log.lines()[0].text);
        Frames(1);
        ClickOn(c.button);
        EXPECT_EQ(Popups(), std::vector<std::string>{c.popup});
    }
}

TEST_F(HintScreenTest, TutorialOpensOverTheScreenAndFinishes) {
    Open();
    ClickOn("ButtonTutorial");
    Frames(2);
    EXPECT_EQ(Popups(), std::vector<std::string>{"Popup_Tutorial1(Clone)"});
    // The tutorial sits at the centre, while the video offer moves the same layer up to 170, so
    // each popup has to set the position for itself.
    EXPECT_EQ(N("Canvas/Popup")->position(), (Vec3{0, 0, 0}));
    ClickOn("TutorialButton");
    ClickOn("TutorialButton");
    Frames(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(engine.prefs().GetInt("TutorialFinish", 0), 1);
    EXPECT_EQ(ShownPanel(), "HintMenu");
}

}  // namespace
}  // namespace star::test
