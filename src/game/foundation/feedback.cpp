/*
 * Each effect is a tween on the engine that outlives the call. Its callbacks therefore hold a node
 * reference and look the node up again, since it may be gone by then. Glow and Refuse make their
 * own node and destroy it when its fade completes.
 */
#include "game/foundation/feedback.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace star::game {

Tween Feedback::Shake(Node& node, const Tween& running) {
    // A second shake begun mid-swing would take the displaced position as its rest and leave the
    // node there.
    if (running.IsActive()) return running;
    Engine& engine = *Engine::Current();
    const Vec3 rest = node.position();
    const NodeRef ref = node.ref();
    // Three swings that die away; the last write (t = 1) puts the node back exactly.
    return engine.tweens()
        .Float(
            ref, [] { return 0.f; },
            [ref, rest](float t) {
                if (Node* n = ref.get()) {
                    // At t = 1/12 the sine is 1 and the decay 11/12, so the node stands about 12.8
                    // pixels to the right.
                    const float swing = std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t);
                    n->SetPosition({rest.x + shakeAmplitude * swing, rest.y, rest.z});
                }
            },
            1, shakeSeconds)
        .SetEase(Ease::Linear);
}

void Feedback::Glow(Node& parent, Vec2 size) {
    Engine& engine = *Engine::Current();
    Node& flash = engine.tree().Create("Glow", &parent);
    flash.SetSprite(engine.sprites().Load("Common_Texture/White"));
    flash.SetSize(size);
    flash.SetColor({1, 0.97f, 0.8f, glowAlpha});
    const NodeRef ref = flash.ref();
    engine.tweens().Fade(ref, 0, glowSeconds).SetEase(Ease::OutQuad).OnComplete([ref] {
        if (Node* n = ref.get()) n->Destroy();
    });
}

void Feedback::Refuse(Node& layer, Vec2 at) {
    Engine& engine = *Engine::Current();
    Node& bubble = engine.tree().Create("Refused", &layer);
    bubble.SetSprite(engine.sprites().Load("Common_Texture/Refused"));
    bubble.SetSize(Vec2{120, 128});
    // The bubble's tail (lower left of the picture) points at the spot.
    bubble.SetWorldPosition({at.x + 34, at.y + 64, 0});
    bubble.SetScale({0.6f, 0.6f, 1});
    const NodeRef ref = bubble.ref();
    engine.tweens().Scale(ref, {1, 1, 1}, 0.12f).SetEase(Ease::OutBack);
    // The fade waits 1.2 - 0.3 = 0.9 seconds, so the bubble is gone at refuseSeconds.
    engine.tweens().Fade(ref, 0, 0.3f).SetDelay(refuseSeconds - 0.3f).OnComplete([ref] {
        if (Node* n = ref.get()) n->Destroy();
    });
}

}  // namespace star::game
