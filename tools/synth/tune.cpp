// tune.cpp — "game", the island tune that loops under every room.
//
// 32 bars of 4/4 in F major at 105 BPM with a triplet swing, in four eight-bar phrases:
// A (the tune on marimba), A' (its answer, through the minor four), B (a whistle takes the
// bridge) and A again with the whistle doubling, ending on C7 so it falls back into bar 1.
// Under it a strummed ukulele, a plucked bass, a hand drum, a wood block and a shaker.
//
// The loop is seamless by construction: the piece is rendered with room for its own tail
// (ringing strings, reverb), and that tail is then added back onto the start, exactly as it
// would sound when the music comes round again.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "clips.h"
#include "dsp.h"
#include "instruments.h"
#include "sequencer.h"

namespace star::synth {

namespace {

// 105 BPM makes a beat 25200 samples and a swung (triplet) eighth 8400: every onset, and the
// loop point, sits on a whole sample.
constexpr size_t kSamplesPerBeat = 25200;
constexpr int kBars = 32;
constexpr double kTailSeconds = 6.0;

// Chord shapes on a re-entrant ukulele (strings G C E A, high G) and the bass's root note.
struct Chord {
    std::string_view name;
    std::array<int, 4> strings;  // MIDI notes, G string first
    int root;
};

constexpr Chord kChords[] = {
    {"F", {69, 60, 65, 69}, 41},    // 2010
    {"Am", {69, 60, 64, 69}, 45},   // 2000
    {"Bb", {70, 62, 65, 70}, 46},   // 3211
    {"Bbm", {70, 61, 65, 70}, 46},  // 3111
    {"Gm", {67, 62, 65, 70}, 43},   // 0231
    {"C", {67, 60, 64, 72}, 48},    // 0003
    {"C7", {67, 60, 64, 70}, 48},   // 0001
    {"Dm", {69, 62, 65, 69}, 50},   // 2210
};

// One chord per bar, or two (the second from beat 3).
constexpr std::string_view kChordChart =
    "F | Am | Bb | F | Gm | C7 | F | C7 | "     // A
    "F | Am | Bb | Bbm | F | Gm C7 | F | F | "  // A'
    "Dm | Dm | Bb | F | Gm | Bb | C | C7 | "    // B
    "F | Am | Bb | F | Gm | C7 | F | C7";       // A, back to the top

// The melody, eight swung eighths a bar ("-" holds, "." rests).
constexpr std::string_view kTuneA =
    "C5 - A4 C5 D5 - C5 - | E5 - - - C5 - A4 - | D5 - F5 - D5 C5 Bb4 - | A4 - - - . . C5 D5 | "
    "F5 - D5 - Bb4 - G4 A4 | Bb4 - G4 - E4 - G4 - | A4 - C5 - F4 - A4 - | G4 - - - E4 - G4 - ";
constexpr std::string_view kTuneAnswer =
    "C5 - A4 C5 D5 - C5 - | E5 - - - G5 - E5 - | F5 - D5 - Bb4 - D5 - | Db5 - - - C5 - Bb4 - | "
    "A4 - C5 - F5 - E5 - | D5 - Bb4 - G4 - E5 - | F5 - - - - - . . | . . A4 - C5 - D5 - ";
constexpr std::string_view kBridge =
    "F5 - - E5 D5 - A4 - | D5 - - - . . A4 C5 | D5 - - C5 Bb4 - F4 - | C5 - - - . . A4 C5 | "
    "D5 - - C5 Bb4 - D5 - | F5 - - - D5 - F5 - | G5 - - - E5 - C5 - | E5 - D5 - C5 - Bb4 - ";
// The last A climbs G-A-Bb into the C that starts the loop again.
constexpr std::string_view kTuneLastA =
    "C5 - A4 C5 D5 - C5 - | E5 - - - C5 - A4 - | D5 - F5 - D5 C5 Bb4 - | A4 - - - . . C5 D5 | "
    "F5 - D5 - Bb4 - G4 A4 | Bb4 - G4 - E4 - G4 - | A4 - C5 - F4 - A4 - | G4 - - - A4 - Bb4 - ";

const Chord& FindChord(std::string_view name) {
    for (const Chord& c : kChords) {
        if (c.name == name) return c;
    }
    throw std::invalid_argument("no ukulele shape for chord " + std::string(name));
}

// The chord sounding in each half bar (two per bar).
std::vector<const Chord*> HalfBarChords() {
    std::vector<const Chord*> halves;
    size_t start = 0;
    while (start < kChordChart.size()) {
        size_t end = kChordChart.find('|', start);
        if (end == std::string_view::npos) end = kChordChart.size();
        std::vector<const Chord*> bar;
        std::string_view text = kChordChart.substr(start, end - start);
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t next = std::min(text.find(' ', pos), text.size());
            if (next > pos) bar.push_back(&FindChord(text.substr(pos, next - pos)));
            pos = next + 1;
        }
        if (bar.empty() || bar.size() > 2) throw std::invalid_argument("bad chord bar");
        halves.push_back(bar.front());
        halves.push_back(bar.back());
        start = end + 1;
    }
    if (halves.size() != 2 * kBars) throw std::invalid_argument("chord chart needs 32 bars");
    return halves;
}

// The stereo mix and the reverb send every part plays into.
class Mix {
  public:
    explicit Mix(size_t length) : left_(length, 0.0f), right_(length, 0.0f), send_(length, 0.0f) {}

    // `pan` -1 (left) .. 1 (right), equal power; `send` is the share going to the reverb.
    void Add(const Mono& sound, size_t at, float gain, float pan, float send) {
        const double angle = (pan + 1.0) * kPi / 4.0;
        MixInto(left_, sound, at, gain * static_cast<float>(std::cos(angle)));
        MixInto(right_, sound, at, gain * static_cast<float>(std::sin(angle)));
        MixInto(send_, sound, at, gain * send);
    }

    // Adds the reverb and folds everything past `loopLength` back onto the start.
    PcmClip Loop(size_t loopLength, float peak) {
        const size_t length = std::max({left_.size(), right_.size(), send_.size()});
        left_.resize(length, 0.0f);
        right_.resize(length, 0.0f);
        send_.resize(length, 0.0f);
        Reverb roomL(0.6, 0.4, 0);
        Reverb roomR(0.6, 0.4, 23);
        OnePole warm(5000.0);
        // Plucked strings and noise leave a trace of DC; a 20 Hz high pass keeps it out.
        OnePole centreL(20.0);
        OnePole centreR(20.0);
        for (size_t i = 0; i < length; ++i) {
            const float x = warm.LowPass(send_[i]);
            left_[i] = centreL.HighPass(left_[i] + 0.3f * roomL.Process(x));
            right_[i] = centreR.HighPass(right_[i] + 0.3f * roomR.Process(x));
        }
        for (size_t i = loopLength; i < length; ++i) {
            left_[i % loopLength] += left_[i];
            right_[i % loopLength] += right_[i];
        }
        left_.resize(loopLength);
        right_.resize(loopLength);

        const float k = peak / std::max({Peak(left_), Peak(right_), 1e-6f});
        PcmClip clip{2, {}};
        clip.samples.reserve(2 * loopLength);
        for (size_t i = 0; i < loopLength; ++i) {
            clip.samples.push_back(left_[i] * k);
            clip.samples.push_back(right_[i] * k);
        }
        return clip;
    }

  private:
    Mono left_, right_, send_;
};

void PlayMelody(Mix& mix, const Grid& grid) {
    auto mallet = [&](std::string_view bars, int firstBar, float gain) {
        for (const Note& n : ParseBars(bars, 4.0 * firstBar)) {
            const double hz = MidiToHz(n.midi);
            mix.Add(Mallet(hz, grid.SecondsFor(n.beats) + 0.6), grid.SampleAt(n.beat), gain, 0.2f,
                    0.25f);
        }
    };
    auto whistle = [&](std::string_view bars, int firstBar, float gain) {
        for (const Note& n : ParseBars(bars, 4.0 * firstBar)) {
            // Slightly detached, as if breathed between notes.
            const double gate = grid.SecondsFor(n.beats) - 0.03;
            mix.Add(Whistle(MidiToHz(n.midi), gate), grid.SampleAt(n.beat), gain, -0.1f, 0.3f);
        }
    };
    mallet(kTuneA, 0, 0.42f);
    mallet(kTuneAnswer, 8, 0.42f);
    whistle(kBridge, 16, 0.28f);
    mallet(kTuneLastA, 24, 0.38f);
    whistle(kTuneLastA, 24, 0.14f);
}

// Island strum on swung eighths: down, down-up, up, down-up. Up-strums catch only the top
// three strings and come softer.
void PlayUkulele(Mix& mix, const Grid& grid, const std::vector<const Chord*>& halves) {
    struct Stroke {
        int eighth;
        bool down;
        float velocity;
    };
    constexpr Stroke kPattern[] = {
        {0, true, 1.0f},  {2, true, 0.75f}, {3, false, 0.55f},
        {5, false, 0.6f}, {6, true, 0.8f},  {7, false, 0.5f},
    };
    constexpr size_t kStrokes = std::size(kPattern);
    Noise feel(7);
    uint32_t seed = 1000;
    for (int bar = 0; bar < kBars; ++bar) {
        for (size_t s = 0; s < kStrokes; ++s) {
            const Stroke& stroke = kPattern[s];
            const double beat = 4.0 * bar + SwungEighth(stroke.eighth);
            const double nextBeat = s + 1 < kStrokes
                                        ? 4.0 * bar + SwungEighth(kPattern[s + 1].eighth)
                                        : 4.0 * (bar + 1);
            const Chord& chord = *halves[static_cast<size_t>(2 * bar + (beat - 4.0 * bar >= 2.0))];
            const float velocity =
                stroke.velocity * static_cast<float>(0.92 + 0.16 * feel.Uniform());
            const double gate = grid.SecondsFor(nextBeat - beat);
            const int first = stroke.down ? 0 : 3;
            const int last = stroke.down ? 3 : 1;
            const int step = stroke.down ? 1 : -1;
            const double spread = stroke.down ? 0.009 : 0.006;  // seconds between strings
            for (int string = first, k = 0;; string += step, ++k) {
                const size_t at = grid.SampleAt(beat) + Samples(spread * k);
                const double hz = MidiToHz(chord.strings[static_cast<size_t>(string)]);
                mix.Add(Uke(hz, gate - spread * k, velocity, seed++), at, 0.5f, -0.35f, 0.18f);
                if (string == last) break;
            }
        }
    }
}

// Root on one, fifth on three (or the new root when the chord changes), and a little octave
// pick-up on the swung "and" of four.
void PlayBass(Mix& mix, const Grid& grid, const std::vector<const Chord*>& halves) {
    auto pluck = [&](int midi, double beat, double beats, float velocity) {
        mix.Add(Bass(MidiToHz(midi), grid.SecondsFor(beats), velocity), grid.SampleAt(beat), 0.4f,
                0.0f, 0.0f);
    };
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& first = *halves[static_cast<size_t>(2 * bar)];
        const Chord& second = *halves[static_cast<size_t>(2 * bar + 1)];
        const double b = 4.0 * bar;
        pluck(first.root, b, 1.3, 1.0f);
        if (&first == &second) {
            const int fifth = first.root + 7 <= 48 ? first.root + 7 : first.root - 5;
            pluck(fifth, b + 2.0, 0.9, 0.85f);
        } else {
            pluck(second.root, b + 2.0, 0.9, 0.9f);
        }
        pluck(second.root + 12, b + SwungEighth(7), 0.3, 0.55f);
    }
}

Mono Shaker(uint32_t seed) {
    Noise noise(seed);
    Svf tone(7000.0, 0.8);
    Mono out(Samples(0.08), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // A shaker swishes in rather than clicks.
        out[i] = tone.Process(noise.White()).high *
                 static_cast<float>(Rise(t, 0.006) * Decay(t - 0.006, 0.02));
    }
    FadeEdges(out, 0.0, 0.005);
    return out;
}

Mono WoodBlock() {
    Mono out = Struck(1750.0, {{1.0, 1.0, 0.025}, {2.6, 0.35, 0.01}}, 0.1, 0.0005);
    MixInto(out, NoiseHit(3000.0, 1.0, 0.003, 0.02, 9), 0, 0.3f);
    return out;
}

// Hand drum on one and three, wood block on two and four, shaker on every eighth with the
// weight on the off-beats; every eight-bar phrase ends with a wood-block triplet leading on.
void PlayPercussion(Mix& mix, const Grid& grid) {
    const Mono drum = Thump(95.0, 60.0, 0.05, 0.12, 0.4);
    const Mono block = WoodBlock();
    uint32_t seed = 5000;
    for (int bar = 0; bar < kBars; ++bar) {
        const double b = 4.0 * bar;
        for (double beat : {0.0, 2.0}) mix.Add(drum, grid.SampleAt(b + beat), 0.4f, 0.0f, 0.0f);
        for (double beat : {1.0, 3.0}) mix.Add(block, grid.SampleAt(b + beat), 0.12f, -0.2f, 0.2f);
        if (bar % 8 == 7) {
            for (double beat : {3.333333333333333, 3.666666666666667}) {
                mix.Add(block, grid.SampleAt(b + beat), 0.09f, 0.2f, 0.2f);
            }
        }
        for (int e = 0; e < 8; ++e) {
            const float accent = e % 2 ? 1.0f : 0.6f;
            mix.Add(Shaker(seed++), grid.SampleAt(b + SwungEighth(e)), 0.1f * accent, 0.45f, 0.1f);
        }
    }
}

PcmClip RenderTune() {
    const Grid grid(kSamplesPerBeat);
    const size_t loopLength = grid.SampleAt(4.0 * kBars);
    const std::vector<const Chord*> halves = HalfBarChords();
    Mix mix(loopLength + Samples(kTailSeconds));
    PlayMelody(mix, grid);
    PlayUkulele(mix, grid, halves);
    PlayBass(mix, grid, halves);
    PlayPercussion(mix, grid);
    return mix.Loop(loopLength, 0.85f);
}

}  // namespace

Clip IslandTune() {
    return {"BGM", "game", RenderTune};
}

}  // namespace star::synth
