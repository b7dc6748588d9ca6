// ambient_random.h — the dice of the decorative loops.
//
// Index
//   AmbientRandom  class-level generator for the random delays of the ambient animations:
//                  every instance draws its own delay, tests seed it to repeat a run
#pragma once

#include <cstdint>
#include <random>

namespace star::game {

class AmbientRandom {
  public:
    // A number in [lo, hi), drawn from the shared generator.
    static float Between(float lo, float hi);
    // Makes the following draws repeatable.
    static void Seed(uint32_t seed) { generator_.seed(seed); }
    // A fresh process: seeded from the device's entropy.
    static void Reset();

  private:
    static inline std::mt19937 generator_{std::random_device{}()};
};

}  // namespace star::game
