/*
 * Places the selected ball, raises the count before choosing the sound, so that the third gets
 * "special", then applies the rules once.
 */
#include "game/island/room9/detail_stand_star_controller.h"

#include "game/sound/sound.h"

namespace star::game {

void DetailStandStarController::UseItemStarBall(int item, std::string_view flag) {
    if (!UseItem(item, flag, {}, {.refresh = false})) return;
    ++starBallUseCount;
    UseItemStarBallSE();
    ChangeImagesByFlag();
}

void DetailStandStarController::UseItemStarBallSE() {
    Sound::PlaySE(starBallUseCount == 3 ? "special" : "mono_in", 1);
}

}  // namespace star::game
