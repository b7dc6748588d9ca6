// Foundation: progress store, activation protocol, node registry, sprite sets, fades, boot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "game/foundation/atlas_sprite.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"
#include "game/foundation/user_data.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using game::BlackOutController;
using game::LayoutController;
using game::ObjectController;
using game::UserData;

// ------------------------------------------------------------------ progress store

class UserDataTest : public GameTest {};

TEST_F(UserDataTest, AFreshStoreReadsZeroAndFalseAndWritesNothing) {
    EXPECT_FALSE(UserData::GetFlag("GetItemHoney"));
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(UserData::GetItemNumber(slot), 0);
    EXPECT_EQ(UserData::GetInt("ItemCount"), 0);
    // The fallback 1 differs from the 0 that an unset key reads as through GetInt above, so
    // getting 1 back shows the key is absent and was not stored as 0.
    EXPECT_EQ(engine.prefs().GetInt("Sound_enable", 1), 1);
    EXPECT_FALSE(engine.prefs().Has("GetItemHoney"));  // reading wrote no default
}

// GetFlag compares with 1 instead of testing for non-zero: 2, -1 and 99 all read as false here,
// where a plain truth test would accept them.
TEST_F(UserDataTest, AFlagIsTrueOnlyWhenStoredAsExactlyOne) {
    const std::pair<int, bool> cases[] = {
        {1, true}, {0, false}, {2, false}, {-1, false}, {99, false}};
    for (auto [stored, reads] : cases) {
        engine.prefs().SetInt("UseItemStar", stored);
        EXPECT_EQ(UserData::GetFlag("UseItemStar"), reads) << stored;
    }
    // The store still holds 99 from the last case, so SetFlag has to replace a value that reads as
    // false with the one value GetFlag accepts.
    UserData::SetFlag("UseItemStar", true);
    EXPECT_EQ(engine.prefs().GetInt("UseItemStar", 0), 1);
}

// Writes go through the typed setters and are read back by raw key. A changed prefix or a padded
// number would leave stored progress unreachable, and it fails here. The key need not match the
// method name: SetClockQuestAnswer(2, 6) lands in ClockQuestNumber2.
TEST_F(UserDataTest, KeysArePrefixPlusPlainNumber) {
    UserData::SetItemNumber(3, 27);
    UserData::SetSynthesisFlag(19, true);
    UserData::SetClockQuestAnswer(2, 6);
    UserData::SetStatueQuestTapCount(5, 4);
    UserData::SetRightWallQuestAnswer(15, true);
    EXPECT_EQ(engine.prefs().GetInt("Item3", 0), 27);
    EXPECT_EQ(engine.prefs().GetInt("SynthesisFlag19", 0), 1);
    EXPECT_EQ(engine.prefs().GetInt("ClockQuestNumber2", 0), 6);
    EXPECT_EQ(engine.prefs().GetInt("StatueQuestTapCount5", 0), 4);
    EXPECT_EQ(engine.prefs().GetInt("RightWallQuestAnswer15", 0), 1);
    EXPECT_EQ(UserData::GetClockQuestAnswer(2), 6);
}

// 0 and 6 are the nearest numbers outside the valid range. A write there is dropped with a log
// line and creates no key, and reading slot 0 gives 0, just as an empty slot does.
TEST_F(UserDataTest, NoBagSlotZeroOrSixIsEverTouched) {
    LogCapture capture;
    UserData::SetItemNumber(0, 5);
    UserData::SetItemNumber(6, 5);
    EXPECT_EQ(UserData::GetItemNumber(0), 0);
    EXPECT_FALSE(engine.prefs().Has("Item0"));
    EXPECT_FALSE(engine.prefs().Has("Item6"));
    EXPECT_TRUE(capture.Contains("slots are 1 to 5"));
}

TEST_F(UserDataTest, PlayCountAndEraseAll) {
    // The setter takes no value: it counts one more play, so a fresh store goes from 0 to 1.
    UserData::SetPlayCount();
    EXPECT_EQ(UserData::GetPlayCount(), 1);
    UserData::SetFlag("TutorialFinish", true);
    UserData::SetGetNoReviewPopup(true);
    UserData::DeleteAll();
    EXPECT_FALSE(UserData::GetFlag("TutorialFinish"));
    EXPECT_FALSE(UserData::IsGetNoReviewPopup());
    EXPECT_EQ(UserData::GetPlayCount(), 0);
}

// The room number and selected item are static members assigned directly, so they have to outlive
// the nodes that a screen change replaces.
TEST_F(UserDataTest, RunStateSurvivesAScreenChange) {
    engine.templates();  // the real assets carry the title screen
    UserData::nowRoomNumber = 7;
    UserData::selectedItem = 19;
    ASSERT_TRUE(engine.screens().Load("TitleScene"));
    Frames(2);
    ASSERT_TRUE(engine.screens().Load("BootScene"));
    Frames(1);
    EXPECT_EQ(UserData::nowRoomNumber, 7);
    EXPECT_EQ(UserData::selectedItem, 19);
}

// ------------------------------------------------------------------ layouts and registry

// Notes the frame its activation routine ran in.
class ProbeLayout : public LayoutController {
  public:
    // One entry per run, holding the frame number, so a check on the list covers both when the
    // routine ran and how often.
    std::vector<uint64_t> activations;
    // The frame is noted before the first suspension, so it is the frame the routine starts in.
    // The co_await also makes this function a coroutine, which is how it can return a Task without
    // a return statement.
    Task OnActiveLayout() override {
        activations.push_back(engine().frame());
        co_await NextFrame();
    }
};

class LayoutTest : public GameTest {
  protected:
    LayoutTest() { engine.registry().Register<ProbeLayout>("ProbeLayout"); }
};

TEST_F(LayoutTest, ActivationRunsOneFrameLaterEveryTime) {
    Frames(4);
    Node& n = engine.tree().Create("Layout");
    auto& layout = n.Add<ProbeLayout>();  // activated in frame 4 (between frames 4 and 5)
    EXPECT_TRUE(layout.activations.empty());
    Frames(1);
    EXPECT_THAT(layout.activations, ::testing::ElementsAre(5));
    Frames(3);
    // Frames 1 to 8 have run by now, so hiding and showing the node starts a second run in frame
    // 9. The two frames after it reach frame 10, which would reveal a run that came late or twice.
    n.SetActive(false);
    n.SetActive(true);
    Frames(2);
    EXPECT_THAT(layout.activations, ::testing::ElementsAre(5, 9));
}

TEST_F(LayoutTest, ALayoutShownInFrameNRunsInFrameNPlusOne) {
    Node& n = engine.tree().Create("Layout");
    // The node is hidden before the layout is added, so nothing activates until Shower shows it in
    // frame 3. The expected list is then just 4: not the frame that showed it, and not a run from
    // the time of adding.
    n.SetActive(false);
    auto& layout = n.Add<ProbeLayout>();
    // Show it from inside frame 3, as a click handler would.
    struct Shower : Component {
        NodeRef target;
        void Update() override {
            if (engine().frame() == 3) target->SetActive(true);
        }
    };
    engine.tree().Create("Shower").Add<Shower>().target = n.ref();
    Frames(5);
    EXPECT_THAT(layout.activations, ::testing::ElementsAre(4));
}

TEST_F(LayoutTest, FindShowAndHideByNameOrPath) {
    auto* tmpl = R"({ "name": "L", "components": [ { "type": "ProbeLayout" } ],
        "children": [ { "name": "Panel", "children": [ { "name": "ButtonOK", "active": false } ] } ] })";
    std::string error;
    auto t = TemplateLibrary::Parse(tmpl, "t.json", engine.registry(), error);
    Node* root = engine.templates().Instantiate(*t, nullptr, "L");
    auto* layout = root->Get<ProbeLayout>();
    // Paths start below the layout's own node, so "L" is not part of them.
    EXPECT_EQ(layout->Find("Panel/ButtonOK")->name(), "ButtonOK");
    layout->Show("Panel/ButtonOK");
    EXPECT_TRUE(root->Find("Panel/ButtonOK")->activeInHierarchy());
    // Only the parent is hidden: activeInHierarchy depends on the ancestors too, so the button
    // inside counts as hidden with it.
    layout->Hide("Panel");
    EXPECT_FALSE(root->Find("Panel/ButtonOK")->activeInHierarchy());
}

TEST_F(LayoutTest, RegistrationKeepsTheLastVisitAndSharesTheMapUntilHidden) {
    // The names repeat on purpose and the x positions tell the nodes apart: the outer Door has no
    // position of its own while the inner one is at 1, and the two Keys are at 1 and 2.
    auto* tmpl = R"({ "name": "Root", "children": [
        { "name": "Door", "children": [ { "name": "Door", "pos": [1, 0] } ] },
        { "name": "Key", "pos": [1, 0] }, { "name": "Key", "pos": [2, 0] },
        { "name": "Leaf" } ] })";
    std::string error;
    auto t = TemplateLibrary::Parse(tmpl, "t.json", engine.registry(), error);
    Node* root = engine.templates().Instantiate(*t, nullptr, "Root");
    ObjectController::GetAllNodes(*root);
    // This is a handle on the shared map, not a copy, which is why later registrations show up
    // through it.
    auto mine = ObjectController::ObjectGO();
    EXPECT_EQ((*mine)["Door"]->position().x, 1);  // the descendant beats its ancestor
    EXPECT_EQ((*mine)["Key"]->position().x, 2);   // the later sibling wins
    EXPECT_FALSE(mine->Contains("Root"));         // the root itself is not registered
    const size_t before = mine->size();
    ObjectController::GetAllNodes(*root->Find("Leaf"));  // no children: nothing changes
    EXPECT_EQ(mine->size(), before);

    // A popup that did not start a new map sees the next registration's nodes too.
    Node& other = engine.tree().Create("Other");
    // Registration skips the node it is given, so Other needs a child for there to be anything to
    // add.
    engine.tree().Create("Extra", &other);
    ObjectController::GetAllNodes(other);
    EXPECT_TRUE(mine->Contains("Extra"));
    // After HideDictionary the next registration starts afresh; the old map stays whole.
    ObjectController::HideDictionary();
    ObjectController::GetAllNodes(other);
    EXPECT_FALSE(ObjectController::ObjectGO()->Contains("Key"));
    EXPECT_TRUE(mine->Contains("Key"));
}

TEST_F(LayoutTest, SpriteSetsFindByNameAndLogMissingNames) {
    game::AtlasSprite set("Images/Common_Texture");
    EXPECT_TRUE(set.GetSprite("White"));
    LogCapture capture;
    EXPECT_EQ(set.GetSprite("Nope"), nullptr);
    // The message is Japanese for "the following sprite cannot be found", followed by the name
    // that was asked for.
    EXPECT_TRUE(capture.Contains("以下のspriteが見つかりません: Nope"));
}

// The browser build's later rooms land after the title: a set read before its folder filled
// finds the pictures once they are there.
TEST_F(LayoutTest, SpriteSetsFindPicturesThatArriveAfterTheyWereRead) {
    TempDir assets;
    engine.SetAssets(AssetRoots{{assets.path()}});
    game::AtlasSprite set("Images/Late_Texture");
    // This miss has to come first: if the set remembered it, or remembered the folder as empty,
    // the lookup at the end would still give null.
    EXPECT_EQ(set.GetSprite("Star"), nullptr);
    std::filesystem::create_directories(assets.path() / "Images/Late_Texture");
    // The temporary stream closes at the end of this statement, so the picture is completely
    // written before the next lookup.
    std::ofstream(assets.path() / "Images/Late_Texture/Star.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
    EXPECT_TRUE(set.GetSprite("Star"));
}

// ------------------------------------------------------------------ fades

class FadeTest : public GameTest {
  protected:
    // The fades work on one shared cover node. It is kept across screens because a scene change
    // fades out on one screen and back in on the next.
    FadeTest() {
        Node* fade = engine.templates().Instantiate("Prefabs/BlackOut", nullptr);
        engine.screens().KeepAcrossScreens(*fade);
    }
    float Alpha() { return BlackOutController::GO()->color().a; }
    bool Shown() { return BlackOutController::GO()->activeInHierarchy(); }
};

TEST_F(FadeTest, ToBlackFinishesInTheFifteenthFrame) {
    Frames(1);
    EXPECT_FALSE(Shown());
    int finishedIn = 0;
    std::vector<float> alphas;
    // Called from inside a frame, as a click handler does: that frame is frame 1.
    struct Caller : Component {
        std::function<void()> once;
        void Update() override {
            // The exchange empties `once` before calling it, so the fade starts in a single Update
            // instead of again in each frame.
            if (once) std::exchange(once, nullptr)();
        }
    };
    auto& caller = engine.tree().Create("Caller").Add<Caller>();
    Frames(1);
    caller.once = [&] {
        BlackOutController::ToBlack([&] { finishedIn = static_cast<int>(engine.frame()); });
    };
    const int first = static_cast<int>(engine.frame()) + 1;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        alphas.push_back(Alpha());
    }
    // Counted with the call's own frame as 1: alpha is 1/14 after it and 1 after the 14th, and the
    // finishing action runs one frame later, in the 15th.
    EXPECT_EQ(finishedIn - first + 1, 15);
    EXPECT_NEAR(alphas[0], 1.f / 14, 1e-6);
    EXPECT_NEAR(alphas[13], 1.f, 1e-6);
    EXPECT_TRUE(Shown());
    // Finishing the fade to black does not clear the flag or hide the cover; that is left to
    // FromBlack or ForceDisable.
    EXPECT_TRUE(BlackOutController::isBlackOuting);
}

TEST_F(FadeTest, FromBlackHidesTheCoverInTheEighteenthFrame) {
    // No fade to black ran here, so the flag is raised by hand; otherwise the last check would
    // pass even if FromBlack never cleared it.
    BlackOutController::isBlackOuting = true;
    BlackOutController::FromBlack();  // frame 1 is the next frame run
    std::vector<float> alphas;
    int hiddenIn = 0;
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1);
        // -1 marks a hidden cover, which alpha 0 on a cover still shown could not be told from.
        alphas.push_back(Shown() ? Alpha() : -1);
        if (!Shown() && !hiddenIn) hiddenIn = frame;
    }
    // Called between frames, the call's own frame is the one that follows.
    EXPECT_EQ(hiddenIn, 17);
    EXPECT_FLOAT_EQ(alphas[0], 1);
    EXPECT_FLOAT_EQ(alphas[1], 1);
    // Two frames stay fully black and the fall begins in frame 3. At 1/14 a frame it reaches 0 in
    // frame 16, and the cover is hidden in frame 17.
    EXPECT_NEAR(alphas[2], 13.f / 14, 1e-6);
    EXPECT_FALSE(BlackOutController::isBlackOuting);
}

TEST_F(FadeTest, AScreenChangeKeepsTheFadeFlagUntilTheNewScreenIsVisible) {
    ASSERT_TRUE(engine.screens().Load("TitleScene"));
    Frames(1);
    LayoutController::ChangeScene("BootScene");
    int loadedAt = 0, clearedAt = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        // Boot moves on to the title within a couple of frames, so the first sighting of BootScene
        // is kept.
        if (!loadedAt && engine.screens().current() == "BootScene") loadedAt = frame;
        // The flag's end is looked for only after the load. If it dropped earlier, clearedAt would
        // stay 0 and the check below would fail in that frame.
        if (loadedAt && !clearedAt && !BlackOutController::isBlackOuting) clearedAt = frame;
        if (!clearedAt) {
            EXPECT_TRUE(BlackOutController::isBlackOuting) << frame;
        }
    }
    EXPECT_EQ(loadedAt, 14);              // the finishing action of the fade to black
    // The fade from black starts inside frame 14, which counts as its first frame, so its
    // eighteenth is frame 31, and 31 - 14 = 17.
    EXPECT_EQ(clearedAt - loadedAt, 17);  // the fade from black that it starts
}

TEST_F(FadeTest, DirectBlackAndForceDisable) {
    BlackOutController::ToBlack(nullptr);
    // Three frames leave the 15-frame fade unfinished, so ForceDisable has to stop a running fade,
    // not just hide a finished cover.
    Frames(3);
    BlackOutController::ForceDisable();
    EXPECT_FALSE(BlackOutController::isBlackOuting);
    EXPECT_FALSE(Shown());
    Frames(20);
    EXPECT_FALSE(Shown());  // the stopped fade does not come back
    BlackOutController::DirectBlack();
    // No frame runs between the call and these checks: DirectBlack takes effect at once, without a
    // fade.
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(BlackOutController::isBlackOuting);
}

// ------------------------------------------------------------------ boot

class BootTest : public GameTest {};

TEST_F(BootTest, BootOpensTheTitleAndMakesThePersistentNodesOnce) {
    // The language is set before BootScene loads because boot is what logs it and copies it into
    // Initializer::language.
    engine.SetLanguage("Japanese");
    LogCapture capture;
    ASSERT_TRUE(engine.screens().Load("BootScene"));
    Frames(2);
    EXPECT_EQ(engine.screens().current(), "TitleScene");
    EXPECT_TRUE(capture.Contains("言語:Japanese"));
    EXPECT_EQ(game::Initializer::language, "Japanese");
    // Entering a screen that carries an initialiser again makes nothing twice.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine.screens().Load("BootScene"));
        Frames(2);
    }
    // Four boots have run by now, so a node made on each entry would be found four times.
    for (const char* name : {"AdController", "VideoScript", "BlackOut(Clone)", "Sound"})
        EXPECT_EQ(engine.tree().FindAll(name).size(), 1u) << name;
    EXPECT_EQ(engine.screens().current(), "TitleScene");
}

}  // namespace
}  // namespace star::test
