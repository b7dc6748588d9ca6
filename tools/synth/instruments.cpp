// instruments.cpp — the voices: struck partials, bell, mallet, ukulele, bass, whistle, hits.
#include "instruments.h"

#include <cmath>

namespace star::synth {

namespace {

// Every one-shot ends in silence, whatever was still ringing when it is cut.
constexpr double kTailFade = 0.006;

Mono Finish(Mono buffer) {
    FadeEdges(buffer, 0.0, kTailFade);
    return buffer;
}

}  // namespace

Mono Struck(double hz, std::initializer_list<Partial> partials, double seconds, double attack) {
    Mono out(Samples(seconds), 0.0f);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        if (f >= 0.45 * kSampleRate) continue;
        Oscillator osc(Wave::Sine);
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = Seconds(i);
            out[i] += static_cast<float>(p.level * Decay(t, p.tau) * Rise(t, attack)) * osc.Next(f);
        }
    }
    return Finish(std::move(out));
}

Mono Bell(double hz, double seconds, double ring) {
    // Slightly stretched upper partials give the shimmer of a real chime without sounding
    // clangy; the fundamental rings longest.
    return Struck(hz,
                  {{1.0, 1.0, 0.8 * ring},
                   {2.0, 0.45, 0.4 * ring},
                   {3.01, 0.2, 0.22 * ring},
                   {4.17, 0.12, 0.12 * ring},
                   {5.43, 0.06, 0.07 * ring}},
                  seconds, 0.0015);
}

Mono Mallet(double hz, double seconds, float velocity) {
    // Higher bars ring shorter, as on a marimba; a harder stroke brings out the fourth partial.
    const double tau = 0.5 * std::pow(440.0 / hz, 0.3);
    Mono out = Struck(
        hz,
        {{1.0, 1.0, tau}, {4.0, 0.2 * velocity, tau * 0.15}, {9.9, 0.04 * velocity, tau * 0.05}},
        seconds, 0.002);
    MixInto(out, NoiseHit(hz * 3.0, 1.2, 0.004, 0.02, static_cast<uint32_t>(hz * 10)), 0, 0.15f);
    for (float& s : out) s *= velocity;
    return Finish(std::move(out));
}

Mono Uke(double hz, double gate, float velocity, uint32_t seed) {
    PluckString string(hz, 0.3 + 0.35 * velocity, 0.996, seed);
    const Adsr mute{0.0005, 10.0, 1.0, 0.04};  // rings freely until the hand stops it
    OnePole body(3500.0);
    Mono out(Samples(mute.Length(gate)), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        out[i] = body.LowPass(string.Next()) * static_cast<float>(velocity * mute.At(t, gate));
    }
    return Finish(std::move(out));
}

Mono Bass(double hz, double gate, float velocity) {
    const Adsr env{0.004, 0.25, 0.55, 0.06};
    Oscillator fundamental(Wave::Sine);
    Oscillator edge(Wave::Saw);
    Svf tone;
    Mono out(Samples(env.Length(gate)), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The pluck starts bright and settles round.
        tone.Set(Glide(1400.0, 380.0, t, 0.12), 0.8);
        const float body = fundamental.Next(hz) + 0.3f * tone.Process(edge.Next(hz)).low;
        out[i] = body * static_cast<float>(velocity * env.At(t, gate));
    }
    return Finish(std::move(out));
}

Mono Whistle(double hz, double gate, float velocity) {
    const Adsr env{0.03, 0.2, 0.8, 0.08};
    Oscillator body(Wave::Triangle);
    Oscillator pure(Wave::Sine);
    Noise breath(static_cast<uint32_t>(hz * 100));
    Svf breathTone(hz * 2.0, 2.0);
    OnePole soft(3000.0);
    Mono out(Samples(env.Length(gate)), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // Vibrato comes in only once the note is held, as a player would do it.
        const double vibrato = 1.0 + 0.005 * Rise(t - 0.15, 0.2) * std::sin(2.0 * kPi * 5.2 * t);
        const double f = hz * vibrato;
        const float tone = 0.7f * body.Next(f) + 0.3f * pure.Next(f) +
                           0.05f * breathTone.Process(breath.White()).band;
        out[i] = soft.LowPass(tone) * static_cast<float>(velocity * env.At(t, gate));
    }
    return Finish(std::move(out));
}

Mono Thump(double hz0, double hz1, double drop, double tau, double seconds) {
    Oscillator osc(Wave::Sine);
    Mono out(Samples(seconds), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        out[i] = osc.Next(Glide(hz0, hz1, t, drop)) *
                 static_cast<float>(Decay(t, tau) * Rise(t, 0.0015));
    }
    return Finish(std::move(out));
}

Mono NoiseHit(double hz, double q, double tau, double seconds, uint32_t seed) {
    Noise noise(seed);
    Svf band(hz, q);
    Mono out(Samples(seconds), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The band output peaks at q; dividing keeps every setting at the same level.
        const float x = band.Process(noise.White()).band / static_cast<float>(q);
        out[i] = x * static_cast<float>(Decay(t, tau) * Rise(t, 0.0005));
    }
    return Finish(std::move(out));
}

}  // namespace star::synth
