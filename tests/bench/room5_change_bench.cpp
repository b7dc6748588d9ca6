// A room change into room 5 on the game screen, without its fade: the room it leaves goes,
// room 5 is built from its template and activated (node map, arrows, hotspots, display
// rules), at the start of the game and late in it (the bear gone, the sheep with its board).
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/screen.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/register.h"

namespace star {
namespace {

using game::UserData;

void BM_RoomChangeIntoRoom5(benchmark::State& state) {
    const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
    game::ResetProcessState();
    {
        Engine engine;
        game::RegisterGameTypes(engine.registry());
        engine.SetAssets(AssetRoots{{STARISLE_SOURCE_ASSETS}});
        UserData::SetFlag("TutorialFinish", true);
        if (state.range(0) == 1)
            for (const char* flag :
                 {"UseItemAcorn", "StumpBoxQuestClear", "GetItemFrogChild", "OnClickSquirrel"})
                UserData::SetFlag(flag, true);
        engine.screens().Load("GameScene");
        for (int i = 0; i < 3; ++i) engine.RunFrame();
        game::GameManager* gm = game::GameManager::Find();
        for (auto _ : state) {
            // Into room 5 and straight back to room 2, each as the change does while the
            // screen is black, then the frame in which the new room activates; only the way
            // in is timed.
            for (const int room : {5, 2}) {
                if (room == 2) state.PauseTiming();
                for (Node* n : std::vector<Node*>(gm->room->children())) n->Destroy();
                UserData::nowRoomNumber = room;
                gm->SetRoom();
                engine.RunFrame();
                if (room == 2) state.ResumeTiming();
            }
        }
        state.counters["nodes"] = static_cast<double>(engine.tree().Count());
    }
    game::ResetProcessState();
    SetLogSink(previous);
}
BENCHMARK(BM_RoomChangeIntoRoom5)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace star
