// game_fixture.h — a headless engine with the game's types, its assets and a fresh process
// state for each test.
//
// Index
//   GameTest  gtest fixture: engine with the game registry and assets, Frames(n), Click(node)
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/registry.h"
#include "game/register.h"

namespace star::test {

class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        game::ResetProcessState();
        game::RegisterGameTypes(engine.registry());
        // The real assets, and the build's generated ones beside the game binary.
        engine.SetAssets(AssetRootsBeside(std::filesystem::path(STARISLE_BINARY).parent_path(),
                                          STARISLE_SOURCE_ASSETS));
    }
    ~GameTest() override { game::ResetProcessState(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Seconds of frames at the fixed step.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Presses and releases at the centre of `node`, then runs one frame.
    void Click(const Node& node) {
        engine.input().QueueClick(*InputSystem::ScreenCenter(node));
        engine.RunFrame();
    }

    Engine engine;
};

}  // namespace star::test
