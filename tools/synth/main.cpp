// main.cpp — starisle_synth: renders every sound the game names into an assets folder.
//
//   starisle_synth <assets dir>   writes <assets dir>/Sounds/BGM/*.wav and Sounds/SE/*.wav
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "clips.h"

namespace {

using star::synth::Clip;
using star::synth::PcmClip;

struct Level {
    float peak = 0;
    double rms = 0;
};

// Takes all samples together, so a stereo clip's interleaved channels share one peak and one rms.
// Squares are summed in double because the tune runs to millions of samples, where a float total
// would lose precision.
Level Measure(const PcmClip& clip) {
    Level level;
    double sum = 0;
    for (float s : clip.samples) {
        level.peak = std::max(level.peak, std::fabs(s));
        sum += double(s) * s;
    }
    // An empty clip keeps its zeros; dividing by its size would give NaN.
    if (!clip.samples.empty()) level.rms = std::sqrt(sum / double(clip.samples.size()));
    return level;
}

}  // namespace

// Exits 2 on wrong usage, 1 at the first clip that fails, leaving earlier files on disk, and 0
// once all are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path sounds = std::filesystem::path(argv[1]) / "Sounds";
    try {
        std::vector<Clip> clips = star::synth::EffectClips();
        clips.push_back(star::synth::IslandTune());
        for (const Clip& clip : clips) {
            const std::filesystem::path dir = sounds / clip.folder;
            // Accepts a folder that already exists; a failure throws and ends in the catch below.
            std::filesystem::create_directories(dir);
            // Lives for one pass, so these samples are freed before the next clip is rendered.
            const PcmClip pcm = clip.render();
            std::string error;
            if (!star::synth::WriteWav(dir / (clip.name + ".wav"), pcm, error)) {
                std::fprintf(stderr, "starisle_synth: %s\n", error.c_str());
                return 1;
            }
            const Level level = Measure(pcm);
            std::printf("%s/%-9s %6.2f s  peak %.2f  rms %.3f\n", clip.folder.c_str(),
                        clip.name.c_str(), double(pcm.frames()) / 44100.0, double(level.peak),
                        level.rms);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "starisle_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
