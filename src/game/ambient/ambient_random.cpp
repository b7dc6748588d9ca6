/*
 * Draws uniform floats from one shared engine; Reset reseeds it, ending any repeatable sequence.
 */
#include "game/ambient/ambient_random.h"

namespace star::game {

float AmbientRandom::Between(float lo, float hi) {
    std::uniform_real_distribution<float> dist(lo, hi);
    return dist(generator_);
}

void AmbientRandom::Reset() {
    generator_.seed(std::random_device{}());
}

}  // namespace star::game
