/*
 * Makes no sound: it records each play, stop and volume call, and judges whether an effect is
 * still sounding by comparing engine time with an end time stored per clip. PlayEffect works out
 * that end time from the clip's WAV length, the stop calls erase it, and IsEffectPlaying only
 * reads it. WavSeconds finds the length by walking the file's RIFF chunks.
 */
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/paths.h"

namespace star {
namespace {

// Reads four bytes lowest first, as RIFF stores them, on a host of either byte order. Going
// through unsigned char keeps bytes from 0x80 up from sign-extending over the higher ones.
uint32_t U32(const char* p) {
    return static_cast<uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// No device: remembers what would have played, and for how long.
class HeadlessAudio final : public AudioBackend {
  public:
    explicit HeadlessAudio(const Engine& engine) : engine_(engine) {}

    void PlayMusic(std::string_view resource, float volume) override {
        Record({AudioEvent::Kind::PlayMusic, std::string(resource), volume});
    }
    void StopMusic(float fadeSeconds) override {
        // The fade time travels in the event's volume field.
        Record({AudioEvent::Kind::StopMusic, {}, fadeSeconds});
    }
    void PlayEffect(std::string_view resource, float volume) override {
        Record({AudioEvent::Kind::PlayEffect, std::string(resource), volume});
        // Playing a clip again overwrites its end time, so it counts from the restart. A length of
        // 0 ends at once, since the test is a strict less-than.
        playingUntil_[std::string(resource)] = engine_.time() + Length(resource);
    }
    void StopEffect(std::string_view resource, float fadeSeconds) override {
        AudioBackend::StopEffect(resource, fadeSeconds);
        playingUntil_.erase(std::string(resource));
    }
    void StopEffects() override {
        Record({AudioEvent::Kind::StopEffects, {}, 0});
        playingUntil_.clear();
    }
    bool IsEffectPlaying(std::string_view resource) const override {
        auto it = playingUntil_.find(std::string(resource));
        return it != playingUntil_.end() && engine_.time() < it->second;
    }
    void SetMasterVolume(float volume) override {
        master_ = volume;
        Record({AudioEvent::Kind::Volume, {}, volume});
    }
    float masterVolume() const override { return master_; }

  private:
    double Length(std::string_view resource) {
        auto it = lengths_.find(std::string(resource));
        if (it != lengths_.end()) return it->second;
        auto file = engine_.assets().Resolve(std::string(resource) + ".wav");
        const double seconds = file ? WavSeconds(*file) : 0;
        // A missing or unreadable file is remembered as 0 too, so each clip is looked up once.
        lengths_[std::string(resource)] = seconds;
        return seconds;
    }

    const Engine& engine_;
    float master_ = 1;
    std::map<std::string, double> playingUntil_;
    std::map<std::string, double> lengths_;
};

}  // namespace

double WavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[12];
    if (!in.read(header, 12) || std::memcmp(header, "RIFF", 4) ||
        std::memcmp(header + 8, "WAVE", 4))
        return 0;
    uint32_t byteRate = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        const uint32_t size = U32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return 0;
            byteRate = U32(fmt + 8);
            // 16 bytes are already read, and chunks are padded to an even size: a size of 18 skips
            // 2 more.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            // With 176400 data bytes at 88200 bytes per second this gives 2 seconds; data ahead of
            // the format chunk gives 0.
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

std::unique_ptr<AudioBackend> MakeHeadlessAudio(const Engine& engine) {
    return std::make_unique<HeadlessAudio>(engine);
}

}  // namespace star
