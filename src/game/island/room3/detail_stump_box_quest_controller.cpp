/*
 * Turns taps on a grid of four colours by two buttons into one fixed pick per colour. A tap fills
 * the colour's slot in answer and repaints its pair; the check then goes through the base class.
 */
#include "game/island/room3/detail_stump_box_quest_controller.h"

#include "game/sound/sound.h"

namespace star::game {

std::vector<Hotspot> DetailStumpBoxQuestController::InputHotspots() {
    std::vector<Hotspot> buttons;
    for (int c = 1; c <= kColours; ++c)
        for (int b = 1; b <= kButtons; ++b)
            buttons.push_back(
                Input(ButtonName(c, b), [this, c, b] { OnClickButton(c, b); }).Chain());
    return buttons;
}

// A slot holding 0 means no pick yet, so a second tap on the same colour is dropped without a
// sound. For example, colour 3 and button 2 set answer[3] to 2, grey "Button3_2" and whiten
// "Button3_1".
void DetailStumpBoxQuestController::OnClickButton(int buttonColor, int buttonNumber) {
    if (buttonColor < 1 || buttonColor > kColours || Solved() || answer[buttonColor] != 0) return;
    Sound::PlaySE("tap", 1);
    answer[buttonColor] = buttonNumber;
    ShowValue(buttonColor, buttonNumber);
}

void DetailStumpBoxQuestController::AnswerCheck() {
    // Each check starts from true, whatever an earlier one left here.
    isEpual = true;
    PuzzleScript::AnswerCheck();
}

void DetailStumpBoxQuestController::ShowValue(int colour, int button) {
    for (int b = 1; b <= kButtons; ++b)
        if (Node* n = Go(ButtonName(colour, b)))
            n->SetColor(b == button ? kChosen : Color::White());
}

}  // namespace star::game
