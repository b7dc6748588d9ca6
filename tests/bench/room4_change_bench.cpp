// A room change into room 4 on the game's own templates, without its fade: the old room goes,
// room 4 is built and activated (node registry, arrows, hotspots, display rules). Argument 0:
// a fresh game (the monkey in the way); 1: every flag of the room set (monkey gone, firefly
// caught, mushroom grown).
#include <benchmark/benchmark.h>

#include <vector>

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

void BM_RoomChangeIntoRoom4(benchmark::State& state) {
    const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
    game::ResetProcessState();
    {
        Engine engine;
        game::RegisterGameTypes(engine.registry());
        engine.SetAssets(AssetRoots{{STARISLE_SOURCE_ASSETS}});
        UserData::SetFlag("TutorialFinish", true);
        UserData::SetFlag("IsHint", true);
        if (state.range(0))
            for (const char* flag :
                 {"UseItemBanana", "MonkeyDelete", "GetItemFirefly", "GetItemCrystal"})
                UserData::SetFlag(flag, true);
        UserData::nowRoomNumber = 4;
        engine.screens().Load("GameScene");
        for (int i = 0; i < 3; ++i) engine.RunFrame();
        game::GameManager* gm = game::GameManager::Find();
        for (auto _ : state) {
            // What the room change does while the screen is black, and the next frame, in
            // which the new room activates and the old one is freed.
            const std::vector<Node*> old = gm->room->children();
            for (Node* n : old) n->Destroy();
            gm->SetRoom();
            engine.RunFrame();
        }
        if (!engine.tree().Find("Room4(Clone)")) state.SkipWithError("room 4 was not built");
        state.counters["nodes"] = static_cast<double>(engine.tree().Count());
    }
    game::ResetProcessState();
    SetLogSink(previous);
}
BENCHMARK(BM_RoomChangeIntoRoom4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace star
