// effects.cpp — the recipes of the sound effects (Sounds/SE). Each recipe is a few layers of
// the instruments and DSP pieces; the table at the bottom sets each effect's loudness and how
// gently it ends. Every effect starts and ends in silence so it never clicks.
#include <cmath>
#include <cstdint>

#include "clips.h"
#include "dsp.h"
#include "instruments.h"

namespace star::synth {

namespace {

// tap — a soft wooden pop under the finger: a short sine "bloop" dropping a few semitones,
// a faint overtone for the wood and a breath of click for the touch. 90 ms.
Mono Tap() {
    Mono out(Samples(0.09), 0.0f);
    Oscillator body(Wave::Sine);
    Oscillator wood(Wave::Sine);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double f = Glide(980.0, 640.0, t, 0.025);
        out[i] = static_cast<float>(body.Next(f) * Decay(t, 0.018) * Rise(t, 0.001) +
                                    0.2 * wood.Next(f * 2.7) * Decay(t, 0.006));
    }
    MixInto(out, NoiseHit(3200.0, 1.5, 0.0025, 0.02, 1), 0, 0.35f);
    return out;
}

// item_get — "you got it!": a quick rising C-major arpeggio on bells (C6 E6 G6 C7, 65 ms
// apart), the top note ringing longest, and two tiny sparkles above it.
Mono ItemGet() {
    Mono out;
    const int arpeggio[] = {84, 88, 91, 96};
    const double step = 0.065;
    for (int k = 0; k < 4; ++k) {
        const bool top = k == 3;
        MixInto(out, Bell(MidiToHz(arpeggio[k]), 0.8 - k * step, top ? 0.55 : 0.35),
                Samples(k * step), top ? 1.0f : 0.75f);
    }
    MixInto(out, Bell(MidiToHz(100), 0.3, 0.25), Samples(0.30), 0.22f);   // E7
    MixInto(out, Bell(MidiToHz(103), 0.25, 0.25), Samples(0.36), 0.18f);  // G7
    return WithRoom(out, 0.25, 0.5, 0.12);
}

// answer — the happy "that's right!": mallet notes climbing G5 C6 E6 and landing on a held G6,
// doubled by a bell, with a soft C-major chord under the landing. About a second.
Mono Answer() {
    struct Step {
        double at;
        int midi;
        double seconds;
    };
    const Step steps[] = {{0.00, 79, 0.3}, {0.09, 84, 0.3}, {0.18, 88, 0.3}, {0.30, 91, 0.8}};
    Mono out;
    for (const Step& s : steps) MixInto(out, Mallet(MidiToHz(s.midi), s.seconds), Samples(s.at));
    MixInto(out, Bell(MidiToHz(91), 0.8, 0.6), Samples(0.30), 0.45f);
    for (int midi : {72, 76}) MixInto(out, Mallet(MidiToHz(midi), 0.8, 0.6f), Samples(0.30), 0.35f);
    return WithRoom(out, 0.2, 0.5, 0.1);
}

// hazure — a friendly "nope": two buzzy low notes falling a third (F#3, then D3 sagging as it
// fades). Detuned saw and square behind a closing low pass: it buzzes without scolding.
Mono Buzz(double hz0, double hz1, double gate) {
    const Adsr env{0.006, 0.15, 0.8, 0.05};
    Oscillator saw(Wave::Saw);
    Oscillator square(Wave::Pulse, 0.5);
    Oscillator detuned(Wave::Saw, 0.5, 0.3);
    Svf tone;
    Mono out(Samples(env.Length(gate)), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double f = Glide(hz0, hz1, t, gate);
        const float x =
            0.45f * saw.Next(f) + 0.35f * square.Next(f) + 0.3f * detuned.Next(f * 1.012);
        tone.Set(Glide(1400.0, 650.0, t, gate), 1.0);
        out[i] = tone.Process(x).low * static_cast<float>(env.At(t, gate));
    }
    return out;
}

Mono Hazure() {
    Mono out = Buzz(185.0, 180.0, 0.16);
    MixInto(out, Buzz(147.0, 128.0, 0.38), Samples(0.22));
    return out;
}

// animal — a cute critter's happy "kyu-kyuu": two squeaky syllables, the second longer, each
// rising then falling, with a quick flutter. A pulse voice through a formant that follows the
// pitch makes it sound like a little throat rather than a whistle.
Mono Syllable(double seconds, double fStart, double fPeak, double fEnd) {
    const Adsr env{0.015, 0.1, 0.85, 0.05};
    const double gate = seconds - env.release;
    Oscillator voice(Wave::Pulse, 0.3);
    Oscillator pure(Wave::Sine);
    Svf formant;
    OnePole soft(5000.0);
    Mono out(Samples(seconds), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double x = t / seconds;
        double f = x < 0.4 ? Glide(fStart, fPeak, x, 0.4) : Glide(fPeak, fEnd, x - 0.4, 0.6);
        f *= 1.0 + 0.025 * std::sin(2.0 * kPi * 11.0 * t);
        formant.Set(f * 2.2, 3.0);
        const float tone =
            0.55f * pure.Next(f) + 0.45f * formant.Process(voice.Next(f)).band / 3.0f;
        out[i] = soft.LowPass(tone) * static_cast<float>(env.At(t, gate));
    }
    return out;
}

Mono Animal() {
    Mono out = Syllable(0.13, 900.0, 1350.0, 1250.0);
    MixInto(out, Syllable(0.32, 1000.0, 1500.0, 950.0), Samples(0.18));
    return WithRoom(out, 0.15, 0.4, 0.1);
}

// mono_in — an item set into its place: a soft wooden thunk (a low drop with a knock of low
// noise) and, 70 ms later, the small click of it seating.
Mono MonoIn() {
    Mono out = Thump(170.0, 75.0, 0.05, 0.06, 0.3);
    MixInto(out, NoiseHit(600.0, 0.8, 0.025, 0.12, 21), 0, 0.5f);
    Mono tick = Struck(2600.0, {{1.0, 1.0, 0.012}, {1.58, 0.5, 0.008}}, 0.06, 0.0005);
    MixInto(tick, NoiseHit(5000.0, 1.5, 0.003, 0.02, 22), 0, 0.4f);
    MixInto(out, tick, Samples(0.07), 0.35f);
    return WithRoom(out, 0.12, 0.3, 0.1);
}

// doorbell — the two-tone "ding-dong": E5 then C5 half a second apart, long-ringing chimes
// with a faint hum an octave below, ringing out into a small room.
Mono Chime(double hz, double seconds) {
    return Struck(hz,
                  {{0.5, 0.15, 1.2},
                   {1.0, 1.0, 0.7},
                   {2.0, 0.4, 0.4},
                   {3.01, 0.18, 0.25},
                   {4.17, 0.1, 0.14},
                   {5.43, 0.05, 0.08}},
                  seconds, 0.001);
}

Mono Doorbell() {
    Mono out = Chime(MidiToHz(76), 2.1);
    MixInto(out, Chime(MidiToHz(72), 1.6), Samples(0.5));
    return WithRoom(out, 0.18, 0.6, 0.1);
}

// cutting — scissors, snip-snip: the blades sliding (band-passed noise rising in pitch as they
// close) ending in a bright metallic click; two snips 0.18 s apart.
Mono Snip(uint32_t seed) {
    const double slide = 0.055;
    Noise noise(seed);
    Svf band;
    Mono out(Samples(slide), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        band.Set(Glide(2200.0, 7000.0, t, slide), 4.0);
        out[i] = band.Process(noise.White()).band / 4.0f * static_cast<float>(0.7 * Rise(t, slide));
    }
    FadeEdges(out, 0.0, 0.002);  // the blades meet: the click below takes over
    Mono click =
        Struck(4200.0, {{1.0, 1.0, 0.01}, {1.47, 0.6, 0.007}, {2.3, 0.4, 0.004}}, 0.06, 0.0003);
    MixInto(click, NoiseHit(8000.0, 1.0, 0.002, 0.02, seed + 100), 0, 0.8f);
    MixInto(out, click, Samples(slide), 0.9f);
    return out;
}

Mono Cutting() {
    Mono out = Snip(31);
    MixInto(out, Snip(32), Samples(0.18));
    return WithRoom(out, 0.1, 0.3, 0.08);
}

// pyoko — something springing up, "boing!": a round sine-and-triangle voice swept up two
// octaves in a tenth of a second, wobbling like a spring as it settles, with a pop at the start.
Mono Pyoko() {
    Oscillator round(Wave::Sine);
    Oscillator edge(Wave::Triangle);
    Mono out(Samples(0.38), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double wobble = 1.0 + 0.07 * std::sin(2.0 * kPi * 17.0 * t) * Rise(t - 0.06, 0.03) *
                                        Decay(t - 0.08, 0.1);
        const double f = Glide(180.0, 760.0, t, 0.1) * wobble;
        const double amp = Rise(t, 0.003) * (t < 0.09 ? 1.0 : Decay(t - 0.09, 0.1));
        out[i] = static_cast<float>(amp) * (0.7f * round.Next(f) + 0.3f * edge.Next(f));
    }
    MixInto(out, NoiseHit(1500.0, 1.0, 0.003, 0.02, 41), 0, 0.3f);
    return out;
}

// dig_in — a shovel biting into sand: the dull thud of the blade, a grainy crunch (sparse
// random grains of band-passed noise, thinning out) over the soft hiss of sliding sand.
Mono DigIn() {
    Noise trigger(51);
    Noise grit(52);
    Noise sand(53);
    Svf crunchTone(1300.0, 0.8);
    Svf damp(2800.0, 0.6);  // wet sand swallows the highs
    Svf hissTone(1800.0, 0.6);
    OnePole grainEdge(2000.0);  // grains swell in over a fraction of a millisecond
    const double grainFall = std::exp(-1.0 / (0.0015 * kSampleRate));
    double grain = 0.0;
    Mono out(Samples(0.5), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double grainsPerSecond = 900.0 * Decay(t - 0.02, 0.12);
        if (trigger.Uniform() < grainsPerSecond / kSampleRate) {
            grain = 0.5 + 0.5 * trigger.Uniform();
        }
        grain *= grainFall;
        const double crunch = crunchTone.Process(grit.White()).band / 0.8 *
                              grainEdge.LowPass(static_cast<float>(grain));
        const double hiss =
            hissTone.Process(sand.White()).low * 0.25 * Rise(t, 0.01) * Decay(t - 0.03, 0.12);
        out[i] = damp.Process(static_cast<float>(crunch * Rise(t, 0.004) + hiss)).low;
    }
    MixInto(out, Thump(120.0, 70.0, 0.04, 0.04, 0.15), 0, 0.6f);
    return out;
}

// ice_ax — a pick chipping ice: a hard crack (very short, very bright noise), a glassy ping of
// inharmonic partials, and the smaller chip of a splinter just after.
Mono IceAx() {
    Mono out = NoiseHit(7000.0, 0.7, 0.006, 0.05, 61);
    MixInto(out,
            Struck(3100.0,
                   {{1.0, 1.0, 0.12}, {1.583, 0.7, 0.08}, {2.396, 0.5, 0.05}, {3.41, 0.3, 0.03}},
                   0.4, 0.0005),
            0, 0.45f);
    Mono chip = NoiseHit(8000.0, 1.2, 0.004, 0.03, 62);
    MixInto(chip, Struck(3900.0, {{1.0, 1.0, 0.03}, {1.7, 0.5, 0.02}}, 0.1, 0.0003), 0, 0.3f);
    MixInto(out, chip, Samples(0.055), 0.45f);
    return WithRoom(out, 0.15, 0.4, 0.08);
}

// special — magic: little bells running up a C-major pentatonic scale over two octaves, a
// sweeping sine that trembles like light on water, and a soft major chord blooming at the top,
// all in a generous room.
Mono Special() {
    Mono out;
    const int pentatonic[] = {0, 2, 4, 7, 9};
    Noise jitter(71);
    for (int k = 0; k <= 10; ++k) {
        const int midi = 84 + 12 * (k / 5) + pentatonic[k % 5];
        const double at = 0.06 * k + 0.01 * jitter.Uniform();
        MixInto(out, Bell(MidiToHz(midi), 0.5, 0.3), Samples(at), 0.35f + 0.2f * k / 10.0f);
    }
    Oscillator sweep(Wave::Sine);
    Mono shimmer(Samples(1.4), 0.0f);
    for (size_t i = 0; i < shimmer.size(); ++i) {
        const double t = Seconds(i);
        const double tremolo = 0.6 + 0.4 * std::sin(2.0 * kPi * 13.0 * t);
        const double amp = Rise(t, 0.5) * (1.0 - Rise(t - 0.7, 0.6));
        shimmer[i] = sweep.Next(Glide(700.0, 2800.0, t, 0.8)) * static_cast<float>(tremolo * amp);
    }
    MixInto(out, shimmer, 0, 0.18f);
    const int bloom[] = {96, 100, 103};
    for (int k = 0; k < 3; ++k) {
        MixInto(out, Bell(MidiToHz(bloom[k]), 1.1, 0.9), Samples(0.68 + 0.015 * k), 0.3f);
    }
    return WithRoom(out, 0.35, 0.75, 0.3);
}

// stone — a heavy stone door grinding over rock and settling: low rough noise swelling and
// scraping unevenly for half a second, then a deep thud as it comes to rest.
Mono Stone() {
    Noise grit(81);
    Noise wobble(82);
    Svf body(260.0, 1.3);
    Svf dust(900.0, 0.6);
    OnePole unevenness(25.0);
    Mono out(Samples(0.75), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double env = Rise(t, 0.15) * (1.0 - Rise(t - 0.55, 0.2));
        const double rough =
            std::min(1.5, 0.4 + 8.0 * std::fabs(unevenness.LowPass(wobble.White())));
        const float n = grit.White();
        const double scrape = body.Process(n).band / 1.3 * 0.8 + dust.Process(n).low * 0.3;
        out[i] = static_cast<float>(scrape * rough * env);
    }
    Mono thud = Thump(75.0, 45.0, 0.08, 0.18, 0.45);
    MixInto(thud, NoiseHit(180.0, 0.7, 0.05, 0.2, 83), 0, 0.6f);
    MixInto(out, thud, Samples(0.68), 1.6f);
    return WithRoom(out, 0.15, 0.5, 0.15);
}

// stupid — the comic "boing… wah-waaah": a slack spring boing that sags, then two muted
// trombone "wahs" falling a semitone, the last one drooping with a wide wobble. A harmless
// raspberry for a silly ending.
Mono Wah(double hz0, double hz1, double gate) {
    const Adsr env{0.02, 0.2, 0.8, 0.08};
    Oscillator saw(Wave::Saw);
    Oscillator reed(Wave::Pulse, 0.4);
    Svf mouth;
    Mono out(Samples(env.Length(gate)), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double vibrato = 1.0 + 0.02 * Rise(t - 0.15, 0.1) * std::sin(2.0 * kPi * 6.0 * t);
        const double f = Glide(hz0, hz1, t, gate) * vibrato;
        // The mute opens and closes once per note: "wah".
        const double open = std::pow(std::sin(kPi * std::min(t / gate, 1.0)), 0.7);
        mouth.Set(450.0 + 1000.0 * open, 2.5);
        const float x = 0.6f * saw.Next(f) + 0.4f * reed.Next(f);
        out[i] = mouth.Process(x).band / 2.5f * static_cast<float>(2.0 * env.At(t, gate));
    }
    return out;
}

Mono Stupid() {
    Oscillator round(Wave::Sine);
    Oscillator edge(Wave::Triangle);
    Mono out(Samples(0.3), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double f = Glide(420.0, 300.0, t, 0.25) *
                         (1.0 + 0.12 * std::sin(2.0 * kPi * 14.0 * t) * Decay(t, 0.15));
        const double amp = Rise(t, 0.003) * Decay(t, 0.12);
        out[i] = static_cast<float>(amp) * (0.7f * round.Next(f) + 0.3f * edge.Next(f));
    }
    FadeEdges(out, 0.0, 0.04);  // the boing dies away under the first wah
    MixInto(out, Wah(MidiToHz(58), MidiToHz(57.9), 0.22), Samples(0.3), 0.9f);
    MixInto(out, Wah(MidiToHz(57), MidiToHz(53), 0.55), Samples(0.58), 1.0f);
    return WithRoom(out, 0.12, 0.4, 0.1);
}

// How each effect sits in the game: `peak` sets its loudness against the others (a tap is
// heard hundreds of times, so it is the quietest), `fadeOut` how gently its ringing is cut.
struct EffectRecipe {
    const char* name;
    float peak;
    double fadeOut;
    Mono (*render)();
};

constexpr EffectRecipe kEffects[] = {
    {"tap", 0.50f, 0.010, Tap},            // every button, menu entry and puzzle panel
    {"item_get", 0.70f, 0.120, ItemGet},   // an item goes into the bag
    {"answer", 0.75f, 0.120, Answer},      // a puzzle solved
    {"hazure", 0.50f, 0.030, Hazure},      // a wrong answer; heard often, kept mild
    {"animal", 0.65f, 0.040, Animal},      // an animal is given what it wanted
    {"mono_in", 0.75f, 0.040, MonoIn},     // an item placed into an object
    {"doorbell", 0.70f, 0.350, Doorbell},  // something lights up or opens for an item
    {"cutting", 0.80f, 0.030, Cutting},    // the sharp stone cuts the fence, the ivy
    {"pyoko", 0.55f, 0.030, Pyoko},        // a sheep or the squirrel pops up
    {"dig_in", 0.75f, 0.060, DigIn},       // the shovel at the signboard
    {"ice_ax", 0.70f, 0.060, IceAx},       // the mole breaking the rock
    {"special", 0.70f, 0.300, Special},    // the third star ball
    {"stone", 0.85f, 0.080, Stone},        // the ruins' door completed
    {"stupid", 0.70f, 0.080, Stupid},      // the game-over gag
};

PcmClip Render(const EffectRecipe& recipe) {
    Mono sound = recipe.render();
    FadeEdges(sound, 0.001, recipe.fadeOut);
    ScaleToPeak(sound, recipe.peak);
    return {1, std::move(sound)};
}

}  // namespace

std::vector<Clip> EffectClips() {
    std::vector<Clip> clips;
    for (const EffectRecipe& recipe : kEffects) {
        clips.push_back({"SE", recipe.name, [&recipe] { return Render(recipe); }});
    }
    return clips;
}

}  // namespace star::synth
