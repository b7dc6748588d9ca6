/*
 * Answers the key-frame events of the game-over animation. The input block is the class-level
 * UserData::isAnimation, which outlives this component, so whichever event comes last has to lower
 * it.
 */
#include "game/screens/game_over_animation_controller.h"

#include "engine/engine.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/sound/sound.h"

namespace star::game {

void GameOverAnimationController::Start() {
    if (Node* holder = engine().tree().Find("GameManager"))
        gameManager = holder->Get<GameManager>();
}

void GameOverAnimationController::StartAnimation() {
    UserData::isAnimation = true;
}

void GameOverAnimationController::SetSoundStupid() {
    Sound::PlaySE("stupid", 1);
}

void GameOverAnimationController::EndAnimation() {
    UserData::isAnimation = false;
}

void GameOverAnimationController::ChangeSceneGameOver() {
    // Lowered here as well, so leaving by this event does not depend on EndAnimation having run.
    UserData::isAnimation = false;
    UserData::SetFlag("OnClickSwitch", false);
    UserData::SetFlag("GetItemSkull", false);
    LayoutController::ChangeScene("MovieAdBeforeScene");
}

}  // namespace star::game
