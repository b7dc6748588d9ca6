// audio_output_stage.h — the last step of the mix before the device: the master volume as a
// short ramp, make-up gain and a soft limiter (engine-internal; no SDL).
//
// Index
//   OutputStage  processes interleaved signed 16-bit samples in place
//
// The mixer sums music and effects at reduced levels (kMusicLevel, kEffectLevel) so the sum
// stays below full scale inside it; this stage brings the level back up (kMakeup) and bends
// whatever would still go over towards full scale instead of clipping it. The master volume
// (the sound switch) moves over rampSeconds, not within one sample: no click either way.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace star::sdl {

class OutputStage {
  public:
    // Music and effect levels inside the mixer, and the gain after it: an effect at volume 1
    // over music at volume 1 keeps its full level, and the effects stand about 3 dB further
    // above the tune than before.
    static constexpr float kMusicLevel = 0.4f;
    static constexpr float kEffectLevel = 0.58f;
    static constexpr float kMakeup = 1.65f;
    static constexpr float kKnee = 0.8f;  // of full scale: above it the limiter bends
    static constexpr float rampSeconds = 0.008f;

    explicit OutputStage(int sampleRate, float master = 1) : rate_(sampleRate), gain_(master) {
        target_ = master;
    }

    // The master volume 0..1, reached over rampSeconds (any thread).
    void SetMaster(float volume) { target_ = volume; }

    // `frames` frames of `channels` interleaved samples.
    void Process(int16_t* samples, size_t frames, int channels);

  private:
    int rate_;
    std::atomic<float> target_;
    float gain_;  // the master volume reached so far (audio thread)
};

}  // namespace star::sdl
