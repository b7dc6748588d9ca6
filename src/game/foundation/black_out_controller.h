// black_out_controller.h — the fade layer: a full-screen black cover above every screen.
//
// Index
//   BlackOutController  frame-exact fades (14 frames), the screen-change cover, isBlackOuting
//
// Timeline of ToBlack called in frame 1: opacity 1/14 … 14/14 in frames 1 … 14, the finishing
// action in frame 15. FromBlack called in frame 1: opaque in frames 1 … 3, 13/14 … 0 in
// frames 4 … 17, hidden (and isBlackOuting false) in frame 18.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/task.h"

namespace star::game {

class BlackOutController : public Component {
  public:
    static constexpr int fadeFrameCount = 14;
    // True from the start of a fade to black until a fade from black has finished.
    static inline bool isBlackOuting = false;

    static void ToBlack(std::function<void()> finishAction);
    static void FromBlack();
    static void DirectBlack();
    static void ForceDisable();
    // The layer's node, or nullptr before the fade layer exists.
    static Node* GO() { return go_.get(); }
    static void Reset();

    void Awake() override;

  private:
    static BlackOutController* Controller();
    static void ShowCover(float alpha);
    Task FadeToBlack(std::function<void()> finishAction);
    Task FadeFromBlack();

    static inline NodeRef go_;
    static inline TaskHandle toBlackTask_;
    static inline TaskHandle fromBlackTask_;
};

}  // namespace star::game
