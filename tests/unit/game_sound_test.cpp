// The sound service: music once, effects restart or overlap, the switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "game/sound/sound.h"
#include "support/game_fixture.h"

namespace star::test {
namespace {

using game::Sound;
using Kind = AudioEvent::Kind;

// Drives the static Sound service and judges it by what reached the audio engine. The tests read
// the recorded history through Calls(), look for the player nodes in the tree, and check the
// stored switch and the master volume. Each test calls Sound::Initialize() itself, because some
// have to write prefs before it runs.
class SoundTest : public GameTest {
  protected:
    // The recorded calls as "play:tap", "stop:tap", "music:game", "musicstop", "volume:0".
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const auto& e : engine.audio().history()) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is
            // kept; "Sounds/SE/tap" becomes "tap".
            const std::string name = e.name.substr(e.name.rfind('/') + 1);
            switch (e.kind) {
                case Kind::PlayMusic:
                    out.push_back("music:" + name);
                    break;
                case Kind::StopMusic:
                    out.push_back("musicstop");
                    break;
                case Kind::PlayEffect:
                    out.push_back("play:" + name);
                    break;
                case Kind::StopEffect:
                    out.push_back("stop:" + name);
                    break;
                case Kind::StopEffects:
                    out.push_back("stopall");
                    break;
                case Kind::Volume:
                    // The cast drops the fraction, so 0.5 would also read "volume:0"; only whole
                    // volumes are told apart.
                    out.push_back("volume:" + std::to_string(static_cast<int>(e.volume)));
                    break;
            }
        }
        // Each call reports only what happened since the previous one, so a test can check its
        // steps one after another.
        engine.audio().ClearHistory();
        return out;
    }
};

TEST_F(SoundTest, TheSameMusicTwicePlaysOnceAndAgainAfterAStop) {
    Sound::Initialize();
    Sound::PlayBGM("game", 1);
    Sound::PlayBGM("game", 1);
    EXPECT_THAT(Calls(), ::testing::ElementsAre("music:game"));
    Sound::StopAllSound();
    Sound::PlayBGM("game", 1);
    // ElementsAre needs the exact list, so this also proves that stopping with only music playing
    // records no effect stop.
    EXPECT_THAT(Calls(), ::testing::ElementsAre("musicstop", "music:game"));
    EXPECT_TRUE(engine.tree().Find("Sound/BGM_game"));
}

TEST_F(SoundTest, TheSameEffectRestartsAndDifferentEffectsOverlap) {
    Sound::Initialize();
    Sound::PlaySE("tap", 1);
    Sound::PlaySE("tap", 1);
    Sound::PlaySE("item_get", 1);
    // The second tap stops the first before it starts again, while "item_get" starts without
    // stopping "tap".
    EXPECT_THAT(Calls(),
                ::testing::ElementsAre("play:tap", "stop:tap", "play:tap", "play:item_get"));
}

TEST_F(SoundTest, OneShotPlayersRemoveTheirNodesAndMusicStaysAcrossScreens) {
    Sound::Initialize();
    Sound::PlayBGM("game", 1);
    Sound::PlaySE("tap", 1);
    EXPECT_TRUE(engine.tree().Find("SE_tap"));
    // 0.4 s ends before the first check at 0.5 s; the further 0.2 s reaches 0.6 s and passes it.
    Wait(0.4);
    EXPECT_TRUE(engine.tree().Find("SE_tap"));  // checked every 0.5 s while it sounds
    Wait(0.2);
    EXPECT_FALSE(engine.tree().Find("SE_tap"));  // the 0.1 s clip has ended
    ASSERT_TRUE(engine.screens().Load("TitleScene"));
    Frames(1);
    EXPECT_TRUE(engine.tree().Find("Sound/BGM_game"));
}

TEST_F(SoundTest, TheSwitchMutesByTheGlobalVolumeAndIsStored) {
    Sound::Initialize();
    LogCapture capture;
    Sound::SetSoundDisable();
    Sound::PlaySE("tap", 1);  // still started, not heard
    EXPECT_FALSE(Sound::isEnable());
    // The fallback is the opposite of the expected value, here and for the switch back on, so a
    // key that was never written fails the test.
    EXPECT_EQ(engine.prefs().GetInt("Sound_enable", 1), 0);
    EXPECT_THAT(Calls(), ::testing::ElementsAre("volume:0", "play:tap"));
    Sound::SetSoundEnable();
    EXPECT_EQ(engine.prefs().GetInt("Sound_enable", 0), 1);
    EXPECT_FLOAT_EQ(engine.audio().masterVolume(), 1);
    EXPECT_TRUE(capture.Contains("音出ない"));
    EXPECT_TRUE(capture.Contains("音出る"));
}

TEST_F(SoundTest, AStoredSwitchOffMutesFromTheStart) {
    // This must come before Initialize(), which takes the stored switch over into memory and into
    // the master volume.
    engine.prefs().SetInt("Sound_enable", 0);
    Sound::Initialize();
    EXPECT_FALSE(Sound::isEnable());
    EXPECT_FLOAT_EQ(engine.audio().masterVolume(), 0);
    // Erasing everything keeps the switch as it is until the next start.
    engine.prefs().DeleteAll();
    EXPECT_FALSE(Sound::isEnable());
    // Clears the state held in memory, as a restart would. With no stored switch left, the next
    // Initialize() comes up enabled.
    game::ResetProcessState();
    Engine fresh;
    Sound::Initialize();
    EXPECT_TRUE(Sound::isEnable());
}

}  // namespace
}  // namespace star::test
