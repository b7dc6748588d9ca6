/*
 * Steps a two-page popup forward by counting taps. Activation gathers the nodes and, away from
 * Japanese devices, swaps both pictures; the first tap turns the page, and the second sets the
 * finish flag and closes through Hide. Lookups go through PopupNode, which tries the shared map
 * before the popup's own subtree.
 */
#include "game/screens/tutorial1_controller.h"

#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

Task Tutorial1Controller::OnActiveLayout() {
    ObjectController::GetAllNodes(node());
    popupGO = ObjectController::ObjectGO();
    if (!Initializer::IsJapanese()) {
        overseaAtlasSprite.emplace("Images/Overseas/GameUI_Texture_Oversea");
        SetImageOverseas();
    }
    co_await NextFrame();
}

void Tutorial1Controller::OnClickTutorial() {
    Sound::PlaySE("tap", 1);
    // The value before the increment picks the step: 0 turns the page, 1 finishes, and 2 or more
    // only plays the sound.
    const int count = clickCount++;
    if (count == 0)
        Next();
    else if (count == 1)
        Finish();
}

void Tutorial1Controller::Next() {
    if (Node* page = PopupNode("Tutorial1")) page->SetActive(false);
    if (Node* page = PopupNode("Tutorial2")) page->SetActive(true);
}

void Tutorial1Controller::Finish() {
    UserData::SetFlag("TutorialFinish", true);
    Hide();
}

void Tutorial1Controller::Hide() {
    // Close the popup through Hide: destroying the node alone would leave this class-level flag as
    // it was.
    UserData::showPopup = false;
    node().Destroy();
}

void Tutorial1Controller::SetImageOverseas() {
    if (!overseaAtlasSprite) return;
    for (const auto& [image, sprite] :
         {std::pair{"Tutorial1Image", "Tutorial1"}, std::pair{"Tutorial2Image", "Tutorial2"}}) {
        Node* target = PopupNode(image);
        if (!target) continue;
        SpriteRef picture = overseaAtlasSprite->GetSprite(sprite);
        if (picture) target->SetSize(picture->size);
        target->SetSprite(std::move(picture));
    }
}

Node* Tutorial1Controller::PopupNode(std::string_view name) const {
    // A name that is absent from the map, or mapped to null, falls through to the search below
    // this node.
    if (popupGO && popupGO->Contains(name))
        if (Node* found = (*popupGO)[name]) return found;
    return node().FindDescendant(name);
}

}  // namespace star::game
