// wav.h — writing clips as 16-bit PCM WAV files, the format the game's audio loads.
//
// Index
//   PcmClip   interleaved float samples with a channel count, at kSampleRate
//   WriteWav  writes one clip; reports failure instead of leaving a half-written file
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace star::synth {

// Samples interleaved by channel (L R L R … for stereo), full scale at ±1.
struct PcmClip {
    int channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// Writes `clip` to `path` as RIFF/WAVE, 16-bit PCM. Samples beyond ±1 are clamped. On
// failure returns false, fills `error` and removes the partial file.
bool WriteWav(const std::filesystem::path& path, const PcmClip& clip, std::string& error);

}  // namespace star::synth
