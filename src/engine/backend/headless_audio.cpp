#include "engine/audio.h"

namespace star {
namespace {

// No device: remembers what would have played.
class HeadlessAudio final : public AudioBackend {
public:
    void PlayMusic(std::string_view resource, float volume) override {
        Record({AudioEvent::Kind::PlayMusic, std::string(resource), volume});
    }
    void StopMusic(float fadeSeconds) override {
        Record({AudioEvent::Kind::StopMusic, {}, fadeSeconds});
    }
    void PlayEffect(std::string_view resource, float volume) override {
        Record({AudioEvent::Kind::PlayEffect, std::string(resource), volume});
    }
    void StopEffects() override { Record({AudioEvent::Kind::StopEffects, {}, 0}); }
    void SetMasterVolume(float volume) override {
        master_ = volume;
        Record({AudioEvent::Kind::Volume, {}, volume});
    }
    float masterVolume() const override { return master_; }

private:
    float master_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeHeadlessAudio() { return std::make_unique<HeadlessAudio>(); }

}  // namespace star
