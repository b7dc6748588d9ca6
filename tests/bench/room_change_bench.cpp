// A room change on the game screen, without its fade: the old room goes, the new one is built
// from its template and activated (node registry, arrows, display rules, hotspots, the
// animations its flags start).
//
// Index
//   ChangeRoom / Quietly      the change itself; a benchmark's process state, reset around it
//   BM_RoomChange150Nodes     a made-up room of the usual shape, 150 nodes, two of them in turn
//   BM_RoomChangeInto         a room of the island as it ships, in the states in kIsland
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/registry.h"
#include "engine/screen.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/input/click_event.h"
#include "game/register.h"

namespace star {
namespace {

using game::UserData;

// What the room change does while the screen is black, and the next frame, in which the new
// room activates and the old one is freed.
void ChangeRoom(Engine& engine, game::GameManager& gm, int room) {
    const std::vector<Node*> old = gm.room->children();
    for (Node* n : old) n->Destroy();
    UserData::nowRoomNumber = room;
    gm.SetRoom();
    engine.RunFrame();
}

// Runs `body` with the log silenced and the game's process state fresh before and after.
template <class Body>
void Quietly(Body&& body) {
    const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
    game::ResetProcessState();
    std::forward<Body>(body)();
    game::ResetProcessState();
    SetLogSink(previous);
}

// Loads the game screen and lets it settle; nullptr when it has no game manager.
game::GameManager* LoadGameScreen(Engine& engine) {
    engine.screens().Load("GameScene");
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    return game::GameManager::Find();
}

constexpr int kGroups = 37;  // root + background + 37 groups of 4 = 150 nodes

// A room script of the usual shape: registry, arrows, a display rule per group, a hotspot per
// group, a sprite swap for every third.
class BenchRoom : public game::LayoutController {
  public:
    static inline int activations = 0;
    Task OnActiveLayout() override {
        game::ObjectController::GetAllNodes(node());
        game::NodeMapPtr roomGO = game::ObjectController::ObjectGO();
        game::ObjectController::HideDictionary();
        if (auto* gm = game::GameManager::Find()) gm->SetArrow("LR");
        for (int g = 0; g < kGroups; ++g) {
            const std::string k = std::to_string(g);
            const bool done = UserData::GetFlag("BenchDone" + k);
            if (Node* n = (*roomGO)["Thing" + k]) n->SetActive(!done);
            if (Node* n = (*roomGO)["Thing" + k + "Open"]) n->SetActive(done);
            if (Node* n = (*roomGO)["Thing" + k + "Hit"])
                game::ClickEvent::SetOnClickEvent(
                    *n, [k] { UserData::SetFlag("BenchDone" + k, true); }, false, 0);
            if (g % 3 == 0)
                if (Node* n = (*roomGO)["Thing" + k + "Shine"])
                    game::GameManager::SetPicture(*n, "Common_Texture/White");
        }
        ++activations;
        co_await NextFrame();
    }
};

std::string RoomJson(int room) {
    std::ostringstream j;
    j << R"({ "name": "Room)" << room
      << R"(", "components": [ { "type": "BenchRoom" } ], "children": [)"
      << R"({ "name": "Background", "sprite": "Common_Texture/White", "size": [720, 1000] })";
    for (int g = 0; g < kGroups; ++g) {
        const float x = static_cast<float>(g % 6) * 110 - 275,
                    y = static_cast<float>(g / 6) * 140 - 420;
        j << R"(, { "name": "Thing)" << g << R"(", "pos": [)" << x << ", " << y
          << R"(, 0], "children": [)"
          << R"({ "name": "Thing)" << g
          << R"(Hit", "sprite": "Common_Texture/White", "size": [90, 90] },)"
          << R"({ "name": "Thing)" << g
          << R"(Shine", "sprite": "Common_Texture/White", "size": [20, 20], "color": [1, 1, 0.6, 1] } ] },)"
          << R"({ "name": "Thing)" << g << R"(Open", "pos": [)" << x << ", " << y
          << R"(, 0], "sprite": "Common_Texture/White", "size": [90, 40], "active": false })";
    }
    j << "] }";
    return j.str();
}

void BM_RoomChange150Nodes(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "starisle-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    for (int room : {1, 2}) {
        const auto file = dir / ("templates/Prefabs/Room" + std::to_string(room) + "/Room" +
                                 std::to_string(room) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << RoomJson(room);
    }
    Quietly([&] {
        Engine engine;
        game::RegisterGameTypes(engine.registry());
        engine.registry().Register<BenchRoom>("BenchRoom");
        engine.SetAssets(AssetRoots{{dir, STARISLE_SOURCE_ASSETS}});
        UserData::SetFlag("TutorialFinish", true);
        for (int g = 0; g < kGroups; g += 2)
            UserData::SetFlag("BenchDone" + std::to_string(g), true);
        game::GameManager* gm = LoadGameScreen(engine);
        if (!gm) {
            state.SkipWithError("no game screen");
            return;
        }
        BenchRoom::activations = 0;
        int room = 2;
        for (auto _ : state) {
            room = 3 - room;
            ChangeRoom(engine, *gm, room);
        }
        if (BenchRoom::activations != static_cast<int>(state.iterations()))
            state.SkipWithError("a room did not activate within its frame");
        state.counters["nodes"] = static_cast<double>(engine.tree().Count());
    });
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RoomChange150Nodes)->Unit(benchmark::kMicrosecond);

// A room of the island in one state of the game: the flags and counts set before the change.
struct IslandCase {
    int room;
    const char* state;
    std::vector<const char*> flags;
    std::vector<std::pair<const char*, int>> ints;
};

const std::vector<IslandCase> kIsland = {
    // Half-way through the clearing: one beetle given (the steam puffs), the totem pole solved
    // and its pickaxe fallen, so most display rules have something to do.
    {3,
     "MidGame",
     {"GetItemBeetle1", "UseItemBeetle1", "TotemPoleQuestClear", "IceAxAnimationEnd"},
     {{"BeetleUseCount", 1}}},
    // The monkey in the way; then every flag of the room (monkey gone, firefly caught,
    // mushroom grown).
    {4, "Fresh", {"IsHint"}, {}},
    {4,
     "AllFlags",
     {"IsHint", "UseItemBanana", "MonkeyDelete", "GetItemFirefly", "GetItemCrystal"},
     {}},
    // At the start of the game; late in it (the bear gone, the sheep with its board).
    {5, "Fresh", {}, {}},
    {5, "Late", {"UseItemAcorn", "StumpBoxQuestClear", "GetItemFrogChild", "OnClickSquirrel"}, {}},
};

// Into the case's room from room 2 and back, each a whole change; only the way in is timed.
void BM_RoomChangeInto(benchmark::State& state, const IslandCase& c) {
    Quietly([&] {
        Engine engine;
        game::RegisterGameTypes(engine.registry());
        engine.SetAssets(AssetRoots{{STARISLE_SOURCE_ASSETS}});
        UserData::SetFlag("TutorialFinish", true);
        for (const char* flag : c.flags) UserData::SetFlag(flag, true);
        for (const auto& [key, value] : c.ints) UserData::SetInt(key, value);
        game::GameManager* gm = LoadGameScreen(engine);
        const std::string built = "Room" + std::to_string(c.room) + "(Clone)";
        if (!gm || !game::GameManager::HasRoom(c.room)) {
            state.SkipWithError("no game screen, or no template for the room");
            return;
        }
        ChangeRoom(engine, *gm, c.room);
        if (!engine.tree().Find(built)) {
            state.SkipWithError("the room was not built");
            return;
        }
        state.counters["nodes"] = static_cast<double>(engine.tree().Count());
        ChangeRoom(engine, *gm, 2);
        for (auto _ : state) {
            ChangeRoom(engine, *gm, c.room);
            state.PauseTiming();
            ChangeRoom(engine, *gm, 2);
            state.ResumeTiming();
        }
    });
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const IslandCase& c : kIsland)
        benchmark::RegisterBenchmark(
            ("BM_RoomChangeInto/Room" + std::to_string(c.room) + "/" + c.state).c_str(),
            [&c](benchmark::State& state) { BM_RoomChangeInto(state, c); })
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace star
