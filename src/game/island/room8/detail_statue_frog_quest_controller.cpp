/*
 * Records the order in which the frog's keys are tapped. tapCount is the slot last filled: each
 * tap writes its key number to the next slot of answer, moves the eye on and shows a note picture
 * for that key. Reset brings tapCount, eye and notes back together.
 */
#include "game/island/room8/detail_statue_frog_quest_controller.h"

#include <algorithm>

#include "engine/log.h"
#include "game/foundation/user_data.h"
#include "game/island/room8/answers.h"
#include "game/sound/sound.h"

namespace star::game {

namespace {
constexpr std::string_view kPictures = "Room_Texture5/";
}

DetailStatueFrogQuestController::DetailStatueFrogQuestController()
    : PuzzleScript({.solvedFlag = "StatueFrogQuestClear",
                    .answer = {0, 0, 0, 0, 0},
                    .correctAnswer = Solution(kStatueFrogQuestAnswer),
                    .low = 0,
                    .high = kKeys - 1,
                    .openOnSolve = true,
                    .start = StartState::Reset}) {}

std::vector<Hotspot> DetailStatueFrogQuestController::InputHotspots() {
    std::vector<Hotspot> keys;
    // Each handler captures n by value, so a key keeps its own number after the loop has moved on.
    for (int n = 0; n < kKeys; ++n)
        keys.push_back(Input("Panel" + std::to_string(n), [this, n] { OnClickPanel(n); }).Chain());
    return keys;
}

DisplayRules DetailStatueFrogQuestController::Rules() {
    return {When("StatueFrogQuestClear")
                .Show("Mouth")
                .Sprite("Eye", std::string(kPictures) + "DetailStatueFrogQuest_Eye4")
                .Hide("ButtonOK"),
            When("UseItemBoard2").Hide("Panel0").Show("Panel1"),
            When("GetItemMedicine").Hide("Medicine")};
}

void DetailStatueFrogQuestController::OnClickPanel(int n) {
    // Tested before anything is recorded, so laying a board on key 0 never counts as a note. The
    // display rules then swap Panel0 for Panel1, and the answer 6, 2, 3, 1 needs key 1.
    if (n == 0 && (UserData::selectedItem == 23 || UserData::selectedItem == 21)) {
        UseItemBoard2();
        return;
    }
    if (Solved()) return;
    Sound::PlaySE("tap", 1);
    if (++tapCount > kNotes) {
        tapCount = kNotes;  // a fifth note only sounds
        return;
    }
    // The eye runs one ahead of the notes and stops at the last: the first tap gives eye 2, the
    // third and fourth both give 4.
    EyeNumber = std::min(tapCount + 1, kNotes);
    answer[tapCount] = n;
    SetSprite("Eye", "DetailStatueFrogQuest_Eye" + std::to_string(EyeNumber));
    const std::string note = "MusicalNote" + std::to_string(tapCount);
    SetSprite(note, "DetailStatueFrogQuest_MusicalNote" + std::to_string(n));
    ShowNode(note);
}

void DetailStatueFrogQuestController::Reset() {
    PuzzleScript::Reset();
    // Without this the next tap would go on from the old slot, and after a full entry it would
    // only sound.
    tapCount = 0;
    SetSprite("Eye", "DetailStatueFrogQuest_Eye1");
    for (int i = 1; i <= kNotes; ++i) HideNode("MusicalNote" + std::to_string(i));
}

void DetailStatueFrogQuestController::SetSprite(const std::string& node,
                                                const std::string& sprite) const {
    Node* target = Go(node);
    if (!target) return;
    GameManager::SetPicture(*target, std::string(kPictures) + sprite);
}

}  // namespace star::game
