/*
 * Plays music, effects and voices, with one node and one SoundPlayer for each sound. Sound creates
 * the players below a root node that is kept across screens and tracks them by name in three maps;
 * each SoundPlayer drives the audio backend and destroys its node when the sound ends or is
 * stopped. Initialize has to run before the first sound, since it creates that root. A player that
 * ends by itself leaves its map entry behind, so references go through PlayerOf before use.
 */
#include "game/sound/sound.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"

namespace star::game {
namespace {
// How long a stopped sound takes to fall silent when the caller asked for a fade.
constexpr float kMaxFade = 0.5f;
AudioBackend& Audio() {
    return Engine::Current()->audio();
}
}  // namespace

// ------------------------------------------------------------------ SoundPlayer

void SoundPlayer::Play(std::string resource, SoundChannel channel, float volume, bool isLoop) {
    resource_ = std::move(resource);
    channel_ = channel;
    // Computed once, at the start: masterVolume 0.5 and volume 0.8 give the backend 0.4.
    const float v = Sound::masterVolume * volume;
    if (channel == SoundChannel::Music)
        Audio().PlayMusic(resource_, v);
    else
        Audio().PlayEffect(resource_, v);
    // A looping sound stays until FadeOut; any other watches for its own end.
    if (!isLoop) StartTask(AutoDestroy());
}

bool SoundPlayer::IsPlaying() const {
    return !stopped_ && Audio().IsEffectPlaying(resource_);
}

// Polls every autoDestroyWait seconds, so the node can outlast its sound by about one interval.
// FadeOut sets stopped_, which makes IsPlaying false as well.
Task SoundPlayer::AutoDestroy() {
    while (IsPlaying()) co_await WaitSeconds(autoDestroyWait);
    node().Destroy();
}

void SoundPlayer::FadeOut(float fadeTime) {
    // Only the first call acts; a repeat would stop the sound and destroy the node again.
    if (stopped_) return;
    stopped_ = true;
    // Clamped to 0 to 0.5 s: 0.2 stays 0.2, 2 becomes 0.5 and -1 becomes 0.
    const float fade = std::min(std::max(fadeTime, 0.f), kMaxFade);
    if (channel_ == SoundChannel::Music)
        Audio().StopMusic(fade);
    else
        Audio().StopEffect(resource_, fade);
    node().Destroy();
}

// ------------------------------------------------------------------ Sound

void Sound::Initialize() {
    // Repeated calls do nothing until Reset, so running players and their root are kept.
    if (isInitialized_) return;
    Engine& engine = *Engine::Current();
    Node& node = engine.tree().Create("Sound");
    engine.screens().KeepAcrossScreens(node);
    parent_ = node.ref();
    bgm_.clear();
    se_.clear();
    voice_.clear();
    // With nothing saved, sound is on. When it is off, players are still made as usual and only
    // the backend's master volume is 0.
    isEnable_ = engine.prefs().GetInt("Sound_enable", 1) == 1;
    if (!isEnable_) engine.audio().SetMasterVolume(0);
    isInitialized_ = true;
}

SoundPlayer* Sound::PlayerOf(const NodeRef& ref) {
    Node* n = ref.get();
    // A node already being destroyed counts as gone, so its player is not used again.
    return n && !n->IsDestroying() ? n->Get<SoundPlayer>() : nullptr;
}

NodeRef Sound::MakePlayer(const std::string& nodeName, const std::string& resource,
                          SoundChannel channel, float volume, bool loop) {
    Node* root = parent_.get();
    if (!root) {
        LogError("sound service used before Sound::Initialize: " + resource);
        return {};
    }
    Node& n = Engine::Current()->tree().Create(nodeName, root);
    n.Add<SoundPlayer>().Play(resource, channel, volume, loop);
    return n.ref();
}

void Sound::FadeAll(PlayerMap& map, float fadeTime) {
    PlayerMap players;
    // The caller's map is empty before the first player is stopped, and the loop walks a private
    // copy.
    players.swap(map);
    for (auto& [name, ref] : players)
        if (SoundPlayer* p = PlayerOf(ref)) p->FadeOut(fadeTime);
}

void Sound::PlayBGM(const std::string& fileName, float volume) {
    if (bgm_.contains(fileName)) return;  // the music goes on
    // The old track leaves the map before the new one enters, so bgm_ holds at most one.
    StopBGM(0.2f);
    bgm_[fileName] =
        MakePlayer("BGM_" + fileName, "Sounds/BGM/" + fileName, SoundChannel::Music, volume, true);
}

void Sound::StopBGM(float fadeTime) {
    FadeAll(bgm_, fadeTime);
}

void Sound::PlaySE(const std::string& fileName, float volume) {
    // An earlier player of the same effect is stopped first, while effects with other names go on;
    // voices are cut without a fade.
    StopSE(fileName);
    StopAllVoice();
    se_[fileName] =
        MakePlayer("SE_" + fileName, "Sounds/SE/" + fileName, SoundChannel::Effect, volume, false);
}

void Sound::StopSE(const std::string& fileName) {
    auto it = se_.find(fileName);
    if (it == se_.end()) return;
    if (SoundPlayer* p = PlayerOf(it->second)) p->FadeOut(0.5f);
    se_.erase(it);
}

void Sound::StopAllSE() {
    FadeAll(se_, 0.5f);
}

void Sound::PlayVoice(const std::string& characterName, const std::string& fileName, float volume) {
    // One voice at a time across all characters, although the map is keyed by character.
    StopAllVoice();
    voice_[characterName] = MakePlayer("Voice_" + fileName, "Sounds/Voise/" + fileName,
                                       SoundChannel::Voice, volume, false);
}

void Sound::StopVoice(const std::string& characterName) {
    auto it = voice_.find(characterName);
    if (it == voice_.end()) return;
    if (SoundPlayer* p = PlayerOf(it->second)) p->FadeOut(0);
    voice_.erase(it);
}

void Sound::StopAllVoice() {
    FadeAll(voice_, 0);
}

void Sound::StopAllSound() {
    StopBGM(0.5f);
    StopAllSE();
    StopAllVoice();
}

void Sound::SetSoundEnable() {
    isEnable_ = true;
    // No player is started or stopped here; just the backend's master volume changes, and the
    // choice is saved for the next Initialize.
    Audio().SetMasterVolume(1);
    LogInfo("音出る");
    Engine::Current()->prefs().SetInt("Sound_enable", 1);
}

void Sound::SetSoundDisable() {
    isEnable_ = false;
    Audio().SetMasterVolume(0);
    LogInfo("音出ない");
    Engine::Current()->prefs().SetInt("Sound_enable", 0);
}

// Drops the references without stopping any player and leaves the saved setting alone. With
// isInitialized_ cleared, the next Initialize makes a new root and reads that setting again.
void Sound::Reset() {
    masterVolume = 1;
    parent_ = {};
    bgm_.clear();
    se_.clear();
    voice_.clear();
    isEnable_ = true;
    isInitialized_ = false;
}

}  // namespace star::game
