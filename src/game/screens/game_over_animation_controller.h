// game_over_animation_controller.h — the receiver of a game-over animation's events.
//
// Index
//   GameOverAnimationController  the animation's key frames call it: input blocked while it
//                                plays, the "stupid" sound, and the change to the screen
//                                "MovieAdBeforeScene" with the trap's flags cleared
//
// The animation is an AnimationClip in the same template ("Prefabs/Popup/Popup_GameOver",
// opened over the game screen's popup layer) whose events name these methods, e.g.
// "GameOverAnimationController.SetSoundStupid" at 0.8 s. An animation that starts and never
// reaches EndAnimation or ChangeSceneGameOver leaves the game screen's navigation blocked.
#pragma once

#include "engine/component.h"

namespace star::game {

class GameManager;

class GameOverAnimationController : public Component {
  public:
    GameManager* gameManager = nullptr;

    void Start() override;

    void StartAnimation();
    void SetSoundStupid();
    void EndAnimation();
    void ChangeSceneGameOver();
    void ShowText() {}
    void HideText() {}
};

}  // namespace star::game
