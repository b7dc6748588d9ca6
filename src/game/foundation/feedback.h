// feedback.h — what a player sees when an answer is right or wrong (many play muted).
//
// Index
//   Feedback::Shake  a short side-to-side shake that ends where it started
//   Feedback::Glow   a short light flash over an area that fades away
//
// Visual only: no flag, no sound, no timing of the game depends on them.
#pragma once

#include "engine/math.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace star::game {

struct Feedback {
    static constexpr float shakeSeconds = 0.35f;
    static constexpr float shakeAmplitude = 14;  // reference pixels
    static constexpr float glowSeconds = 0.5f;
    static constexpr float glowAlpha = 0.45f;

    // Shakes `node` around its position unless `running` (the last shake) still plays; returns
    // the shake, to be kept in `running`. Kill(true) stops it with the node at its position.
    static Tween Shake(Node& node, const Tween& running);
    // Lays a warm white flash of `size` over `parent`'s origin that fades out and removes
    // itself.
    static void Glow(Node& parent, Vec2 size);
};

}  // namespace star::game
