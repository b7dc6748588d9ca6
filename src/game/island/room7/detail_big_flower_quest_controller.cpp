/*
 * Keeps a petal count for each flower and paints it one petal node at a time. SetImage reads the
 * stored counts and colours that many petals; an accepted tap raises one count, stores it and
 * paints just the new petal. Flowers are numbered from 1, so the taps leave slot 0 of answer
 * alone.
 */
#include "game/island/room7/detail_big_flower_quest_controller.h"

#include <string>

#include "engine/log.h"
#include "game/foundation/user_data.h"
#include "game/island/room7/answers.h"
#include "game/sound/sound.h"

namespace star::game {

DetailBigFlowerQuestController::DetailBigFlowerQuestController()
    : PuzzleScript(
          {.solvedFlag = "BigFlowerQuestClear",
           .answer = {0, 0, 0, 0, 0},
           .correctAnswer = Solution(kBigFlowerQuestAnswer),
           .low = 0,
           .high = kPetals,
           .stored = Stored(&UserData::GetBigFlowerQuestAnswer, &UserData::SetBigFlowerQuestAnswer),
           .inputPrefix = "Center"}) {}

void DetailBigFlowerQuestController::PaintPetal(int flower, int petal, bool coloured) {
    Node* node = Go("Panel" + std::to_string(flower) + "_" + std::to_string(petal));
    if (!node) return;
    GameManager::SetPicture(
        *node, coloured ? "Room_Texture4/DetailBigFlowerQuest_Panel" + std::to_string(flower)
                        : "Room_Texture4/DetailBigFlowerQuest_PanelBase");
}

void DetailBigFlowerQuestController::SetImage() {
    for (int n = 1; n <= kFlowers; ++n) {
        answer[n] = ReadStored(n);
        for (int k = 1; k <= answer[n]; ++k) PaintPetal(n, k, true);
    }
}

void DetailBigFlowerQuestController::OnClickPanel(int panelNumber) {
    if (panelNumber < 1 || panelNumber > kFlowers || Solved()) return;
    Sound::PlaySE("tap", 1);
    if (answer[panelNumber] >= kPetals) {
        // A tap on a full flower only empties it: from 7 petals one tap gives 8, and the next
        // gives 0, not 1.
        Reset(panelNumber);
        return;
    }
    const int v = ++answer[panelNumber];
    Store(panelNumber, v);
    PaintPetal(panelNumber, v, true);
}

void DetailBigFlowerQuestController::Reset(int flowerNumber) {
    if (flowerNumber < 0 || flowerNumber > kFlowers) return;
    const bool all = flowerNumber == 0;
    if (all) {
        answer = setup().answer;
        isEpual = true;
    }
    // Flower 3 runs this loop once, 0 runs it over 1 to 4. The zero is stored as well, or SetImage
    // would bring the old petals back.
    for (int n = all ? 1 : flowerNumber; n <= (all ? kFlowers : flowerNumber); ++n) {
        answer[n] = 0;
        Store(n, 0);
        for (int k = 1; k <= kPetals; ++k) PaintPetal(n, k, false);
    }
}

}  // namespace star::game
