// dsp.cpp — oscillators, envelopes, noise, filters, plucked string, reverb, buffer helpers.
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace star::synth {

// --- Time helpers ---------------------------------------------------------------------------

size_t Samples(double seconds) {
    // Without the guard a negative duration would turn into a huge size_t. Otherwise rounds to the
    // nearest sample: 0.09 s gives 3969.
    return seconds <= 0 ? 0 : static_cast<size_t>(std::llround(seconds * kSampleRate));
}

double Seconds(size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double Decay(double t, double tau) {
    return t < 0 ? 0.0 : std::exp(-t / tau);
}

double Rise(double t, double time) {
    // These two returns cover every t when `time` is zero, so the division below never sees a zero
    // divisor.
    if (t <= 0) return 0.0;
    if (t >= time) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / time);
}

double Glide(double f0, double f1, double t, double time) {
    // Needs a nonzero `time` and nonzero frequencies of the same sign. Halfway from 980 to 640 Hz,
    // x is 0.5 and the result is about 792 Hz, the geometric mean, not 810.
    const double x = std::clamp(t / time, 0.0, 1.0);
    return f0 * std::pow(f1 / f0, x);
}

double Adsr::At(double t, double gate) const {
    // Level while the gate is open. Both branches give 1 at u = attack, so attack and decay join
    // without a jump.
    auto held = [this](double u) {
        if (u < attack) return Rise(u, attack);
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < 0) return 0.0;
    if (t < gate) return held(t);
    const double x = (t - gate) / release;
    if (x >= 1.0) return 0.0;
    // Release starts from the level reached when the gate closed, even in mid-attack, so an early
    // release doesn't click. Halfway through, a quarter of that level is left.
    return held(gate) * (1.0 - x) * (1.0 - x);
}

// --- Sources --------------------------------------------------------------------------------

namespace {

// Polynomial band-limited step: smooths a jump of the naive wave across one sample.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction climbs from -1 to 0; just before it, the branch below
    // climbs from 0 to 1. Subtracted from the saw, they bring both sides of its wrap to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double pulseWidth, double phase)
    : wave_(wave), width_(std::clamp(pulseWidth, 0.05, 0.95)), phase_(phase) {}

float Oscillator::Next(double hz) {
    // Staying below 0.5 keeps PolyBlep's two ranges apart and lets a single subtraction wrap the
    // phase. At zero, neither range matches, so nothing is divided by dt.
    const double dt = std::clamp(hz / kSampleRate, 0.0, 0.49);
    const double p = phase_;
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine:
            v = std::sin(2.0 * kPi * p);
            break;
        case Wave::Triangle:
            // Its harmonics fall off as 1/n², so the naive shape barely aliases.
            v = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
            break;
        case Wave::Saw:
            v = 2.0 * p - 1.0 - PolyBlep(p, dt);
            break;
        case Wave::Pulse:
            v = p < width_ ? 1.0 : -1.0;
            v += PolyBlep(p, dt);
            // Shifts the phase so that the falling edge lands on zero: with width 0.3, p = 0.3
            // maps to 0. The line above treats the rising edge at phase 0.
            v -= PolyBlep(std::fmod(p + 1.0 - width_, 1.0), dt);
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

float Noise::White() {
    return static_cast<float>(Uniform() * 2.0 - 1.0);
}

double Noise::Uniform() {
    // Xorshift can't leave a zero state, which is why the constructor replaces a zero seed. White
    // and Uniform draw from the same state, so adding a call to either changes all later values.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
}

// --- Filters --------------------------------------------------------------------------------

void OnePole::SetCutoff(double hz) {
    // The clamp keeps the coefficient between 0 and about 0.94, so the output moves towards the
    // input without overshooting.
    a_ = 1.0 - std::exp(-2.0 * kPi * std::clamp(hz, 1.0, 0.45 * kSampleRate) / kSampleRate);
}

float OnePole::LowPass(float x) {
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
}

void Svf::Set(double cutoffHz, double q) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops short of
    // it. Only coefficients change here; the filter memory stays, which allows a sweep in
    // mid-sound.
    g_ = std::tan(kPi * std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate) / kSampleRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

SvfOut Svf::Process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    // High is what remains, so low + k_ * band + high equals the input. Band peaks at a gain of q,
    // which is why recipes divide it by their q.
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

// --- Plucked string -------------------------------------------------------------------------

PluckString::PluckString(double hz, double brightness, double sustain, uint32_t seed)
    : sustain_(sustain) {
    // The two-point average in the loop delays by half a sample; the all-pass takes the
    // fractional rest so high strings stay in tune.
    const double period = kSampleRate / hz - 0.5;
    auto whole = static_cast<size_t>(std::floor(period));
    double frac = period - static_cast<double>(whole);
    // Borrows a whole sample to keep the all-pass coefficient well below 1, where it would ring.
    // At 200 Hz the period is exactly 220, which becomes 219 plus 1.0 and a coefficient of 0, a
    // plain one-sample delay.
    if (frac < 0.1 && whole > 2) {
        whole -= 1;
        frac += 1.0;
    }
    tuneC_ = (1.0 - frac) / (1.0 + frac);
    line_.assign(std::max<size_t>(whole, 2), 0.0f);

    // A soft finger pluck is a darker noise burst.
    Noise noise(seed);
    OnePole tone(300.0 + 9000.0 * brightness * brightness);
    double mean = 0.0;
    for (float& s : line_) {
        s = tone.LowPass(noise.White());
        mean += s;
    }
    mean /= static_cast<double>(line_.size());
    // The loop damps a constant offset only by `sustain`, so any left in the burst would linger
    // under the note.
    for (float& s : line_) s = static_cast<float>(s - mean);
}

float PluckString::Next() {
    const double out = line_[pos_];
    // Averaging neighbours dulls high partials faster than low ones, so the tone mellows as it
    // rings.
    const double averaged = 0.5 * (out + last_) * sustain_;
    last_ = out;
    const double tuned = tuneC_ * averaged + apIn_ - tuneC_ * apOut_;
    apIn_ = averaged;
    apOut_ = tuned;
    // Overwrites the slot just read, so the value returns after one full trip round the line.
    line_[pos_] = static_cast<float>(tuned);
    pos_ = (pos_ + 1) % line_.size();
    return static_cast<float>(out);
}

// --- Reverb ---------------------------------------------------------------------------------

Reverb::Reverb(double roomSize, double damping, int spread)
    : feedback_(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0)),
      damping_(std::clamp(damping, 0.0, 0.95)) {
    // Mutually prime lengths (in samples at 44.1 kHz) keep the echoes from lining up.
    for (int length : {1116, 1277, 1422, 1557}) {
        combs_.push_back({std::vector<float>(static_cast<size_t>(length + spread), 0.0f)});
    }
    for (int length : {556, 341}) {
        allPasses_.push_back({std::vector<float>(static_cast<size_t>(length + spread), 0.0f)});
    }
}

float Reverb::Process(float x) {
    double sum = 0.0;
    for (Comb& c : combs_) {
        const double out = c.line[c.pos];
        // This low pass inside the loop makes echoes darker on each pass. Its gain never exceeds 1
        // and feedback_ is at most 0.98, so the tail dies away.
        c.store = out * (1.0 - damping_) + c.store * damping_;
        c.line[c.pos] = static_cast<float>(x + c.store * feedback_);
        c.pos = (c.pos + 1) % c.line.size();
        // Sums the delayed value, not the input, so the result holds no dry sound and starts about
        // 25 ms late at zero spread.
        sum += out;
    }
    double y = sum * 0.25;
    for (AllPass& a : allPasses_) {
        const double delayed = a.line[a.pos];
        // Must use y before it is replaced below, since the new y feeds the next all-pass.
        a.line[a.pos] = static_cast<float>(y + delayed * 0.5);
        a.pos = (a.pos + 1) % a.line.size();
        y = delayed - y;
    }
    return static_cast<float>(y);
}

// --- Buffer helpers -------------------------------------------------------------------------

void MixInto(Mono& dst, const Mono& src, size_t offset, float gain) {
    // An offset past the end leaves silence between: Hazure's first buzz lasts 0.21 s and the
    // second enters at 0.22. `src` must not be `dst`, as growing it would also move the loop's
    // end.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void FadeEdges(Mono& buffer, double inSeconds, double outSeconds) {
    const size_t n = buffer.size();
    if (n == 0) return;
    // Capping at the buffer length keeps long fades in bounds; where the two overlap, their gains
    // multiply.
    const size_t in = std::min(n, Samples(inSeconds));
    const size_t out = std::min(n, Samples(outSeconds));
    for (size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(Rise(double(i), double(in)));
    for (size_t i = 0; i < out; ++i) {
        buffer[n - 1 - i] *= static_cast<float>(Rise(double(i), double(out)));
    }
}

float Peak(const Mono& buffer) {
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::fabs(s));
    return peak;
}

void ScaleToPeak(Mono& buffer, float peak) {
    const float current = Peak(buffer);
    // Avoids dividing by zero for silent or empty buffers, both of which have peak 0.
    if (current <= 0.0f) return;
    const float k = peak / current;
    for (float& s : buffer) s *= k;
}

Mono WithRoom(const Mono& dry, double wet, double roomSize, double tailSeconds) {
    Reverb room(roomSize, 0.45);
    OnePole warm(6000.0);  // a wooden room, not a tiled one
    Mono out(dry.size() + Samples(tailSeconds), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        // Past the end of `dry`, zeros keep the reverb running so it can ring out; whatever
        // remains after the tail is cut off.
        const float x = i < dry.size() ? dry[i] : 0.0f;
        // Only the reverb's input is darkened; the dry sound passes at full level and brightness.
        out[i] = x + static_cast<float>(wet) * room.Process(warm.LowPass(x));
    }
    return out;
}

}  // namespace star::synth
