// sound_clips_test.cpp — the sounds the build synthesises into <build>/assets/Sounds: each
// is a proper 16-bit PCM WAV of a sensible length, audible, unclipped and free of edge clicks;
// the music loops without a seam; and the clips differ the way their names say they should.
//
// The files are read directly (no engine involved), so a broken clip shows up here rather
// than as silence in a room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSounds =
    std::filesystem::path(STARISLE_BUILD_DIR) / "assets" / "Sounds";
constexpr int kRate = 44100;

// A decoded clip: one vector per channel, full scale at ±1.
struct Wav {
    std::vector<std::vector<double>> channels;

    size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    double seconds() const { return double(frames()) / kRate; }
    // The channels averaged, for measurements that do not care about stereo.
    std::vector<double> Mono() const {
        std::vector<double> out(frames(), 0.0);
        for (const auto& c : channels) {
            for (size_t i = 0; i < out.size(); ++i) out[i] += c[i] / double(channels.size());
        }
        return out;
    }
};

uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

// Reads a RIFF/WAVE file of 16-bit integer PCM at 44100 Hz, mono or stereo. Returns nothing
// and says why when the file is anything else.
std::optional<Wav> ReadWav(const std::filesystem::path& path, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "missing (is the starisle_sounds target built?)";
        return std::nullopt;
    }
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), {});
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        why = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    if (Le(b, 4, 4) + 8 != b.size()) {
        why = "RIFF size does not match the file size";
        return std::nullopt;
    }
    int channels = 0;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > b.size()) {
            why = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (!std::memcmp(b.data() + at, "fmt ", 4)) {
            if (size < 16) {
                why = "short fmt chunk";
                return std::nullopt;
            }
            channels = int(Le(b, body + 2, 2));
            const uint32_t rate = Le(b, body + 4, 4);
            const uint32_t byteRate = Le(b, body + 8, 4);
            const uint32_t blockAlign = Le(b, body + 12, 2);
            if (Le(b, body, 2) != 1 || Le(b, body + 14, 2) != 16 || rate != kRate ||
                (channels != 1 && channels != 2) || blockAlign != uint32_t(2 * channels) ||
                byteRate != rate * blockAlign) {
                why = "not 16-bit PCM at 44100 Hz, mono or stereo";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            if (!haveFormat || size % uint32_t(2 * channels) != 0) {
                why = "data chunk before fmt, or not whole frames";
                return std::nullopt;
            }
            Wav wav;
            wav.channels.assign(size_t(channels), std::vector<double>(size / 2 / size_t(channels)));
            for (size_t i = 0; i < size / 2; ++i) {
                const auto v = int16_t(Le(b, body + 2 * i, 2));
                wav.channels[i % size_t(channels)][i / size_t(channels)] = v / 32768.0;
            }
            return wav;
        }
        at = body + size + (size & 1);
    }
    why = "no data chunk";
    return std::nullopt;
}

double Rms(const std::vector<double>& x, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

double MaxAbs(const std::vector<double>& x, size_t from, size_t to) {
    double m = 0;
    for (size_t i = from; i < to; ++i) m = std::max(m, std::fabs(x[i]));
    return m;
}

// Energy-weighted frequency of a stretch of sound, in Hz: for a pure tone it is the tone's
// pitch; for noise or a rich tone it grows with the weight of the highs. Loud parts count most.
double Brightness(const std::vector<double>& x, double from = 0, double to = 1e9) {
    const auto a = size_t(from * kRate);
    const auto z = std::min(x.size(), size_t(to * kRate));
    double level = 0, change = 0;
    for (size_t i = a + 1; i < z; ++i) {
        level += x[i] * x[i];
        change += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    return level > 0 ? kRate / (2 * M_PI) * std::sqrt(change / level) : 0.0;
}

// Pitch of a stretch of one tone, by autocorrelation: the shortest lag (55 Hz .. 2.2 kHz) whose
// correlation comes within 90% of the best, so that twice the period is not taken for it.
double Pitch(const std::vector<double>& x, double from, double to) {
    const auto a = size_t(from * kRate);
    const auto z = std::min(x.size(), size_t(to * kRate));
    constexpr size_t kMinLag = kRate / 2200, kMaxLag = kRate / 55;
    std::vector<double> r(kMaxLag + 1, 0.0);
    for (size_t lag = kMinLag; lag <= kMaxLag && a + lag < z; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (size_t i = a; i + lag < z; ++i) {
            xy += x[i] * x[i + lag];
            xx += x[i] * x[i];
            yy += x[i + lag] * x[i + lag];
        }
        r[lag] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
    }
    const double best = *std::max_element(r.begin(), r.end());
    for (size_t lag = kMinLag; lag <= kMaxLag; ++lag) {
        // The first peak that is nearly as good as the best one.
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] &&
            (lag == kMaxLag || r[lag] >= r[lag + 1])) {
            return double(kRate) / double(lag);
        }
    }
    return 0.0;
}

double Percentile(std::vector<double> values, double p) {
    const auto k = size_t(p * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(k), values.end());
    return values[k];
}

struct ClipCase {
    const char* folder;
    const char* name;
    double minSeconds;
    double maxSeconds;
};

const ClipCase kEffects[] = {
    {"SE", "tap", 0.06, 0.12},    {"SE", "item_get", 0.6, 1.0}, {"SE", "answer", 0.6, 1.5},
    {"SE", "hazure", 0.4, 1.0},   {"SE", "animal", 0.3, 1.0},   {"SE", "mono_in", 0.2, 0.6},
    {"SE", "doorbell", 1.2, 2.5}, {"SE", "cutting", 0.25, 0.7}, {"SE", "pyoko", 0.2, 0.6},
    {"SE", "dig_in", 0.3, 0.8},   {"SE", "ice_ax", 0.2, 0.7},   {"SE", "special", 1.2, 2.5},
    {"SE", "stone", 0.6, 1.6},    {"SE", "stupid", 0.8, 1.6},
};
const ClipCase kMusic = {"BGM", "game", 30.0, 180.0};

std::vector<ClipCase> AllClips() {
    std::vector<ClipCase> all(std::begin(kEffects), std::end(kEffects));
    all.push_back(kMusic);
    return all;
}

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.folder << "/" << c.name;
}

std::filesystem::path PathOf(const ClipCase& c) {
    return kSounds / c.folder / (std::string(c.name) + ".wav");
}

std::string CaseName(const testing::TestParamInfo<ClipCase>& info) {
    return info.param.name;
}

Wav Load(const std::string& folder, const std::string& name) {
    std::string why;
    std::optional<Wav> wav = ReadWav(kSounds / folder / (name + ".wav"), why);
    EXPECT_TRUE(wav) << folder << "/" << name << ": " << why;
    return wav.value_or(Wav{});
}

// --- Every clip ---------------------------------------------------------------------------

class SoundClip : public testing::TestWithParam<ClipCase> {
  protected:
    void SetUp() override {
        std::string why;
        std::optional<Wav> loaded = ReadWav(PathOf(GetParam()), why);
        ASSERT_TRUE(loaded) << PathOf(GetParam()) << ": " << why;
        wav = std::move(*loaded);
    }
    Wav wav;
};

TEST_P(SoundClip, LastsAsLongAsItsPurposeNeeds) {
    EXPECT_GE(wav.seconds(), GetParam().minSeconds);
    EXPECT_LE(wav.seconds(), GetParam().maxSeconds);
}

TEST_P(SoundClip, IsAudibleAndNeverClips) {
    for (const auto& c : wav.channels) {
        EXPECT_GT(Rms(c, 0, c.size()), 0.02) << "too quiet to hear over the music";
        EXPECT_LE(MaxAbs(c, 0, c.size()), 0.95) << "no headroom left";
    }
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundClip, testing::ValuesIn(AllClips()), CaseName);

// --- Effects ------------------------------------------------------------------------------

class SoundEffect : public SoundClip {};

// An effect that starts or stops on a non-zero sample clicks, loudest on the tap heard on
// every button.
TEST_P(SoundEffect, StartsAndEndsInSilenceWithoutAClick) {
    for (const auto& c : wav.channels) {
        EXPECT_LE(std::fabs(c.front()), 0.002);
        EXPECT_LE(std::fabs(c.back()), 0.002);
        EXPECT_LE(MaxAbs(c, 0, kRate / 4000), 0.05) << "starts with a jump";
        EXPECT_LE(MaxAbs(c, c.size() - kRate / 1000, c.size()), 0.05) << "is cut off while ringing";
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundEffect, testing::ValuesIn(kEffects), CaseName);

// --- Music --------------------------------------------------------------------------------

class Music : public SoundClip {};

// The music loops forever: the step from its last sample back to its first, and the bend of
// the waveform across that point, must look like the tune running up to it — no larger than
// anything in its last 10 ms, nor than the 99.9th percentile of the whole piece. (A tune whose
// ringing tail is simply cut off jumps and kinks right there.)
TEST_P(Music, LoopsWithoutASeam) {
    for (const auto& x : wav.channels) {
        const size_t n = x.size();
        const size_t w = kRate / 100;
        ASSERT_GT(n, 4 * w);
        std::vector<double> step(n - 1), bend(n - 2);
        for (size_t i = 0; i + 1 < n; ++i) step[i] = std::fabs(x[i + 1] - x[i]);
        for (size_t i = 0; i + 2 < n; ++i) bend[i] = std::fabs(x[i + 2] - 2 * x[i + 1] + x[i]);
        const double lastStep = *std::max_element(step.end() - std::ptrdiff_t(w), step.end());
        const double lastBend = *std::max_element(bend.end() - std::ptrdiff_t(w), bend.end());
        const double typicalStep = Percentile(step, 0.999);
        const double typicalBend = Percentile(bend, 0.999);

        const double seamStep = std::fabs(x[0] - x[n - 1]);
        const double seamBends[] = {std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]),
                                    std::fabs(x[1] - 2 * x[0] + x[n - 1])};
        EXPECT_LE(seamStep, std::min(lastStep, typicalStep));
        for (double seamBend : seamBends) EXPECT_LE(seamBend, std::min(lastBend, typicalBend));
    }
}

// A loop that fades out and in again would "breathe" every time round.
TEST_P(Music, PlaysOnThroughTheLoopPoint) {
    const std::vector<double> x = wav.Mono();
    const double whole = Rms(x, 0, x.size());
    const size_t half = kRate / 2;
    EXPECT_GT(Rms(x, 0, half), 0.3 * whole);
    EXPECT_GT(Rms(x, x.size() - half, x.size()), 0.3 * whole);
}

INSTANTIATE_TEST_SUITE_P(Loop, Music, testing::Values(kMusic), CaseName);

// --- Character ----------------------------------------------------------------------------

// A copied or swapped file would pass every check above; these compare clips with each other.
TEST(SoundCharacter, EveryClipIsItsOwnSound) {
    const std::vector<ClipCase> all = AllClips();
    std::vector<std::vector<double>> sounds;
    for (const ClipCase& c : all) sounds.push_back(Load(c.folder, c.name).Mono());
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = a + 1; b < all.size(); ++b) {
            EXPECT_NE(sounds[a], sounds[b]) << all[a].name << " and " << all[b].name;
        }
    }
}

TEST(SoundCharacter, BrightSoundsAreBrighterThanDullOnes) {
    struct Pair {
        const char* bright;
        const char* dull;
    };
    const Pair pairs[] = {
        {"tap", "stone"}, {"ice_ax", "dig_in"}, {"item_get", "hazure"}, {"special", "stone"}};
    for (const Pair& p : pairs) {
        const double bright = Brightness(Load("SE", p.bright).Mono());
        const double dull = Brightness(Load("SE", p.dull).Mono());
        EXPECT_GT(bright, 1.5 * dull) << p.bright << " should be brighter than " << p.dull;
    }
}

// "pyoko" springs up; the buzzer of "hazure" and the trombone of "stupid" fall.
TEST(SoundCharacter, PitchMovesTheWayTheNameSays) {
    struct Motion {
        const char* name;
        double early[2];
        double late[2];
        bool rises;
    };
    const Motion motions[] = {
        {"pyoko", {0.03, 0.06}, {0.15, 0.25}, true},
        {"hazure", {0.03, 0.12}, {0.3, 0.45}, false},
        {"stupid", {0.03, 0.09}, {0.85, 1.0}, false},
    };
    for (const Motion& m : motions) {
        const std::vector<double> x = Load("SE", m.name).Mono();
        const double early = Pitch(x, m.early[0], m.early[1]);
        const double late = Pitch(x, m.late[0], m.late[1]);
        if (m.rises) {
            EXPECT_GT(late, 1.2 * early) << m.name << " should rise";
        } else {
            EXPECT_LT(late, early / 1.1) << m.name << " should fall";
        }
    }
}

}  // namespace
