#include "game/island/wants_first.h"

#include "engine/engine.h"
#include "game/foundation/feedback.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

Tween WantsFirst::Tell(Node* thing, Node* bubble, const Tween& running) {
    Sound::PlaySE("hazure", 1);
    if (bubble) {
        // A second tap while it shows starts its time over.
        TweenService& tweens = Engine::Current()->tweens();
        tweens.Kill(bubble->ref());
        bubble->SetActive(true);
        const NodeRef ref = bubble->ref();
        tweens.NewSequence(ref).AppendInterval(bubbleSeconds).AppendCallback([ref] {
            if (Node* n = ref.get()) n->SetActive(false);
        });
    }
    return thing ? Feedback::Shake(*thing, running) : running;
}

bool WantsFirst::TellIfEmptyHanded(Node* thing, Node* bubble, Tween& running) {
    if (UserData::selectedItem != 0) return false;
    running = Tell(thing, bubble, running);
    return true;
}

}  // namespace star::game
