// front_end_fixture.h — the real game booted in a headless engine, for the title, ending and
// game-over tests.
//
// Index
//   FrontEndTest  PlayTest with the shipped settings; Boot(language) runs the boot screen up to
//                 the title; helpers to look at overlays, popups, opened links, analytics
//                 events and sprites
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "game/foundation/layout_controller.h"
#include "services/services.h"
#include "support/play_fixture.h"

namespace star::test {

class FrontEndTest : public PlayTest {
  protected:
    // Frames from a screen change's call until the new screen is fully visible (14 + 17).
    static constexpr int kChangeFrames = 34;
    // Seconds until the title's logo has landed and its end event has run.
    static constexpr double kLogoSeconds = 1.6;

    FrontEndTest() {
        SettingsLoad loaded =
            LoadSettings(std::filesystem::path(STARISLE_SOURCE_CONFIG) / "settings.json");
        EXPECT_TRUE(loaded.ok()) << loaded.error;
        engine.SetSettings(loaded.settings);
    }

    // Starts the game as a launch would, on a device of `language`; returns on the title with
    // its activation done (the logo still landing).
    void Boot(const std::string& language) {
        engine.SetLanguage(language);
        ASSERT_TRUE(engine.screens().Load("BootScene"));
        for (int i = 0; i < 10 && engine.screens().current() != "TitleScene"; ++i) Frames(1);
        ASSERT_EQ(engine.screens().current(), "TitleScene");
        Frames(2);
    }
    // Shows the title again through the fade, as the ending's top button does.
    void ShowTitleAgain() {
        game::LayoutController::ChangeScene("TitleScene");
        Frames(kChangeFrames);
        Wait(kLogoSeconds);
    }

    std::string Scene() { return engine.screens().current(); }
    // An overlay of the simulated ad network ("SampleCompanyFullScreen") is showing.
    bool Overlay(std::string_view name) {
        for (Node* root : engine.tree().Roots())
            if (root->name().starts_with(name) && root->activeInHierarchy() &&
                !root->IsDestroying())
                return true;
        return false;
    }
    // A popup of this name ("Popup_Review") is open.
    bool PopupOpen(std::string_view name) {
        return std::ranges::any_of(engine.tree().FindAll(std::string(name) + "(Clone)", false),
                                   [](Node* n) { return !n->IsDestroying(); });
    }
    const std::vector<std::string>& OpenedLinks() {
        return dynamic_cast<HeadlessLinks&>(Services::Of(engine).links()).opened();
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e :
             dynamic_cast<MemoryAnalytics&>(Services::Of(engine).analytics()).events())
            names.push_back(e.name);
        return names;
    }
    // The resource path of a node's sprite ("Images/Title_Texture/ButtonStart"), or "".
    std::string SpriteOf(std::string_view path) {
        Node* n = N(path);
        return n && n->sprite() ? n->sprite()->resource : "";
    }
};

}  // namespace star::test
