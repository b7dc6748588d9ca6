#include "game/island/room7/detail_frog_controller.h"

namespace star::game {

void DetailFrogController::UseItemChild() {
    if (UseItem(22, "UseItemChild", "animal", {.refresh = false})) MusicalNoteAnimation();
}

void DetailFrogController::MusicalNoteAnimation() {
    // Owned by the close-up: the song stops when it closes and starts over at the next opening.
    // The first pair shows at once and the second a second later, so the whole tune is seen
    // within a second of looking.
    auto show = [this](bool first) {
        if (first) {
            ShowNode("MusicalNoteOne");
            HideNode("MusicalNoteTwo");
        } else {
            HideNode("MusicalNoteOne");
            ShowNode("MusicalNoteTwo");
        }
    };
    Tweens()
        .NewSequence(nodeRef())
        .OnStart([this] { ChangeImagesByFlag(); })
        .AppendInterval(2.0f)
        .InsertCallback(0.0f, [show] { show(true); })
        .InsertCallback(1.0f, [show] { show(false); })
        .SetLoops(-1);
}

}  // namespace star::game
