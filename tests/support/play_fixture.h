// play_fixture.h — a headless game looked at and tapped like a player does, by node path.
//
// Index
//   PlayTest  GameTest with N(path), Active(path), ClickOn(path) and Played(effect), the plays
//             of a sound effect since the last look
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "support/game_fixture.h"

namespace star::test {

class PlayTest : public GameTest {
  protected:
    Node* N(std::string_view path) { return engine.tree().Find(path); }
    bool Active(std::string_view path) {
        Node* n = N(path);
        return n && n->activeInHierarchy();
    }
    void ClickOn(std::string_view path) {
        Node* n = N(path);
        ASSERT_TRUE(n && n->activeInHierarchy()) << path << " is not shown";
        Click(*n);
    }
    // Plays of an effect ("tap") since the last call for it.
    int Played(std::string_view effect) {
        const std::string resource = "Sounds/SE/" + std::string(effect);
        const auto& history = engine.audio().history();
        const int n = static_cast<int>(
            std::count_if(history.begin(), history.end(), [&](const AudioEvent& e) {
                return e.kind == AudioEvent::Kind::PlayEffect && e.name == resource;
            }));
        const int seen = seen_[resource];
        seen_[resource] = n;
        return n - seen;
    }

  private:
    std::map<std::string, int> seen_;
};

}  // namespace star::test
