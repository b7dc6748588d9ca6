// A room change into a room of the island as it ships, without its fade: the old room goes, the
// new one is built from its template and activated (node map, arrows, hotspots, display rules,
// the animations its flags start). The rooms alternate with room 2; the argument is the room.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/registry.h"
#include "engine/screen.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/register.h"

namespace star {
namespace {

using game::UserData;

// Half-way through the clearing: one beetle given (the steam puffs), the totem pole solved and
// its pickaxe fallen, so most display rules have something to do.
void MidGame() {
    UserData::SetFlag("TutorialFinish", true);
    UserData::SetFlag("GetItemBeetle1", true);
    UserData::SetFlag("UseItemBeetle1", true);
    UserData::SetInt("BeetleUseCount", 1);
    UserData::SetFlag("TotemPoleQuestClear", true);
    UserData::SetFlag("IceAxAnimationEnd", true);
}

void BM_RoomChangeInto(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
    game::ResetProcessState();
    {
        Engine engine;
        game::RegisterGameTypes(engine.registry());
        engine.SetAssets(AssetRoots{{STARISLE_SOURCE_ASSETS}});
        MidGame();
        engine.screens().Load("GameScene");
        for (int i = 0; i < 3; ++i) engine.RunFrame();
        game::GameManager* gm = game::GameManager::Find();
        if (!gm || !game::GameManager::HasRoom(target)) {
            state.SkipWithError("no game screen, or no template for the room");
        } else {
            int room = 2;
            for (auto _ : state) {
                room = room == 2 ? target : 2;
                // What the room change does while the screen is black, and the next frame, in
                // which the new room activates and the old one is freed.
                const std::vector<Node*> old = gm->room->children();
                for (Node* n : old) n->Destroy();
                UserData::nowRoomNumber = room;
                gm->SetRoom();
                engine.RunFrame();
            }
            state.counters["nodes"] = static_cast<double>(engine.tree().Count());
        }
    }
    game::ResetProcessState();
    SetLogSink(previous);
}
BENCHMARK(BM_RoomChangeInto)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace star
