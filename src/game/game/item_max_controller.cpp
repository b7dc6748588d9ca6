/*
 * Fills the bag-full popup's text in Japanese or English when its layout becomes active; a missing
 * "Text" node is skipped.
 */
#include "game/game/item_max_controller.h"

#include "game/foundation/initializer.h"

namespace star::game {

Task ItemMaxController::OnActiveLayout() {
    ObjectController::GetAllNodes(node());
    popupGO = ObjectController::ObjectGO();
    if (Node* text = (*popupGO)["Text"])
        text->SetTextValue(Initializer::IsJapanese() ? japaneseText : englishText);
    co_await NextFrame();
}

}  // namespace star::game
