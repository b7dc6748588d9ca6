/*
 * Runs a lock in two stages, both kept in UserData. Until the flag "UseItemBeautifulStone" is set,
 * SetImage shows no markers; using the stone sets every row to column 1. From then on a tap on a
 * cell changes the row's entry in `answer`, the stored value and the visible marker together.
 */
#include "game/island/room2/detail_box_quest_controller.h"

#include <string>

#include "engine/log.h"
#include "game/foundation/user_data.h"
#include "game/island/room2/answers.h"
#include "game/sound/sound.h"

namespace star::game {

namespace {

std::string CellName(int row, int column) {
    return "Panel" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace

DetailBoxQuestController::DetailBoxQuestController()
    : PuzzleScript(
          {.solvedFlag = "BeachBoxQuestClear",
           .answer = {0, 1, 1, 1, 1},
           .correctAnswer = Solution(kBeachBoxQuestAnswer),
           .low = 1,
           .high = kColumns,
           .stored = Stored(&UserData::GetBeachBoxQuestAnswer, &UserData::SetBeachBoxQuestAnswer),
           .leaveTo = "Box",
           .closeTo = "Box"}) {}

std::vector<Hotspot> DetailBoxQuestController::ItemHotspots() {
    return {Use("BaseCollider", [this] {
        if (!wants_.TellIfEmptyHanded(Go("BaseCollider"), Go("StoneFukidashi")))
            UseItemBeautifulStone();
    })};
}

std::vector<Hotspot> DetailBoxQuestController::InputHotspots() {
    std::vector<Hotspot> cells;
    // Rows and columns count from 1, as in the cell names and `answer`, whose slot 0 is unused.
    // The lambda copies c and p because it runs after the loops have ended.
    for (int c = 1; c <= kRows; ++c)
        for (int p = 1; p <= kColumns; ++p)
            cells.push_back(Input(CellName(c, p), [this, c, p] { OnClickPanel(c, p); }).Chain());
    return cells;
}

void DetailBoxQuestController::UseItemBeautifulStone() {
    if (!UseItem(4, "UseItemBeautifulStone", "mono_in", {.refresh = false})) return;
    // Column 1 matches the starting `answer` of 1 in each row, so the picture and the entries
    // agree before the first tap.
    for (int c = 1; c <= kRows; ++c) ShowValue(c, 1);
    ChangeImagesByFlag();
}

void DetailBoxQuestController::SetImage() {
    if (!UserData::GetFlag("UseItemBeautifulStone")) return;
    PuzzleScript::SetImage();
}

void DetailBoxQuestController::OnClickPanel(int _colorNumber, int _panelNumber) {
    if (Solved()) return;
    Sound::PlaySE("tap", 1);
    // A tap on Panel2_4 puts 4 in answer[2], which is what the solution wants for blue, the second
    // row.
    answer[_colorNumber] = _panelNumber;
    Store(_colorNumber, _panelNumber);
    ShowValue(_colorNumber, _panelNumber);
}

void DetailBoxQuestController::HidePanel(int _colorNumber) {
    for (int p = 1; p <= kColumns; ++p)
        if (Node* marker = Marker(_colorNumber, p)) marker->SetActive(false);
}

void DetailBoxQuestController::ShowValue(int row, int column) {
    // Clearing the whole row first leaves at most one marker lit, whichever column was shown
    // before.
    HidePanel(row);
    if (Node* marker = Marker(row, column)) marker->SetActive(true);
}

Node* DetailBoxQuestController::Marker(int row, int column) const {
    Node* cell = Go(CellName(row, column));
    if (!cell) return nullptr;
    if (cell->children().size() < 2) {
        LogWarn(cell->Path() + " has no marker (its second child)");
        return nullptr;
    }
    return cell->children()[1];
}

}  // namespace star::game
