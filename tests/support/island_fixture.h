// island_fixture.h — the game screen with fixture rooms and close-ups, played by clicks.
//
// Index
//   IslandTest  GameTest whose assets are tests/fixtures/island (fixture rooms, close-ups and
//               puzzles), then the game's own (the game screen, its popups); the fade layer
//               and the sound service as at boot; clicks through the input path with waits
//               that respect the click guards
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/island/wants_first.h"
#include "game/sound/sound.h"
#include "services/services.h"
#include "support/game_fixture.h"

namespace star::test {

class IslandTest : public GameTest {
  protected:
    IslandTest() {
        AssetRoots roots;
        roots.dirs.push_back(std::string(STARISLE_TEST_DIR) + "/fixtures/island");
        for (const auto& dir : FindAssetRoots(STARISLE_BINARY).dirs) roots.dirs.push_back(dir);
        engine.SetAssets(roots);
        Boot();
    }
    ~IslandTest() override { game::GameManager::Reset(); }

    // What the boot screen makes for the whole process: the fade layer and the sound service.
    void Boot() {
        Node* fade = engine.templates().Instantiate("Prefabs/BlackOut", nullptr);
        engine.screens().KeepAcrossScreens(*fade);
        game::Sound::Initialize();
    }
    // Drops every node and all class-level state, as a killed process would; keeps the store.
    void Restart() {
        for (Node* root : engine.tree().Roots()) root->Destroy();
        Frames(1);
        game::ResetProcessState();
        game::GameManager::Reset();
        Boot();
    }

    // Opens the game screen in `room`, as a return from the hint screen does.
    void EnterGame(int room) {
        game::UserData::SetFlag("TutorialFinish", true);
        game::UserData::SetFlag("IsHint", true);
        game::UserData::nowRoomNumber = room;
        ASSERT_TRUE(engine.screens().Load("GameScene"));
        Settle();
    }
    game::GameManager& gm() {
        game::GameManager* g = game::GameManager::Find();
        EXPECT_TRUE(g) << "no game screen";
        return *g;
    }
    // Opens close-up `name` of the current room and waits until it takes taps.
    void Open(const std::string& name) {
        gm().ShowDetail(name);
        Settle();
    }
    // Lets a fade finish and the first-click wait of freshly shown hotspots run out.
    void Settle() {
        Frames(1);
        for (int i = 0; i < 600 && game::BlackOutController::isBlackOuting; ++i) Frames(1);
        Wait(0.5);
    }

    // The active node of that name or slash path, or nullptr.
    Node* N(std::string_view path) {
        Node* n = engine.tree().Find(path);
        return n && n->activeInHierarchy() ? n : nullptr;
    }
    bool Shown(std::string_view path) { return N(path) != nullptr; }
    // A tap as a player makes it, then the three frames every hotspot refuses after a tap.
    void Tap(std::string_view path) {
        Node* n = N(path);
        ASSERT_TRUE(n) << "nothing to tap: " << path;
        Click(*n);
        Frames(3);
    }
    void Taps(std::string_view path, int count) {
        for (int i = 0; i < count; ++i) Tap(path);
    }
    // Selects the item in the bag by tapping its slot.
    void Select(int item) {
        for (int s = 1; s <= 5; ++s)
            if (game::UserData::GetItemNumber(s) == item)
                return Tap("ItemButton_" + std::to_string(s));
        ADD_FAILURE() << "item " << item << " is not in the bag";
    }
    // Fills the bag up to five items, without popups.
    void FillBag() {
        for (int item = 30; item <= 38 && !game::UserData::GetFlag("ItemMax"); ++item)
            if (!BagHolds(item)) gm().GetItem(item, false);
    }
    bool BagHolds(int item) {
        for (int s = 1; s <= 5; ++s)
            if (game::UserData::GetItemNumber(s) == item) return true;
        return false;
    }
    // The popup under the game screen's popup layer whose name starts with `name`.
    bool PopupOpen(std::string_view name) {
        Node* layer = gm().popup.get();
        if (!layer) return false;
        for (Node* c : layer->children())
            if (!c->IsDestroying() && c->name().starts_with(name)) return true;
        return false;
    }
    // A tap on `path` by a player who does not yet hold what it needs: `moving` must stir (a
    // shake) and settle back where it was, `sound` play ("" for a spot that stays quiet) and
    // `bubble`, when given, show the wanted thing long enough to be seen, then go.
    void ExpectStirs(std::string_view path, std::string_view moving, std::string_view bubble = {},
                     std::string_view sound = "hazure") {
        Node* n = engine.tree().Find(moving);
        ASSERT_TRUE(n) << "nothing to watch: " << moving;
        const Vec3 start = n->position();
        if (!bubble.empty()) {
            EXPECT_FALSE(Shown(bubble)) << bubble << " shows before the tap";
        }
        Played();
        Tap(path);
        EXPECT_EQ(Played(), sound.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{std::string(sound)});
        EXPECT_NE(n->position(), start) << moving << " did not stir";
        Frames(60);
        EXPECT_EQ(n->position(), start) << moving << " did not settle back";
        if (bubble.empty()) return;
        EXPECT_TRUE(Shown(bubble)) << bubble << " is gone before it could be read";
        Wait(game::WantsFirst::bubbleSeconds);
        EXPECT_FALSE(Shown(bubble)) << bubble << " stays";
    }
    // The close-up open under the close-up layer ("Detail_Crab"), or "".
    std::string OpenDetail() {
        Node* layer = gm().detail.get();
        if (layer)
            for (Node* c : layer->children())
                if (!c->IsDestroying()) return c->name().substr(0, c->name().find('('));
        return "";
    }

    // Effects played since the last call ("tap", "answer", …).
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const AudioEvent& e : engine.audio().history())
            if (e.kind == AudioEvent::Kind::PlayEffect)
                names.push_back(e.name.substr(e.name.rfind('/') + 1));
        engine.audio().ClearHistory();
        return names;
    }
    int Reported(std::string_view event) {
        int count = 0;
        for (const AnalyticsEvent& e :
             dynamic_cast<MemoryAnalytics&>(Services::Of(engine).analytics()).events())
            count += e.name == event;
        return count;
    }
};

}  // namespace star::test
