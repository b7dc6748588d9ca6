// screen.h — screens: one template under assets/templates/Scenes/ at a time, plus the
// persistent nodes that live for the process.
//
// Index
//   ScreenManager  Load("GameScene"), the current screen's name, persistent roots, whether
//                  the screen is still settling (not to be shown yet)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace star {

class Engine;
class Node;

class ScreenManager {
  public:
    explicit ScreenManager(Engine& engine) : engine_(engine) {}

    // Removes every root not marked persistent and instantiates Scenes/<name>. The new root
    // keeps the template's name (no "(Clone)"). An unknown or broken screen: a log line, the
    // current screen stays, false.
    bool Load(std::string_view name);
    const std::string& current() const { return current_; }
    // True while Load builds the new screen: components enabled now came with the screen.
    bool loading() const { return loading_; }
    // True until the end of the frame in which the current screen was loaded: its scripts set
    // it up in their first frame (the game's layouts one frame after activation), so a front
    // end presents it from the next frame on.
    bool Settling() const;
    // The root of the current screen, or nullptr.
    Node* root() const;
    // Keeps `node` (made a root if it is not one) across screen changes.
    void KeepAcrossScreens(Node& node);

  private:
    Engine& engine_;
    std::string current_;
    bool loading_ = false;
    uint64_t loadedFrame_ = 0;
    bool loaded_ = false;
};

}  // namespace star
