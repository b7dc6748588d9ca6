// The SDL2_mixer audio backend on SDL's dummy device (which opens everywhere and mixes in real
// time): music, overlapping and restarting effects, the master volume, missing clips, and the
// silent fallback when there is no device. Clips are 2 s tones written per test, so nothing
// ends while a test looks.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/audio.h"
#include "engine/backend/audio_output_stage.h"
#include "engine/backend/sdl_audio.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using Kind = AudioEvent::Kind;

// A mono 16-bit WAV of a sine tone.
void WriteTone(const std::filesystem::path& file, double hz, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t rate = 44100;
    const uint32_t n = static_cast<uint32_t>(rate * seconds);
    std::vector<int16_t> samples(n);
    for (uint32_t i = 0; i < n; ++i)
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate));
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(n * 2);
    out.write(reinterpret_cast<const char*>(samples.data()), n * 2);
}

int g_finished = 0;  // channels that stopped (halted or ended), counted by the mixer's callback
void CountFinished(int) {
    ++g_finished;
}

class DeviceAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteTone(dir / "Sounds/SE/tap.wav", 880, 2);
        WriteTone(dir / "Sounds/SE/answer.wav", 660, 2);
        WriteTone(dir / "Sounds/BGM/game.wav", 440, 2);
        roots.dirs = {dir.path()};
        g_finished = 0;
    }
    std::unique_ptr<AudioBackend> Open(const char* driver, bool inBackground = false) {
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        return MakeDeviceAudio(roots, inBackground);
    }
    // Opened in the background, as a window does once its first picture is up.
    std::unique_ptr<AudioBackend> OpenInBackground(const char* driver) {
        auto audio = Open(driver, true);
        audio->StartDevice();
        return audio;
    }
    // Polls a device opening in the background until it is set up (or a minute passes: a
    // loaded machine may take seconds).
    static void AwaitOpen(AudioBackend& audio, const std::function<bool()>& open) {
        for (int i = 0; i < 6000 && !open(); ++i) {
            SDL_Delay(10);
            audio.Poll();
        }
    }

    TempDir dir;
    AssetRoots roots;
};

TEST_F(DeviceAudioTest, EffectsOverlapAndTheSameEffectRestarts) {
    LogCapture log;
    auto audio = Open("dummy");
    ASSERT_FALSE(log.Contains("no device")) << "the dummy device opens";
    Mix_ChannelFinished(CountFinished);
    audio->PlayEffect("Sounds/SE/tap", 1);
    audio->PlayEffect("Sounds/SE/answer", 1);
    EXPECT_EQ(Mix_Playing(-1), 2) << "different effects overlap";
    audio->PlayEffect("Sounds/SE/tap", 0.5f);
    EXPECT_EQ(Mix_Playing(-1), 2) << "the same effect does not play twice at once";
    EXPECT_EQ(g_finished, 1) << "it was stopped and started again, not dropped";
    EXPECT_TRUE(audio->IsEffectPlaying("Sounds/SE/tap"));
    audio->StopEffect("Sounds/SE/answer", 0);
    EXPECT_FALSE(audio->IsEffectPlaying("Sounds/SE/answer"));
    EXPECT_TRUE(audio->IsEffectPlaying("Sounds/SE/tap")) << "stopping one effect leaves the others";
    audio->StopEffect("Sounds/SE/tap", 30);
    EXPECT_TRUE(audio->IsEffectPlaying("Sounds/SE/tap")) << "still sounding while it fades";
    audio->StopEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(audio->IsEffectPlaying("Sounds/SE/tap"));
    Mix_ChannelFinished(nullptr);
    std::vector<std::pair<Kind, std::string>> history;
    for (const auto& e : audio->history()) history.emplace_back(e.kind, e.name);
    EXPECT_THAT(history,
                ::testing::ElementsAre(std::pair{Kind::PlayEffect, std::string("Sounds/SE/tap")},
                                       std::pair{Kind::PlayEffect, std::string("Sounds/SE/answer")},
                                       std::pair{Kind::PlayEffect, std::string("Sounds/SE/tap")},
                                       std::pair{Kind::StopEffect, std::string("Sounds/SE/answer")},
                                       std::pair{Kind::StopEffect, std::string("Sounds/SE/tap")},
                                       std::pair{Kind::StopEffects, std::string()}));
}

TEST_F(DeviceAudioTest, MusicLoopsFadesAndFollowsTheMasterVolume) {
    auto audio = Open("dummy");
    audio->PlayMusic("Sounds/BGM/game", 0.8f);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The tune sits lower in the mix than the effects, leaving them headroom.
    EXPECT_EQ(Mix_VolumeMusic(-1),
              std::lround(0.8 * sdl::OutputStage::kMusicLevel * MIX_MAX_VOLUME));
    // The sound switch acts after the mix (ramped there), on effects and music alike.
    audio->SetMasterVolume(0);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    audio->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.5f);
    // A long fade: the mixer itself would hold PlayMusic until the fade ended.
    audio->StopMusic(600);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    audio->PlayMusic("Sounds/BGM/game", 1);
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING) << "playing again replaces the fading tune";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio->StopMusic(0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    ASSERT_EQ(audio->history().size(), 6u);
    EXPECT_EQ(audio->history().front().kind, Kind::PlayMusic);
    EXPECT_EQ(audio->history().back().kind, Kind::StopMusic);
}

// The finished mix: the sound switch ramps instead of cutting within a sample, and a loud
// effect over loud music bends towards full scale instead of clipping.
TEST(AudioOutputStage, TheSwitchRampsAndLoudSumsNeverClip) {
    constexpr int rate = 44100;
    sdl::OutputStage stage(rate);
    // A steady signal, then the switch goes off: the level falls over the ramp, no jump.
    std::vector<int16_t> steady(2 * 2000, 12000);
    stage.Process(steady.data(), 2000, 2);
    const int16_t on = steady.back();
    EXPECT_NEAR(on, 12000 * sdl::OutputStage::kMakeup, 2) << "below the knee: make-up gain only";
    stage.SetMaster(0);
    std::vector<int16_t> off(2 * 2000, 12000);
    stage.Process(off.data(), 2000, 2);
    int largestStep = std::abs(off[0] - on);
    for (size_t i = 2; i < off.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(off[i] - off[i - 2]));
    const int rampFrames = static_cast<int>(sdl::OutputStage::rampSeconds * rate);
    EXPECT_LE(largestStep, on / rampFrames + 2) << "no click: at most one ramp step a sample";
    EXPECT_EQ(off.back(), 0);
    EXPECT_GT(off[2 * (rampFrames / 2)], 0) << "still on its way down half a ramp in";

    // Loud: the mixer's sum near full scale comes out below it, still rising with the input.
    sdl::OutputStage loud(rate);
    std::vector<int16_t> peaks;
    for (int16_t in : {16000, 24000, 32000, 32767, -32768}) {
        std::vector<int16_t> s(2 * 400, in);
        loud.Process(s.data(), 400, 2);
        peaks.push_back(s.back());
    }
    EXPECT_LT(peaks[0], peaks[1]);
    EXPECT_LT(peaks[1], peaks[2]);
    for (int16_t p : peaks) EXPECT_LT(std::abs(p), 32767) << "never at full scale: no clipping";
}

// Opened beside the first frames: what the title asks for before the device is there is played
// once it is, except what was stopped meanwhile.
TEST_F(DeviceAudioTest, OpenedInTheBackgroundPlaysWhatWasAskedMeanwhile) {
    LogCapture log;
    auto audio = OpenInBackground("dummy");
    audio->SetMasterVolume(0.5f);
    audio->PlayMusic("Sounds/BGM/game", 1);
    audio->PlayEffect("Sounds/SE/tap", 1);
    audio->PlayEffect("Sounds/SE/answer", 1);
    audio->StopEffect("Sounds/SE/answer", 0);
    EXPECT_TRUE(audio->IsEffectPlaying("Sounds/SE/tap")) << "about to sound";
    AwaitOpen(*audio, [] { return Mix_PlayingMusic() == 1; });
    EXPECT_FALSE(log.Contains("no device"));
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music asked for while opening";
    EXPECT_TRUE(audio->IsEffectPlaying("Sounds/SE/tap")) << "the effect asked for while opening";
    EXPECT_FALSE(audio->IsEffectPlaying("Sounds/SE/answer")) << "stopped before it could sound";
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.5f);
    EXPECT_EQ(audio->history().size(), 5u) << "every call recorded as it was made";
}

// The device waits for StartDevice (the first picture): nothing opens before, what is asked is
// kept, and a device never started is closed cleanly.
TEST_F(DeviceAudioTest, InTheBackgroundTheDeviceOpensOnlyOnceStarted) {
    {
        auto never = Open("dummy", true);
        never->PlayMusic("Sounds/BGM/game", 1);
    }
    auto audio = Open("dummy", true);
    audio->PlayMusic("Sounds/BGM/game", 1);
    audio->PlayEffect("Sounds/SE/tap", 1);
    for (int i = 0; i < 10; ++i) {
        SDL_Delay(10);
        audio->Poll();
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "not opened before StartDevice";
    EXPECT_TRUE(audio->IsEffectPlaying("Sounds/SE/tap")) << "about to sound";
    audio->StartDevice();
    AwaitOpen(*audio, [] { return Mix_PlayingMusic() == 1; });
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music asked for before the start";
    EXPECT_TRUE(audio->IsEffectPlaying("Sounds/SE/tap"));
    audio->StartDevice();  // once open, starting again changes nothing
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(DeviceAudioTest, OpenedInTheBackgroundWithoutADeviceRunsSilently) {
    LogCapture log;
    auto audio = OpenInBackground("no-such-driver");
    audio->PlayMusic("Sounds/BGM/game", 1);
    AwaitOpen(*audio, [&] { return log.Contains("audio: no device"); });
    EXPECT_EQ(log.Count("audio: no device"), 1);
    audio->PlayEffect("Sounds/SE/tap", 1);
    EXPECT_FALSE(audio->IsEffectPlaying("Sounds/SE/tap"));
    EXPECT_EQ(audio->history().size(), 2u);
}

// Closed while still opening: the opener is waited for and the device closed again.
TEST_F(DeviceAudioTest, ClosedWhileOpeningInTheBackground) {
    for (int i = 0; i < 3; ++i) {
        auto audio = OpenInBackground("dummy");
        audio->PlayMusic("Sounds/BGM/game", 1);
    }
    auto audio = Open("dummy");
    audio->PlayMusic("Sounds/BGM/game", 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the device opens again after an early close";
}

TEST_F(DeviceAudioTest, AMissingClipIsNamedOnceAndStillRecorded) {
    LogCapture log;
    auto audio = Open("dummy");
    audio->PlayEffect("Sounds/SE/nothing", 1);
    audio->PlayEffect("Sounds/SE/nothing", 1);
    audio->PlayMusic("Sounds/BGM/none", 1);
    EXPECT_EQ(log.Count("Sounds/SE/nothing"), 1);
    EXPECT_EQ(log.Count("Sounds/BGM/none"), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(audio->history().size(), 3u);
}

TEST_F(DeviceAudioTest, WithoutADeviceTheGameRunsSilently) {
    LogCapture log;
    auto audio = Open("no-such-driver");
    EXPECT_EQ(log.Count("audio: no device"), 1);
    EXPECT_TRUE(log.Contains("running silent"));
    audio->PlayMusic("Sounds/BGM/game", 1);
    audio->PlayEffect("Sounds/SE/tap", 1);
    audio->SetMasterVolume(0);
    audio->StopMusic(0.5f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0);
    ASSERT_EQ(audio->history().size(), 4u);
    EXPECT_EQ(audio->history()[1].name, "Sounds/SE/tap");
    EXPECT_EQ(log.Count("audio: no device"), 1) << "said once, not per call";
}

}  // namespace
}  // namespace star::test
