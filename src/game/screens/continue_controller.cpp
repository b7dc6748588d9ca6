#include "game/screens/continue_controller.h"

#include "engine/log.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"

namespace star::game {

void ContinueController::Awake() {
    if (Node* text = node().FindDescendant("Text"))
        text->SetTextValue(Initializer::IsJapanese() ? japaneseText : englishText);
}

Task ContinueController::OnActiveLayout() {
    ObjectController::GetAllNodes(node());
    popupGO = ObjectController::ObjectGO();
    co_await NextFrame();
}

void ContinueController::OnClickButtonYes() {
    // Erasing and then not leaving (a fade already running) would strand a wiped game on the
    // title, so the tap is refused whole.
    if (BlackOutController::isBlackOuting) {
        LogWarn("ブラックアウト中のタップ防止");
        return;
    }
    Hide();
    UserData::DeleteAll();
    ChangeScene("GameScene");
}

void ContinueController::OnClickButtonNo() {
    Hide();
}

void ContinueController::Hide() {
    node().Destroy();
}

}  // namespace star::game
