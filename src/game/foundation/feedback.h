// feedback.h — what a player sees when an answer is right or wrong (many play muted).
//
// Index
//   Feedback::Shake  a short side-to-side shake that ends where it started
//   Feedback::Glow   a short light flash over an area that fades away
//   Feedback::Refuse a "no" bubble over a spot that stays a second, then fades (an item that
//                    does not fit there)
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
    // Long enough to be seen after the finger has lifted; short enough not to be in the way.
    static constexpr float refuseSeconds = 1.2f;

    // Shakes `node` around its position unless `running` (the last shake) still plays; returns
    // the shake, to be kept in `running`. Kill(true) stops it with the node at its position.
    static Tween Shake(Node& node, const Tween& running);
    // Lays a warm white flash of `size` over `parent`'s origin that fades out and removes
    // itself.
    static void Glow(Node& parent, Vec2 size);
    // Lays the "no" bubble under `layer` with its tail at `at` (reference coordinates); it
    // pops in, stays, fades and removes itself. It takes no taps.
    static void Refuse(Node& layer, Vec2 at);
};

}  // namespace star::game
