// The explorer on a one-room fixture island: a key, found by parting a bush twice (a count the
// room keeps only in memory; the bush looks parted after the first tap, and is gone once the key
// is taken), opens the door to the ship once a gong has sounded (stored, never shown), and a trap
// swallows the key when it is used there. With the trap swallowing it the explorer must find the
// dead end and the way into it; with the trap giving the key back it must prove the ending
// reachable. A cracked bell writes an error line, which it must report.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/app.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "game/explore/explorer.h"
#include "game/explore/own_process.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/item_bag.h"
#include "game/island/puzzle_script.h"
#include "game/island/room_script.h"
#include "game/register.h"
#include "game/sound/sound.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using game::UserData;

// Slips a level designer could make, each planted alone: every one strands the player.
enum class Slip {
    None,
    JellyThirdTap,      // a third tap on the jellyfish sends it away: a count kept in memory
    CrabSecondKeyTap,   // the crab eats the key on its second tap with it: the same, with an item
    PathTakesSelected,  // walking the path with the key selected loses it: a view reads it
    DialStops,          // the dial's inputs stop at their top and a wrong OK keeps the entry
    CoconutCracks,      // the coconut tapped while it falls (the taps stay open) cracks
};

// The lock of the door, when a case wants one: two stored inputs 0..3, the answer 2 1.
class ExplorerFixtureDial : public game::PuzzleScript {
  public:
    static inline bool inUse = false;
    ExplorerFixtureDial()
        : PuzzleScript({.solvedFlag = "DialQuestClear",
                        .answer = {0, 0, 0},
                        .correctAnswer = {0, 2, 1},
                        .low = 0,
                        .high = 3,
                        .stored = Stored(&Get, &Set),
                        .openOnSolve = true}) {}
    void OnClickPanel(int n) override;
    void Reset() override;

  private:
    static int Get(int n) { return UserData::GetInt("DialQuestNumber" + std::to_string(n)); }
    static void Set(int n, int v) { UserData::SetInt("DialQuestNumber" + std::to_string(n), v); }
};

class ExplorerFixtureRoom : public game::RoomScript {
  public:
    static inline bool trapSwallowsKey = true;
    static inline Slip slip = Slip::None;
    ExplorerFixtureRoom() : RoomScript(2) {}
    int bushTaps = 0;  // not stored: a new visit finds the bush closed again
    int jellyTaps = 0, crabTaps = 0;
    bool falling = false;

  protected:
    std::string ArrowCode() const override { return "N"; }  // nowhere to go but the taps
    void BeforeHotspots() override {
        // The slip: the room reads the selection as the player walks in.
        if (slip == Slip::PathTakesSelected && UserData::selectedItem == 4) {
            game::ItemBag::Remove(4);
            UserData::selectedItem = 0;
        }
    }
    std::vector<game::Hotspot> Hotspots() override {
        return {
            Other("Bush",
                  [this] {
                      ++bushTaps;
                      ChangeImagesByFlag();
                  }),
            Other("Bush2",
                  [this] {
                      ++bushTaps;
                      ChangeImagesByFlag();
                  }),
            Take("Key", [this] { TakeItem(4, "GetItemKey"); }),
            Use("Trap", [this] { UseItem(4, "UseItemTrap", "", {.consume = trapSwallowsKey}); }),
            // The door gives only once the gong has sounded, which nothing shows: the same tap
            // in the same picture does two things. The jellyfish holds it open.
            Use("Door",
                [this] {
                    if (UserData::GetFlag("GongRung") && !UserData::GetFlag("JellyGone") &&
                        !UserData::GetFlag("CoconutCracked") &&
                        (!ExplorerFixtureDial::inUse || UserData::GetFlag("DialQuestClear")))
                        UseItem(4, "UseItemDoor", "mono_in");
                }),
            Other("Gong", [] { UserData::SetFlag("GongRung", true); }),
            Other("Bell", [] { LogError("the bell is cracked"); }),
            Other("Ship", [] { ChangeScene("ClearScene"); }),
            Other("Jelly",
                  [this] {
                      if (++jellyTaps == 3 && slip == Slip::JellyThirdTap &&
                          UserData::selectedItem == 0) {
                          UserData::SetFlag("JellyGone", true);
                          ChangeImagesByFlag();
                      }
                  }),
            Other("Crab",
                  [this] {
                      if (UserData::selectedItem == 4 && ++crabTaps == 2 &&
                          slip == Slip::CrabSecondKeyTap) {
                          UseItem(4, "CrabAteKey", "");
                          ChangeImagesByFlag();
                      }
                  }),
            SceneScript::Passage("Path", 2),  // round the room and back into it
            CloseUp("Dial", "Dial"),
            Other("Palm",
                  [this] {
                      if (UserData::GetFlag("CoconutDown") || falling) return;
                      PlayAnimation({.blocking = false,
                                     .onStart = [this] { falling = true; },
                                     .endFlag = "CoconutDown",
                                     .onComplete = [this] { falling = false; }})
                          .Append(Tweens().Move(Go("Coconut"), {100, 300, 0}, 1.0f));
                  }),
            Other("Coconut",
                  [this] {
                      if (falling && slip == Slip::CoconutCracks)
                          UserData::SetFlag("CoconutCracked", true);
                  }),
        };
    }
    game::DisplayRules Rules() override {
        return {When([this] { return bushTaps == 1; }).Hide("Bush").Show("Bush2"),
                When([this] { return bushTaps >= 2; }).Hide("Bush2").Show("Key"),
                When("GetItemKey").Hide("Key").Hide("Bush"),
                When("UseItemDoor").Hide("Door").Show("Ship"),
                When("JellyGone").Hide("Jelly"),
                When("CrabAteKey").Hide("Crab"),
                When([] { return !ExplorerFixtureDial::inUse; }).Hide("Dial")};
    }
};

void ExplorerFixtureDial::OnClickPanel(int n) {
    if (ExplorerFixtureRoom::slip != Slip::DialStops) return PuzzleScript::OnClickPanel(n);
    if (Solved()) return;
    answer[n] = std::min(answer[n] + 1, 3);  // the slip: no wrap at the top
    Set(n, answer[n]);
}

void ExplorerFixtureDial::Reset() {
    if (ExplorerFixtureRoom::slip != Slip::DialStops) PuzzleScript::Reset();
}

// The game's assets with the fixture's room 2 over them.
AssetRoots FixtureAssets() {
    AssetRoots roots;
    roots.dirs.push_back(std::string(STARISLE_TEST_DIR) + "/fixtures/explorer");
    for (const auto& dir : FindAssetRoots(STARISLE_BINARY).dirs) roots.dirs.push_back(dir);
    return roots;
}

class ExplorerTest : public GameTest {
  protected:
    ExplorerTest() {
        engine.SetAssets(FixtureAssets());
        engine.registry().Register<ExplorerFixtureRoom>("ExplorerFixtureRoom");
        engine.registry().Register<ExplorerFixtureDial>("ExplorerFixtureDial");
        // What the boot screen makes: the fade layer and the sound service.
        Node* fade = engine.templates().Instantiate("Prefabs/BlackOut", nullptr);
        engine.screens().KeepAcrossScreens(*fade);
        game::Sound::Initialize();
    }
    ~ExplorerTest() override {
        ExplorerFixtureRoom::trapSwallowsKey = true;
        ExplorerFixtureRoom::slip = Slip::None;
        ExplorerFixtureDial::inUse = false;
    }
};

TEST_F(ExplorerTest, FindsTheDeadEndOrProvesTheEnding) {
    struct Case {
        bool trapSwallowsKey;
        bool proved;
        int jobs;       // forked workers expand the same states as one process
        bool remember;  // recalled outcomes are those the game plays
    };
    for (const Case c :
         {Case{true, false, 1, true}, Case{false, true, 1, true}, Case{true, false, 3, true},
          Case{false, true, 2, true}, Case{true, false, 1, false}, Case{false, true, 2, false}}) {
        SCOPED_TRACE(std::string(c.trapSwallowsKey ? "the trap swallows the key"
                                                   : "the trap gives it back") +
                     ", jobs " + std::to_string(c.jobs) +
                     (c.remember ? ", recalling runs" : ", playing every action"));
        ExplorerFixtureRoom::trapSwallowsKey = c.trapSwallowsKey;
        const game::ExploreReport r =
            game::Explore(engine, {.jobs = c.jobs, .remember = c.remember}, nullptr);
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.proved, c.proved) << r.Text();
        EXPECT_GE(r.endings, 1) << r.Text();
        EXPECT_GT(r.actions, r.states);
        if (c.proved) {
            EXPECT_EQ(r.deadEnds, 0);
            EXPECT_TRUE(r.script.empty());
        } else {
            // Key taken and swallowed, the gong sounded or not, the coconut up, falling or
            // down: nothing opens the door any more.
            EXPECT_EQ(r.deadEnds, 6) << r.Text();
            EXPECT_TRUE(r.deadEnd.starts_with("room 2, bag [], view ") &&
                        r.deadEnd.ends_with(", GetItemKey, UseItemTrap"))
                << r.deadEnd;
            const size_t bush = r.script.find("click Bush");
            const size_t key = r.script.find("click Key", r.script.find("click Bush2", bush + 1));
            EXPECT_NE(bush, std::string::npos) << r.script;
            const size_t select = r.script.find("click ItemButton_1", key);
            const size_t trap = r.script.find("click Trap", select);
            EXPECT_NE(key, std::string::npos) << r.script;
            EXPECT_NE(select, std::string::npos) << r.script;
            EXPECT_NE(trap, std::string::npos) << r.script;
            EXPECT_EQ(r.script.find("(the replay reached another state"), std::string::npos)
                << r.script;
        }
        ASSERT_EQ(r.findings.size(), 1u) << r.Text();
        EXPECT_EQ(r.findings[0].line, "the bell is cracked");
        EXPECT_EQ(r.findings[0].action, "tap Bell");
    }
}

// The fixture island as a launch starts it (headless), booted to the title.
std::unique_ptr<App> FixtureGame(const TempDir& data) {
    AppOptions options;
    options.headless = true;
    options.argv0 = STARISLE_BINARY;
    options.dataDir = data / "data";
    options.language = "English";
    GameHooks hooks = game::MakeGameHooks();
    auto self = std::make_shared<App*>(nullptr);
    hooks.registerTypes = [game = hooks.registerTypes, self](ComponentRegistry& r) {
        game(r);
        r.Register<ExplorerFixtureRoom>("ExplorerFixtureRoom");
        r.Register<ExplorerFixtureDial>("ExplorerFixtureDial");
        (*self)->engine().SetAssets(FixtureAssets());
    };
    auto app = std::make_unique<App>(options, hooks);
    *self = app.get();
    EXPECT_TRUE(app->Prepare());
    app->Boot();
    return app;
}

// The script the explorer prints must lead the real driver, from a launch, into the dead end,
// checking the bag and the progress there.
TEST(ExplorerDeadEndScript, LeadsTheDriverIntoTheDeadEnd) {
    ExplorerFixtureRoom::trapSwallowsKey = true;
    TempDir explored, replayed;
    std::string script;
    {
        std::unique_ptr<App> app = FixtureGame(explored);
        for (int i = 0; i < 600 && app->engine().screens().current() != "TitleScene"; ++i)
            app->engine().RunFrame();
        script = game::Explore(app->engine(), {}, nullptr).script;
    }
    EXPECT_NE(script.find("expect bag 0 0 0 0 0"), std::string::npos) << script;
    EXPECT_NE(script.find("expect int UseItemTrap 1"), std::string::npos) << script;
    std::unique_ptr<App> app = FixtureGame(replayed);
    std::ostringstream out;
    EXPECT_TRUE(RunScriptText(*app, script, "dead_end.star", out).ok) << out.str() << script;
}

// Plays a script in a forked child that launches the fixture island anew; `slip` is the slip
// the launched game has (another than the explored one: the script must then miss).
game::ExploreOptions ReplayedApart(Slip slip) {
    game::ExploreOptions o;
    o.replay = [slip](const std::string& script, std::string& output) {
        const game::explore::ProcessResult r = game::explore::RunForked([&](std::string& out) {
            // A launch: nothing of the exploring game's class-level state carries over.
            game::MakeGameHooks().resetProcessState();
            ExplorerFixtureRoom::slip = slip;
            TempDir data;
            std::unique_ptr<App> app = FixtureGame(data);
            std::ostringstream log;
            const bool ok = RunScriptText(*app, script, "dead_end.star", log).ok;
            out = log.str();
            return ok;
        });
        output = r.output;
        return r.Ok();
    };
    return o;
}

// Each slip found, in workers or not, and its script confirmed by a launch of its own; a
// launch without the slip does not reach the dead end, which is the explorer's own error.
TEST(ExplorerPlantedSlips, FoundAndReplayedInALaunchOfTheirOwn) {
    struct Case {
        Slip slip;
        const char* mark;  // in the nearest dead end's description
        const char* step;  // in its script
        int jobs;
    };
    ExplorerFixtureRoom::trapSwallowsKey = false;
    for (const Case c :
         {Case{Slip::JellyThirdTap, ", JellyGone", "# tap Jelly 3 times", 1},
          Case{Slip::CrabSecondKeyTap, ", CrabAteKey", "# tap Crab with item 4 2 times", 2},
          Case{Slip::PathTakesSelected, "bag [], ", "# tap Path with item 4", 1},
          Case{Slip::DialStops, "close-up Dial", "# tap Panel", 2},
          Case{Slip::CoconutCracks, ", CoconutCracked", "# tap Palm, ", 1}}) {
        SCOPED_TRACE(c.mark);
        ExplorerFixtureRoom::slip = c.slip;
        ExplorerFixtureDial::inUse = c.slip == Slip::DialStops;
        game::ExploreReport r;
        {
            TempDir data;
            std::unique_ptr<App> app = FixtureGame(data);
            for (int i = 0; i < 600 && app->engine().screens().current() != "TitleScene"; ++i)
                app->engine().RunFrame();
            game::ExploreOptions o = ReplayedApart(c.slip);
            o.jobs = c.jobs;
            r = game::Explore(app->engine(), o, nullptr);
        }
        EXPECT_TRUE(r.complete);
        EXPECT_FALSE(r.proved) << r.Text();
        EXPECT_GE(r.deadEnds, 1);
        EXPECT_NE(r.deadEnd.find(c.mark), std::string::npos) << r.deadEnd;
        EXPECT_NE(r.script.find(c.step), std::string::npos) << r.script;
        EXPECT_TRUE(r.replayed) << r.replayOutput << r.script;
        EXPECT_EQ(game::ExitStatus(r, false), 1);
        EXPECT_EQ(r.entriesKept.size(), c.slip == Slip::DialStops ? 1u : 0u) << r.Text();

        // The same script against a launch without the slip misses: an explorer error. (The
        // dial's dead end is a state the wrapping dial reaches too; only what follows differs.)
        if (c.slip == Slip::DialStops) continue;
        const game::ExploreOptions apart = ReplayedApart(Slip::None);
        std::string output;
        EXPECT_FALSE(apart.replay(r.script, output)) << output;
        r.replayed = false;
        EXPECT_EQ(game::ExitStatus(r, false), 3);
        EXPECT_NE(r.Text().find("explorer error"), std::string::npos);
    }
    ExplorerFixtureRoom::trapSwallowsKey = true;
    ExplorerFixtureRoom::slip = Slip::None;
    ExplorerFixtureDial::inUse = false;
}

// A dial that wraps round passes its check: its entry leaves the state, and the door's lock
// still proves the ending reachable.
TEST_F(ExplorerTest, APuzzleWhoseInputsComeBackLeavesItsEntryOut) {
    ExplorerFixtureRoom::trapSwallowsKey = false;
    ExplorerFixtureDial::inUse = true;
    const game::ExploreReport r = game::Explore(engine, {.jobs = 2}, nullptr);
    EXPECT_TRUE(r.proved) << r.Text();
    EXPECT_TRUE(r.entriesKept.empty()) << r.Text();
    EXPECT_NE(std::find(r.reached.begin(), r.reached.end(), "DialQuestClear"), r.reached.end());
}

// A run stopped at its limit says it proves nothing beyond it, and fails unless told that only
// its explored part is checked.
TEST_F(ExplorerTest, AStoppedRunProvesNothingBeyondItsStates) {
    ExplorerFixtureRoom::trapSwallowsKey = false;
    const game::ExploreReport r = game::Explore(engine, {.maxStates = 4}, nullptr);
    EXPECT_FALSE(r.complete);
    EXPECT_FALSE(r.proved);
    EXPECT_EQ(r.deadEnds, 0) << r.Text();
    EXPECT_GT(r.unfinished, 0) << r.Text();
    EXPECT_NE(r.Text().find("stopped at its limit of 4 states and proves nothing beyond them"),
              std::string::npos)
        << r.Text();
    // The bell's error line fails it either way.
    ASSERT_EQ(r.findings.size(), 1u) << r.Text();
    EXPECT_EQ(game::ExitStatus(r, false), 1);
    EXPECT_EQ(game::ExitStatus(r, true), 1);
    game::ExploreReport quiet = r;
    quiet.findings.clear();
    EXPECT_EQ(game::ExitStatus(quiet, false), 4);
    EXPECT_EQ(game::ExitStatus(quiet, true), 0);
}

// A run kept on disk and taken up again in pieces ends as the whole run does; something else
// in the directory is refused, never taken for a run.
TEST_F(ExplorerTest, ARunKeptOnDiskResumesInPieces) {
    const game::ExploreReport whole = game::Explore(engine, {.jobs = 2}, nullptr);
    TempDir kept;
    const std::string dir = (kept / "run").string();
    game::ExploreReport piece;
    int pieces = 0;
    do {
        piece = game::Explore(engine, {.maxStates = 6, .jobs = 2, .resumeDir = dir}, nullptr);
        ++pieces;
    } while (!piece.complete && pieces < 50);
    EXPECT_GT(pieces, 2);
    EXPECT_TRUE(piece.complete);
    EXPECT_EQ(piece.states, whole.states);
    EXPECT_EQ(piece.deadEnds, whole.deadEnds);
    EXPECT_EQ(piece.deadEnd, whole.deadEnd);
    EXPECT_EQ(piece.reached, whole.reached);
    ASSERT_EQ(piece.findings.size(), whole.findings.size()) << piece.Text();
    EXPECT_EQ(piece.findings[0].states, whole.findings[0].states);

    std::ofstream(kept / "run" / "explore.bin") << "not a run";
    EXPECT_THROW(game::Explore(engine, {.resumeDir = dir}, nullptr), std::runtime_error);
}

TEST(ExplorerProgressKey, LeavesOutCountersBagSlotsAndHalfEnteredPuzzles) {
    for (const char* key : {"Item3", "ItemCount", "ItemMax", "showHintCount", "PausedCount",
                            "SynthesisFlag15", "HintSecondOpen_4", "ClockQuestNumber2",
                            "StatueQuestTapCount5", "RightWallQuestAnswer12", "TutorialFinish"})
        EXPECT_FALSE(game::ProgressKey(key)) << key;
    for (const char* key : {"GetItemShell", "ClockQuestClear", "ItemSynthesis19Get",
                            "FirstVisitRoom8", "BeetleUseCount", "GameClear"})
        EXPECT_TRUE(game::ProgressKey(key)) << key;
}

}  // namespace
}  // namespace star::test
