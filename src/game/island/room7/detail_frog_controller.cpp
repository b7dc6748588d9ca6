#include "game/island/room7/detail_frog_controller.h"

namespace star::game {

void DetailFrogController::UseItemChild() {
    if (UseItem(22, "UseItemChild", "animal", {.refresh = false})) MusicalNoteAnimation();
}

void DetailFrogController::MusicalNoteAnimation() {
    // Owned by the close-up: the song stops when it closes and starts over at the next opening.
    Tweens()
        .NewSequence(nodeRef())
        .OnStart([this] { ChangeImagesByFlag(); })
        .InsertCallback(1.0f,
                        [this] {
                            ShowNode("MusicalNoteOne");
                            HideNode("MusicalNoteTwo");
                        })
        .InsertCallback(2.0f,
                        [this] {
                            HideNode("MusicalNoteOne");
                            ShowNode("MusicalNoteTwo");
                        })
        .SetLoops(-1);
}

}  // namespace star::game
