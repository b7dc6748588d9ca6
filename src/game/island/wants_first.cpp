/*
 * Answers a tap on a thing that is not ready yet with a sound, a bubble that hides itself again,
 * and a shake. TellIfEmptyHanded is the conditional way into Tell, which ends in Stir.
 */
#include "game/island/wants_first.h"

#include <string>

#include "engine/engine.h"
#include "game/foundation/feedback.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

void WantsFirst::Tell(Node* thing, Node* bubble, std::string_view sound) {
    Sound::PlaySE(std::string(sound), 1);
    if (bubble) {
        // A second tap while it shows starts its time over.
        TweenService& tweens = Engine::Current()->tweens();
        tweens.Kill(bubble->ref());
        bubble->SetActive(true);
        // The callback runs 1.6 seconds later, so it keeps a NodeRef and asks again for the node
        // instead of holding the raw pointer.
        const NodeRef ref = bubble->ref();
        tweens.NewSequence(ref).AppendInterval(bubbleSeconds).AppendCallback([ref] {
            if (Node* n = ref.get()) n->SetActive(false);
        });
    }
    Stir(thing);
}

bool WantsFirst::TellIfEmptyHanded(Node* thing, Node* bubble, std::string_view sound) {
    if (UserData::selectedItem != 0) return false;
    Tell(thing, bubble, sound);
    return true;
}

void WantsFirst::Stir(Node* thing) {
    if (thing) shake_ = Feedback::Shake(*thing, shake_);
}

}  // namespace star::game
