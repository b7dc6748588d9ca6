// audio.h — the audio device as the engine sees it.
//
// Index
//   AudioEvent     one play or stop, as recorded
//   AudioBackend   music on one looping channel, overlapping effects, a global volume
//   HeadlessAudio  records every call (tests assert "played tap"); makes no sound
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace star {

// A recorded audio call. `name` is the clip's resource path ("Sounds/SE/tap").
struct AudioEvent {
    enum class Kind { PlayMusic, StopMusic, PlayEffect, StopEffect, StopEffects, Volume } kind;
    std::string name;
    float volume = 1;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Loops a clip on the music channel, replacing what played there.
    virtual void PlayMusic(std::string_view resource, float volume) = 0;
    virtual void StopMusic(float fadeSeconds) = 0;
    // Plays an effect on a free mixing channel; the same clip already playing restarts.
    virtual void PlayEffect(std::string_view resource, float volume) = 0;
    virtual void StopEffects() = 0;
    // Stops one effect, fading it out over `fadeSeconds` (0: at once).
    virtual void StopEffect(std::string_view resource, float fadeSeconds) {
        Record({AudioEvent::Kind::StopEffect, std::string(resource), fadeSeconds});
    }
    // True while the effect is still sounding (a device without sound answers false).
    virtual bool IsEffectPlaying(std::string_view) const { return false; }
    // The global output volume (0 mutes everything).
    virtual void SetMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
    // Once a frame: a device still opening in the background takes over what was asked of it.
    virtual void Poll() {}
    // A device made to open in the background starts opening now (later calls do nothing).
    virtual void StartDevice() {}
    // Every call made so far (device backends record too, for the driver's "expect played").
    const std::vector<AudioEvent>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }

  protected:
    void Record(AudioEvent e) { history_.push_back(std::move(e)); }

  private:
    std::vector<AudioEvent> history_;
};

class Engine;

// Records every call; an effect counts as playing for its clip's length of engine time (the
// length read from the WAV file found in the engine's assets; 0 when there is none).
std::unique_ptr<AudioBackend> MakeHeadlessAudio(const Engine& engine);

// Length in seconds of a PCM WAV file, or 0 when it cannot be read.
double WavSeconds(const std::filesystem::path& file);

}  // namespace star
