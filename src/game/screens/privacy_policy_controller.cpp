/*
 * Fills the popup's title and body in one language, chosen once in Awake, and removes the whole
 * popup when it is closed.
 */
#include "game/screens/privacy_policy_controller.h"

#include "engine/node.h"
#include "game/foundation/initializer.h"
#include "game/sound/sound.h"

namespace star::game {

void PrivacyPolicyController::Awake() {
    const bool japanese = Initializer::IsJapanese();
    // Title and body are looked up separately, so a missing node leaves the other one filled.
    if (Node* title = node().FindDescendant("Title"))
        title->SetTextValue(japanese ? japaneseTitle : englishTitle);
    if (Node* text = node().FindDescendant("Text"))
        text->SetTextValue(japanese ? japaneseText : englishText);
}

void PrivacyPolicyController::OnClickButtonClose() {
    Sound::PlaySE("tap", 1);
    node().Destroy();
}

}  // namespace star::game
