// instruments.h — the voices the clips are played on. Each call renders one note or hit as a
// one-shot buffer that starts at its onset and ends in silence.
//
// Index
//   Partial      one sine component of a struck sound: ratio to the pitch, level, ring time
//   Struck       additive struck sound (bells, chimes, ice) from a list of partials
//   Bell         warm chime: nearly harmonic partials, used for pick-ups and the doorbell
//   Mallet       marimba-like bar: fundamental, the tuned fourth partial and a soft knock
//   Uke          nylon-string pluck (Karplus-Strong), damped when the next strum comes
//   Bass         round plucked bass: sine with a little filtered saw
//   Whistle      soft ocarina-like lead with delayed vibrato
//   Thump        low pitched drop, a hand drum or a heavy thing landing
//   NoiseHit     a burst of band-passed noise (shakers, clicks, chips)
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dsp.h"

namespace star::synth {

// A sine component of a struck sound.
struct Partial {
    double ratio;  // frequency as a multiple of the pitch
    double level;
    double tau;  // seconds for the partial to fall to 1/e
};

// Sum of decaying partials over `hz`; lasts `seconds` (with a short release at the end).
Mono Struck(double hz, std::initializer_list<Partial> partials, double seconds,
            double attack = 0.002);

Mono Bell(double hz, double seconds, double ring = 1.0);
Mono Mallet(double hz, double seconds, float velocity = 1.0f);
Mono Uke(double hz, double gate, float velocity, uint32_t seed);
Mono Bass(double hz, double gate, float velocity = 1.0f);
Mono Whistle(double hz, double gate, float velocity = 1.0f);
// Pitch falls from hz0 to hz1 over `drop` seconds while ringing out with `tau`.
Mono Thump(double hz0, double hz1, double drop, double tau, double seconds);
// Noise through a band-pass at `hz` (resonance q), falling off with `tau`.
Mono NoiseHit(double hz, double q, double tau, double seconds, uint32_t seed);

}  // namespace star::synth
