// ads_fixture.h — the game's ad services started as start-up starts them, for the ad tests.
//
// Index
//   AdsTest  GameTest with the shipped settings (plus overrides) and a device language; makes
//            the persistent "AdController" and "VideoScript" nodes and the sound service;
//            reads the audio record and finds the simulated network's overlays
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/settings.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/game_services.h"
#include "game/foundation/initializer.h"
#include "game/sound/sound.h"
#include "support/game_fixture.h"

namespace star::test {

class AdsTest : public GameTest {
  protected:
    // Starts the services with config/settings.json, `overrides` merged over it, and the
    // device language; runs two frames so every Start has run and the first events arrived.
    void Boot(const nlohmann::json& overrides = nlohmann::json::object(),
              const std::string& language = "English") {
        SettingsLoad load =
            LoadSettings(std::filesystem::path(STARISLE_SOURCE_CONFIG) / "settings.json");
        ASSERT_TRUE(load.ok()) << load.error;
        nlohmann::json tree = load.settings.tree();
        MergeSettings(tree, overrides);
        engine.SetSettings(Settings(tree));
        engine.SetLanguage(language);
        game::Initializer::language = language;
        Node& ad = engine.tree().Create("AdController");
        game::AttachAdController(ad);
        engine.screens().KeepAcrossScreens(ad);
        Node& video = engine.tree().Create("VideoScript");
        game::AttachVideoScript(video);
        engine.screens().KeepAcrossScreens(video);
        game::Sound::Initialize();
        Frames(2);
    }

    // The active node of that name or path, or nullptr.
    Node* Active(std::string_view path) const {
        for (Node* n : engine.tree().FindAll(path, false))
            if (n->activeInHierarchy()) return n;
        return nullptr;
    }
    // Audio calls since the last MarkAudio().
    void MarkAudio() { audioMark_ = engine.audio().history().size(); }
    int AudioSince(AudioEvent::Kind kind, std::string_view name = {}) {
        int n = 0;
        const auto& h = engine.audio().history();
        for (size_t i = audioMark_; i < h.size(); ++i)
            if (h[i].kind == kind && (name.empty() || h[i].name == name)) ++n;
        return n;
    }
    int MusicStarted(std::string_view clip) {
        return AudioSince(AudioEvent::Kind::PlayMusic, "Sounds/BGM/" + std::string(clip));
    }

    // Index of the first log line containing `fragment`, or -1.
    int LineOf(std::string_view fragment) const {
        const auto& lines = log.lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    LogCapture log;

  private:
    size_t audioMark_ = 0;
};

}  // namespace star::test
