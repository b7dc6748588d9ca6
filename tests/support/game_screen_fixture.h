// game_screen_fixture.h — the game screen with fixture rooms, the fade layer and the sound
// service as at boot.
//
// Index
//   FixtureScene    a room or close-up script for fixture templates: passes its arrow code,
//                   marks a close-up as open, hides one node when a flag is set
//   GameScreenTest  PlayTest whose assets are tests/fixtures/game, then the game's own;
//                   Open() loads "GameScene" and runs its activation and the room's
#pragma once

#include <string>
#include <string_view>

#include "engine/paths.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/sound/sound.h"
#include "support/play_fixture.h"

namespace star::test {

class FixtureScene : public game::LayoutController {
  public:
    std::string arrow;
    bool closeUp = false;
    std::string hideFlag, hideNode;

    Task OnActiveLayout() override {
        if (closeUp) game::UserData::isDetail = true;
        if (auto* gm = game::GameManager::Find()) gm->SetArrow(closeUp ? "" : arrow);
        if (!hideFlag.empty() && game::UserData::GetFlag(hideFlag)) Hide(hideNode);
        co_await NextFrame();
    }

    static void Register(ComponentRegistry& r) {
        r.Register<FixtureScene>("FixtureScene")
            .Field("arrow", &FixtureScene::arrow)
            .Field("closeUp", &FixtureScene::closeUp)
            .Field("hideFlag", &FixtureScene::hideFlag)
            .Field("hideNode", &FixtureScene::hideNode);
    }
};

class GameScreenTest : public PlayTest {
  protected:
    // Frames from a room change's click to the new room's activation (fades of 14 + 17).
    static constexpr int kChangeFrames = 40;

    GameScreenTest() {
        FixtureScene::Register(engine.registry());
        AssetRoots roots;
        roots.dirs.push_back(std::string(STARISLE_TEST_DIR) + "/fixtures/game");
        for (const auto& dir : FindAssetRoots(STARISLE_BINARY).dirs) roots.dirs.push_back(dir);
        engine.SetAssets(roots);
        Node* fade = engine.templates().Instantiate("Prefabs/BlackOut", nullptr);
        engine.screens().KeepAcrossScreens(*fade);
        game::Sound::Initialize();
        game::UserData::SetFlag("TutorialFinish", true);
    }

    // Loads the game screen; afterwards its activation and the first room's have run.
    void Open() {
        ASSERT_TRUE(engine.screens().Load("GameScene"));
        Frames(3);
        ASSERT_NE(game::GameManager::Find(), nullptr);
    }
    game::GameManager& Gm() { return *game::GameManager::Find(); }

    // The live child of a layer ("RoomLayer"), or nullptr.
    Node* Content(std::string_view layer) {
        Node* l = N(layer);
        if (!l) return nullptr;
        for (Node* c : l->children())
            if (!c->IsDestroying()) return c;
        return nullptr;
    }
    std::string ContentName(std::string_view layer) {
        Node* c = Content(layer);
        return c ? c->name() : "";
    }
};

}  // namespace star::test
