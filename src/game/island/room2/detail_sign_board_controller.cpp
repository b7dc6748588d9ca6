#include "game/island/room2/detail_sign_board_controller.h"

namespace star::game {

void DetailSignBoardController::UseItemShovel() {
    // The dig is shown by the "Shovel" close-up, which replaces this one at once.
    if (UseItem(8, "UseItemShovel", "dig_in", {.refresh = false}))
        gameManager->ShowDetail("Shovel");
}

}  // namespace star::game
