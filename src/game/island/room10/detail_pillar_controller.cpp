/*
 * Lets the player reorder four picture plates by swapping two at a time. A tap on a plate lifts it
 * or names its partner, depending on selectPlate. The member answer mirrors the store: SetImage()
 * loads and checks it at the start, and ChangePlateImage() writes both changed entries back.
 * Swapping keeps each picture on exactly one plate.
 */
#include "game/island/room10/detail_pillar_controller.h"

#include <string>

#include "engine/log.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

namespace {

std::string PlateName(int position) {
    return "Panel" + std::to_string(position);
}

bool InRange(int picture) {
    return picture >= 1 && picture <= DetailPillarController::kPlates;
}

}  // namespace

std::vector<Hotspot> DetailPillarController::Hotspots() {
    std::vector<Hotspot> rows = {Use("HoleCollider", [this] {
        if (!wants_.TellIfEmptyHanded(Go("Hole"))) UseItemStonePlate2();
    })};
    for (int n = 1; n <= kPlates; ++n)
        rows.push_back(Input(PlateName(n), [this, n] {
                           // Read at the tap, not when the row is built, so one row serves both
                           // steps.
                           if (selectPlate)
                               OnClickChangePlate(n);
                           else
                               OnClickSelectPlate(n);
                       }).Chain());
    return rows;
}

// Pictures start at 1, so a 0 at position 1 means nothing has been stored yet.
void DetailPillarController::FirstSave() {
    if (UserData::GetPillarQuestAnswer(1) != 0) return;
    for (int n = 1; n <= kPlates; ++n) UserData::SetPillarQuestAnswer(n, answer[n]);
}

void DetailPillarController::SetImage() {
    FirstSave();
    selectPlate = false;
    // A damaged save (a picture out of range, or one picture on two plates) would lose a
    // plate for good: it reads as the first arrangement, stored again.
    std::array<bool, kPlates + 1> seen{};
    bool sound = true;
    for (int n = 1; n <= kPlates; ++n) {
        const int picture = UserData::GetPillarQuestAnswer(n);
        // The range test must come first, as the picture indexes seen. With 2, 2, 3, 4 stored,
        // position 2 finds picture 2 already seen.
        if (!InRange(picture) || seen[picture]) {
            sound = false;
            break;
        }
        seen[picture] = true;
    }
    // Waits for the whole check, so a bad fourth plate also resets the first three.
    for (int n = 1; n <= kPlates; ++n) {
        if (!sound) UserData::SetPillarQuestAnswer(n, n);
        answer[n] = UserData::GetPillarQuestAnswer(n);
        ShowPicture(n);
    }
}

void DetailPillarController::OnClickSelectPlate(int _panelNumber) {
    if (!UserData::GetFlag("UseItemStonePlate2")) return;
    Sound::PlaySE("tap", 1);
    selectPlateNumber = _panelNumber;
    selectPlateAnswer = answer[_panelNumber];
    selectPlate = true;
    selectPlateTF = Go(PlateName(_panelNumber));
    if (Node* plate = selectPlateTF.get()) {
        Vec3 p = plate->position();
        p.y += kLift;
        plate->SetPosition(p);
    }
}

void DetailPillarController::OnClickChangePlate(int _panelNumber) {
    if (!UserData::GetFlag("UseItemStonePlate2")) return;
    Sound::PlaySE("tap", 1);
    changePlateNumber = _panelNumber;
    changePlateAnswer = answer[_panelNumber];
    selectPlate = false;
    ChangePlateImage();
}

// Works from the pictures noted at the two taps, so neither write loses a value. From 1, 2, 3, 4,
// lifting plate 1 and tapping plate 3 gives 3, 2, 1, 4. Tapping the lifted plate again writes back
// its own picture and just lowers it.
void DetailPillarController::ChangePlateImage() {
    answer[selectPlateNumber] = changePlateAnswer;
    answer[changePlateNumber] = selectPlateAnswer;
    UserData::SetPillarQuestAnswer(selectPlateNumber, answer[selectPlateNumber]);
    UserData::SetPillarQuestAnswer(changePlateNumber, answer[changePlateNumber]);
    if (Node* plate = selectPlateTF.get()) plate->SetPosition(panelPosition[selectPlateNumber]);
    ShowPicture(selectPlateNumber);
    ShowPicture(changePlateNumber);
}

// Reads answer, so call it after the entry changes. The position picks the node, the picture picks
// the sprite.
void DetailPillarController::ShowPicture(int position) const {
    Node* plate = Go(PlateName(position));
    if (!plate) return;
    GameManager::SetPicture(*plate,
                            "Room_Texture6/DetailPillar_Panel" + std::to_string(answer[position]));
}

}  // namespace star::game
