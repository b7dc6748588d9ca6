// sound.h — music and effects by name, with the player's sound switch.
//
// Index
//   SoundChannel  music, effect or voice
//   SoundPlayer   one playing sound on a node of its own under the persistent node "Sound"
//   Sound         class-level service: PlayBGM / PlaySE / stops / the switch ("Sound_enable")
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/task.h"

namespace star::game {

enum class SoundChannel { Music, Effect, Voice };

// One playing sound. One-shot players remove their node once the sound has ended.
class SoundPlayer : public Component {
  public:
    static constexpr double autoDestroyWait = 0.5;

    void Play(std::string resource, SoundChannel channel, float volume, bool isLoop);
    // Ends the player now; the sound itself fades to silence over `fadeTime` seconds.
    void FadeOut(float fadeTime);
    void Stop() { FadeOut(0); }
    const std::string& resource() const { return resource_; }

  private:
    Task AutoDestroy();
    bool IsPlaying() const;

    std::string resource_;
    SoundChannel channel_ = SoundChannel::Effect;
    bool stopped_ = false;
};

class Sound {
  public:
    static inline float masterVolume = 1;

    static void Initialize();
    static bool isEnable() { return isEnable_; }
    static bool isInitialized() { return isInitialized_; }

    static void PlayBGM(const std::string& fileName, float volume);
    static void StopBGM(float fadeTime);
    static void PlaySE(const std::string& fileName, float volume);
    static void StopSE(const std::string& fileName);
    static void StopAllSE();
    static void PlayVoice(const std::string& characterName, const std::string& fileName,
                          float volume);
    static void StopVoice(const std::string& characterName);
    static void StopAllVoice();
    static void StopAllSound();
    static void SetSoundEnable();
    static void SetSoundDisable();

    static Node* parent() { return parent_.get(); }
    static void Reset();

  private:
    using PlayerMap = std::map<std::string, NodeRef, std::less<>>;
    static SoundPlayer* PlayerOf(const NodeRef& ref);
    static NodeRef MakePlayer(const std::string& nodeName, const std::string& resource,
                              SoundChannel channel, float volume, bool loop);
    static void FadeAll(PlayerMap& map, float fadeTime);

    static inline NodeRef parent_;
    static inline PlayerMap bgm_;
    static inline PlayerMap se_;
    static inline PlayerMap voice_;
    static inline bool isEnable_ = true;
    static inline bool isInitialized_ = false;
};

}  // namespace star::game
