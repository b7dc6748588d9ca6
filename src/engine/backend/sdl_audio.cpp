#include "engine/backend/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/audio_output_stage.h"
#include "engine/backend/sdl_mixer_library.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace star {
namespace {

constexpr int kChannels = 16;

// The mixer's functions: called only once the device has opened, which loaded them.
const sdl::MixerLibrary& Mix() {
    std::string unused;
    return *sdl::MixerLibrary::Load(unused);
}

int ToMixVolume(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix().FreeMusic(m); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix().FreeChunk(c); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

class MixerAudio final : public AudioBackend {
  public:
    MixerAudio(const AssetRoots& roots, bool inBackground) : roots_(roots) {
        if (inBackground) {
            waiting_ = true;  // until StartDevice
            return;
        }
        opened_ = OpenDevice(openError_);
        TakeOver();
    }

    void StartDevice() override {
        if (!waiting_) return;
        waiting_ = false;
        // An SDL thread, so SDL's per-thread state (its error text) goes with it.
        opener_ = SDL_CreateThread(&MixerAudio::OpenInBackground, "audio-open", this);
        if (!opener_) {
            opened_ = OpenDevice(openError_);
            TakeOver();
        }
    }

    ~MixerAudio() override {
        if (opener_) SDL_WaitThread(opener_, nullptr);
        if (!open_) {
            if (opened_) CloseDevice();  // opened, never taken over
            return;
        }
        Mix().SetPostMix(nullptr, nullptr);
        Mix().HaltChannel(-1);
        Mix().HaltMusic();
        // Clips go before the device closes.
        effects_.clear();
        music_.clear();
        CloseDevice();
    }

    void Poll() override {
        Ready();
#ifdef __EMSCRIPTEN__
        if (awaitedMusic_ && Find(awaitedMusic_->resource)) {
            const Later music = *std::exchange(awaitedMusic_, std::nullopt);
            PlayMusic(music.resource, music.volume);
        }
#endif
    }

    void PlayMusic(std::string_view resource, float volume) override {
        Record({AudioEvent::Kind::PlayMusic, std::string(resource), volume});
        if (!Ready()) {
            laterMusic_ = {std::string(resource), volume};
            return;
        }
        if (!open_) return;
#ifdef __EMSCRIPTEN__
        // The page fetches the music after the title's first pictures: it starts once it lands.
        awaitedMusic_.reset();
        if (!Find(resource)) {
            awaitedMusic_ = Later{std::string(resource), volume, 0};
            return;
        }
#endif
        Mix_Music* music = Music(resource);
        if (!music) return;
        musicVolume_ = volume;
        ApplyMusicVolume();
        // The mixer's PlayMusic waits for a fade-out to finish; the new tune replaces it at once.
        if (Mix().FadingMusic() == MIX_FADING_OUT) Mix().HaltMusic();
        if (Mix().PlayMusic(music, -1) != 0) Warn("audio: cannot play " + std::string(resource));
    }

    void StopMusic(float fadeSeconds) override {
        Record({AudioEvent::Kind::StopMusic, {}, fadeSeconds});
        if (!Ready()) laterMusic_.reset();
#ifdef __EMSCRIPTEN__
        awaitedMusic_.reset();
#endif
        if (!open_) return;
        const int ms = std::isfinite(fadeSeconds) ? static_cast<int>(fadeSeconds * 1000) : 0;
        if (ms > 0 && Mix().PlayingMusic() && Mix().FadingMusic() != MIX_FADING_OUT) {
            Mix().FadeOutMusic(ms);
        } else if (ms <= 0) {
            Mix().HaltMusic();
        }
    }

    void PlayEffect(std::string_view resource, float volume) override {
        Record({AudioEvent::Kind::PlayEffect, std::string(resource), volume});
        if (!Ready()) {
            std::erase_if(laterEffects_, [&](const Later& e) { return e.resource == resource; });
            laterEffects_.push_back({std::string(resource), volume, SDL_GetTicks64()});
            return;
        }
        if (!open_) return;
        Play(resource, volume);
    }

    void StopEffect(std::string_view resource, float fadeSeconds) override {
        AudioBackend::StopEffect(resource, fadeSeconds);
        if (!Ready())
            std::erase_if(laterEffects_, [&](const Later& e) { return e.resource == resource; });
        const int channel = ChannelPlaying(resource);
        if (channel < 0) return;
        const int ms = std::isfinite(fadeSeconds) ? static_cast<int>(fadeSeconds * 1000) : 0;
        if (ms > 0)
            Mix().FadeOutChannel(channel, ms);
        else
            Mix().HaltChannel(channel);
    }

    bool IsEffectPlaying(std::string_view resource) const override {
        // Asked for while the device opens: it is about to sound.
        if ((waiting_ || opener_) &&
            std::any_of(laterEffects_.begin(), laterEffects_.end(),
                        [&](const Later& e) { return e.resource == resource; }))
            return true;
        return ChannelPlaying(resource) >= 0;
    }

    void StopEffects() override {
        Record({AudioEvent::Kind::StopEffects, {}, 0});
        if (!Ready()) laterEffects_.clear();
        if (open_) Mix().HaltChannel(-1);
    }

    void SetMasterVolume(float volume) override {
        Record({AudioEvent::Kind::Volume, {}, volume});
        master_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
        if (!Ready() || !open_) return;
        if (stage_) {
            stage_->SetMaster(master_);  // ramped over a few milliseconds
            return;
        }
        Mix().MasterVolume(ToMixVolume(master_));
        ApplyMusicVolume();
    }

    float masterVolume() const override { return master_; }

  private:
    // An effect asked for while the device opens.
    struct Later {
        std::string resource;
        float volume = 1;
        uint64_t askedMs = 0;
    };
    // Effects asked for longer ago than this are not played late: a tap's click after the
    // fact would be worse than none.
    static constexpr uint64_t kLateEffectMs = 500;

    void Play(std::string_view resource, float volume) {
        Mix_Chunk* chunk = Chunk(resource);
        if (!chunk) return;
        // Set before playing, so the first samples already have it.
        Mix().VolumeChunk(chunk, ToMixVolume(volume * sdl::OutputStage::kEffectLevel));
        // The same clip restarts on its own channel; different clips overlap.
        int channel = ChannelPlaying(resource);
        if (channel >= 0) Mix().HaltChannel(channel);
        channel = Mix().PlayChannelTimed(channel, chunk, 0, -1);
        if (channel < 0) {
            // Every channel busy: the oldest sound makes room.
            const int oldest = Mix().GroupOldest(-1);
            if (oldest >= 0) {
                Mix().HaltChannel(oldest);
                channel = Mix().PlayChannelTimed(oldest, chunk, 0, -1);
            }
        }
        if (channel < 0) return;
        channelOf_[std::string(resource)] = channel;
    }

    // Runs on the opening thread when in the background: touches nothing the game thread uses.
    static bool OpenDevice(std::string& error) {
        if (!sdl::MixerLibrary::Load(error)) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        Mix().Init(MIX_INIT_OGG);
        if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = SDL_GetError();
            Mix().Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }

    static int SDLCALL OpenInBackground(void* self) {
        auto* audio = static_cast<MixerAudio*>(self);
        audio->opened_ = OpenDevice(audio->openError_);
        audio->openDone_.store(true, std::memory_order_release);
        return 0;
    }

    static void CloseDevice() {
        Mix().CloseAudio();
        Mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False while the device waits to open or is still opening; once it has, the first call
    // sets it up and plays what was asked for meanwhile.
    bool Ready() {
        if (waiting_) return false;
        if (!opener_) return true;
        if (!openDone_.load(std::memory_order_acquire)) return false;
        SDL_WaitThread(opener_, nullptr);
        opener_ = nullptr;
        TakeOver();
        return true;
    }

    void TakeOver() {
        auto music = std::move(laterMusic_);
        auto effects = std::move(laterEffects_);
        laterMusic_.reset();
        laterEffects_.clear();
        if (!opened_) {
            LogWarn("audio: no device (" + openError_ + "); running silent");
            return;
        }
        open_ = true;
        Mix().AllocateChannels(kChannels);
        Mix().Volume(-1, MIX_MAX_VOLUME);
        Mix().MasterVolume(MIX_MAX_VOLUME);
        // The master volume, the make-up gain and the limiter act on the finished mix.
        int rate = 0, channels = 0;
        Uint16 format = 0;
        if (Mix().QuerySpec(&rate, &format, &channels) == 1 && format == AUDIO_S16SYS) {
            stage_ = std::make_unique<sdl::OutputStage>(rate, master_);
            channels_ = channels;
            Mix().SetPostMix(&MixerAudio::PostMix, this);
        } else {
            LogWarn("audio: the device is not 16-bit; no limiter and no volume ramp");
            Mix().MasterVolume(ToMixVolume(master_));
        }
#ifdef __EMSCRIPTEN__
        if (music && !Find(music->first)) {
            awaitedMusic_ = Later{music->first, music->second, 0};  // still on its way
            music.reset();
        }
#endif
        if (music) {
            if (Mix_Music* m = Music(music->first)) {
                musicVolume_ = music->second;
                ApplyMusicVolume();
                if (Mix().PlayMusic(m, -1) != 0) Warn("audio: cannot play " + music->first);
            }
        }
        const uint64_t now = SDL_GetTicks64();
        for (const Later& e : effects)
            if (now - e.askedMs <= kLateEffectMs) Play(e.resource, e.volume);
    }

    static void SDLCALL PostMix(void* self, Uint8* stream, int bytes) {
        auto* audio = static_cast<MixerAudio*>(self);
        const size_t frames =
            static_cast<size_t>(bytes) / (sizeof(int16_t) * static_cast<size_t>(audio->channels_));
        audio->stage_->Process(reinterpret_cast<int16_t*>(stream), frames, audio->channels_);
    }

    // The channel on which the effect is sounding now, or -1.
    int ChannelPlaying(std::string_view resource) const {
        if (!open_) return -1;
        const auto it = channelOf_.find(resource);
        const auto chunk = effects_.find(resource);
        if (it == channelOf_.end() || chunk == effects_.end()) return -1;
        // The channel may have finished and been given to another clip since.
        return Mix().Playing(it->second) && Mix().GetChunk(it->second) == chunk->second.get()
                   ? it->second
                   : -1;
    }

    void ApplyMusicVolume() {
        // Without the output stage the mixer's own master volume leaves music alone.
        const float master = stage_ ? 1 : master_;
        Mix().VolumeMusic(ToMixVolume(musicVolume_ * sdl::OutputStage::kMusicLevel * master));
    }

    // The clip's file: the path as given when it has an extension, else .wav, then .ogg.
    std::optional<std::filesystem::path> Find(std::string_view resource) const {
        if (std::filesystem::path(resource).has_extension())
            if (auto f = roots_.Resolve(resource)) return f;
        for (const char* ext : {".wav", ".ogg"})
            if (auto f = roots_.Resolve(std::string(resource) + ext)) return f;
        return std::nullopt;
    }

    Mix_Music* Music(std::string_view resource) {
        if (auto it = music_.find(resource); it != music_.end()) return it->second.get();
        const auto file = Find(resource);
        MusicPtr music(file ? Mix().LoadMUS(file->string().c_str()) : nullptr);
        if (!music) {
            Warn(file
                     ? "audio: cannot load " + file->string() + " (" + SDL_GetError() + ")"
                     : "audio: no clip " + std::string(resource) + " (.wav or .ogg) in the assets");
            return nullptr;
        }
        return music_.emplace(std::string(resource), std::move(music)).first->second.get();
    }

    Mix_Chunk* Chunk(std::string_view resource) {
        if (auto it = effects_.find(resource); it != effects_.end()) return it->second.get();
        const auto file = Find(resource);
        ChunkPtr chunk(file ? Mix().LoadWAV_RW(SDL_RWFromFile(file->string().c_str(), "rb"), 1)
                            : nullptr);
        if (!chunk) {
            Warn(file
                     ? "audio: cannot load " + file->string() + " (" + SDL_GetError() + ")"
                     : "audio: no clip " + std::string(resource) + " (.wav or .ogg) in the assets");
            return nullptr;
        }
        return effects_.emplace(std::string(resource), std::move(chunk)).first->second.get();
    }

    // Each problem once: a missing clip asked for every tap must not flood the log.
    void Warn(const std::string& text) {
        if (warned_.insert(text).second) LogWarn(text);
    }

    AssetRoots roots_;
#ifdef __EMSCRIPTEN__
    std::optional<Later> awaitedMusic_;  // asked for before the page had fetched its file
#endif
    bool waiting_ = false;          // to open in the background once StartDevice is called
    SDL_Thread* opener_ = nullptr;  // opening the device in the background; waited for once done
    std::atomic<bool> openDone_{false};
    bool opened_ = false;  // written by the opener before openDone_
    std::string openError_;
    std::optional<std::pair<std::string, float>> laterMusic_;
    std::vector<Later> laterEffects_;
    bool open_ = false;  // opened and taken over: the mixer may be called
    float master_ = 1;
    float musicVolume_ = 1;
    std::unique_ptr<sdl::OutputStage> stage_;
    int channels_ = 2;
    std::map<std::string, MusicPtr, std::less<>> music_;
    std::map<std::string, ChunkPtr, std::less<>> effects_;
    std::map<std::string, int, std::less<>> channelOf_;
    std::set<std::string> warned_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeDeviceAudio(const AssetRoots& roots, bool inBackground) {
    return std::make_unique<MixerAudio>(roots, inBackground);
}

}  // namespace star
