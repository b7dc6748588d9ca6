#include "game/input/button_action.h"

#include "engine/engine.h"
#include "game/input/click_event.h"
#include "game/sound/sound.h"

namespace star::game {

void ButtonAction::Awake() {
    switch (actionType) {
        case 0:
            ActionType();
            break;
        case 1:
            ActionType1();
            break;
        default:
            break;
    }
}

// The handlers live in components of this same node, so `this` outlives them.
void ButtonAction::ActionType() {
    const float pressed = scale - pressedScaleDrop;
    ClickEvent::SetOnPressEvent(
        node(),
        [this, pressed] {
            Sound::PlaySE("tap", 1);
            ScaleTo(pressed);
        },
        false, 0);
    ClickEvent::SetOnReleaseEvent(
        node(), [this] { ScaleTo(scale); }, false, 0);
}

void ButtonAction::ActionType1() {
    ClickEvent::SetOnPressEvent(
        node(),
        [this] {
            Sound::PlaySE("tap", 1);
            node().SetColor(pressedColor);
        },
        true, 0);
    ClickEvent::SetOnReleaseEvent(
        node(), [this] { node().SetColor(Color::White()); }, false, 0);
}

void ButtonAction::ScaleTo(float percent) {
    // A quick tap releases before the shrink is over: the grow takes over from where it is.
    scaleTween_.Kill();
    const float s = percent / 100;
    scaleTween_ = engine().tweens().Scale(nodeRef(), {s, s, 1}, scaleDuration);
}

}  // namespace star::game
