// dsp.h — the synthesiser's building blocks. Every clip runs at one sample rate and is built
// from these pieces; all of them are deterministic (noise comes from fixed seeds).
//
// Index
//   kSampleRate, Mono   sample rate and a mono sample buffer
//   Time helpers        seconds <-> samples, MIDI notes to Hz, envelopes as functions of time
//   Adsr                attack-decay-sustain-release envelope evaluated at a time
//   Oscillator          sine, triangle, saw and pulse (saw and pulse band-limited by polyBLEP)
//   Noise               white noise from a seeded xorshift generator
//   OnePole             one-pole low pass, and the matching high pass
//   Svf                 state-variable filter (low, band, high), safe to sweep every sample
//   PluckString         Karplus-Strong string, the ukulele of the tune
//   Reverb              small Schroeder reverb; linear, so a loop's tail can be wrapped round
//   Buffer helpers      mixing, edge fades, peak, scaling to a peak, a room
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace star::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

// One channel of samples, full scale at ±1.
using Mono = std::vector<float>;

// --- Time helpers ---------------------------------------------------------------------------

size_t Samples(double seconds);
double Seconds(size_t sample);
// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double midi);
// exp(-t / tau) after t = 0, zero before: the natural ring-out of struck things.
double Decay(double t, double tau);
// Rises from 0 to 1 over `time` with a smooth (raised-cosine) shape; 1 afterwards.
double Rise(double t, double time);
// Slides from f0 to f1 over `time`, evenly in pitch (exponentially in Hz); holds f1 after.
double Glide(double f0, double f1, double t, double time);

// Attack-decay-sustain-release. Decay approaches the sustain level exponentially (time
// constant `decay`); release falls to exactly zero over `release` after the gate closes.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.05;

    double At(double t, double gate) const;
    // Length of a note held for `gate` seconds, release included.
    double Length(double gate) const { return gate + release; }
};

// --- Sources --------------------------------------------------------------------------------

enum class Wave { Sine, Triangle, Saw, Pulse };

// A phase-accumulating oscillator; the frequency may change every sample (sweeps, vibrato).
class Oscillator {
  public:
    explicit Oscillator(Wave wave, double pulseWidth = 0.5, double phase = 0.0);
    float Next(double hz);

  private:
    Wave wave_;
    double width_;
    double phase_;
};

// White noise in [-1, 1), the same sequence for the same seed.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float White();
    // Uniform in [0, 1), for random timings and variations.
    double Uniform();

  private:
    uint32_t state_;
};

// --- Filters --------------------------------------------------------------------------------

// One-pole smoothing filter.
class OnePole {
  public:
    explicit OnePole(double cutoffHz = 1000.0) { SetCutoff(cutoffHz); }
    void SetCutoff(double hz);
    float LowPass(float x);
    float HighPass(float x) { return x - LowPass(x); }

  private:
    double a_ = 0.0;
    double y_ = 0.0;
};

// Outputs of one Svf step.
struct SvfOut {
    float low, band, high;
};

// Topology-preserving state-variable filter; resonance q 0.5 (soft) .. 10 (ringing).
class Svf {
  public:
    Svf(double cutoffHz = 1000.0, double q = 0.707) { Set(cutoffHz, q); }
    void Set(double cutoffHz, double q);
    SvfOut Process(float x);

  private:
    double g_ = 0, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// --- Plucked string -------------------------------------------------------------------------

// Karplus-Strong string: a burst of filtered noise circulating in a tuned, damped delay line.
// `brightness` 0..1 shapes the pluck (finger vs nail); `sustain` is the loop gain (< 1).
class PluckString {
  public:
    PluckString(double hz, double brightness, double sustain, uint32_t seed);
    float Next();

  private:
    std::vector<float> line_;
    size_t pos_ = 0;
    double sustain_;
    double last_ = 0;
    double tuneC_ = 0;  // all-pass coefficient for the fractional part of the delay
    double apIn_ = 0, apOut_ = 0;
};

// --- Reverb ---------------------------------------------------------------------------------

// Four damped combs in parallel, then two all-passes (the classic Schroeder layout). `spread`
// offsets the delay lengths so two instances make a stereo pair.
class Reverb {
  public:
    Reverb(double roomSize, double damping, int spread = 0);
    float Process(float x);

  private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    double feedback_;
    double damping_;
};

// --- Buffer helpers -------------------------------------------------------------------------

// Adds `src` × gain into `dst` from `offset` on, growing `dst` when needed.
void MixInto(Mono& dst, const Mono& src, size_t offset, float gain = 1.0f);
// Raised-cosine fade from exact silence at the first sample and to it at the last.
void FadeEdges(Mono& buffer, double inSeconds, double outSeconds);
float Peak(const Mono& buffer);
// Scales so that the loudest sample has magnitude `peak` (silence stays silence).
void ScaleToPeak(Mono& buffer, float peak);
// Mixes `dry` with `wet` share of its own reverb (a room for one-shot sounds).
Mono WithRoom(const Mono& dry, double wet, double roomSize = 0.5, double tailSeconds = 0.6);

}  // namespace star::synth
