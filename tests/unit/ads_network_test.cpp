// The simulated ad network as the game drives it: the rewarded video and its reward, the
// interstitial and the music around it, the banners, no fill, and the app going to the
// background.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/button.h"
#include "engine/input.h"
#include "game/foundation/user_data.h"
#include "services/ads.h"
#include "services/ads_overlay.h"
#include "support/ads_fixture.h"

namespace star::test {
namespace {

using game::AdController;
using game::UserData;

// Several literals below depend on this length: the countdown texts "5", "1" and "3", and the
// frame count of the first video test. A different video length in the settings would break them
// together.
constexpr double kVideoSeconds = 5;  // config/settings.json

// Adds to the shared ads fixture a way to close an open ad as a player would, by clicking its
// close button rather than calling the network.
class AdNetworkTest : public AdsTest {
  protected:
    void ClickClose() {
        Node* close = Active("AdClose");
        // ASSERT leaves only this helper, not the test that called it, so after this failure the
        // caller still runs its remaining checks.
        ASSERT_TRUE(close) << "no ad is open";
        Click(*close);
    }
};

// ------------------------------------------------------------------ start-up

TEST_F(AdNetworkTest, StartSetsUpEveryNetworkHidden) {
    Boot();
    EXPECT_TRUE(log.Contains("Tester VideoStart"));
    EXPECT_TRUE(log.Contains("Tester 広告在庫の有無, value = True"));
    EXPECT_TRUE(log.Contains("Tester インステ表示可能"));
    // ASSERT rather than EXPECT, because the next two lines dereference this pointer and would
    // crash on null.
    ASSERT_TRUE(AdController::mediation());
    EXPECT_TRUE(AdController::mediation()->IsRewardedVideoAvailable());
    EXPECT_TRUE(AdController::mediation()->IsInterstitialReady());
    // The Japanese network is set up on every device; its banner and the rectangle banner
    // exist but stay hidden until a screen asks for them.
    EXPECT_NE(AdController::adViewId, 0);
    EXPECT_TRUE(log.Contains("spot starisle-sample-spot-banner registered"));
    EXPECT_TRUE(log.Contains("spot starisle-sample-spot-fullscreen registered"));
    EXPECT_TRUE(engine.tree().Find("SampleCompanyBanner"));
    EXPECT_FALSE(Active("SampleCompanyBanner"));
    ASSERT_TRUE(AdController::rectangleBannerView());
    EXPECT_TRUE(AdController::rectangleBannerView()->loaded());
    EXPECT_FALSE(Active("SampleRectangleBanner"));
}

// ------------------------------------------------------------------ rewarded video

TEST_F(AdNetworkTest, VideoWatchedToItsEndGrantsTheRewardOnce) {
    Boot();
    // Starts from values the reward must change, 2 to 0 and true to false, so that the checks
    // after the last frame cannot pass by default.
    UserData::SetInt("showHintCount", 2);
    UserData::SetFlag("pause", true);
    AdController::ShowMovieAd();
    Frames(1);
    Node* video = Active("SampleVideo");
    ASSERT_TRUE(video);
    EXPECT_EQ(Active("AdCountdownText")->text()->value, "5");
    // A video being shown no longer counts as available. Availability must return once the ad is
    // closed, which is checked further down.
    EXPECT_FALSE(AdController::mediation()->IsRewardedVideoAvailable());

    // It ends in the frame that completes five seconds of frames after the show, not before.
    Frames(static_cast<int>(kVideoSeconds * 60) - 2);
    // One frame ran after the show and 5 * 60 - 2 = 298 ran just now, so 299 of 300 have passed.
    // About 0.02 s is left, which the countdown still shows as "1". The single frame below
    // completes the five seconds.
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_EQ(Active("AdCountdownText")->text()->value, "1");
    Frames(1);
    EXPECT_TRUE(AdController::watchMovie);
    EXPECT_EQ(UserData::GetInt("showHintCount"), 0);
    EXPECT_FALSE(UserData::GetFlag("pause"));
    EXPECT_FALSE(Active("AdCountdown"));
    EXPECT_TRUE(Active("AdFinished"));

    // The mark is set after the reward and before the close, so the music start counted below
    // belongs to the time after the video's end.
    MarkAudio();
    // Clearing the flag by hand makes a second reward visible: if the finished video rewarded
    // again during the wait, the flag would turn true.
    AdController::watchMovie = false;  // as the hint screen does when it applies it
    Wait(3);                           // a video left open does not reward again
    EXPECT_FALSE(AdController::watchMovie);
    ClickClose();
    Frames(1);
    EXPECT_FALSE(Active("SampleVideo"));
    EXPECT_EQ(MusicStarted("game"), 1);
    EXPECT_TRUE(AdController::mediation()->IsRewardedVideoAvailable());

    const char* order[] = {"Tester 開いた", "Tester 開始", "Tester 終了False",
                           "Tester 報酬を受ける1 name = Hint", "Tester 閉じたFalse"};
    // Starting at -1 lets the first expected line stand at index 0. After that, each line must
    // come strictly later than the one before it, so two events logged in swapped order fail here.
    int previous = -1;
    for (const char* line : order) {
        const int at = LineOf(line);
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
    // The text stops before the amount and the reward name, so a second reward of a different
    // amount or name would be counted too.
    EXPECT_EQ(log.Count("Tester 報酬を受ける"), 1);
}

TEST_F(AdNetworkTest, ClosingEarlyGrantsNothingButBringsTheMusicBack) {
    Boot();
    UserData::SetInt("showHintCount", 2);
    UserData::SetFlag("pause", true);
    AdController::ShowMovieAd();
    // Closes after 5 - 1 = 4 seconds, with one second still to watch.
    Wait(kVideoSeconds - 1);
    MarkAudio();
    ClickClose();
    // Waits a further 5 seconds, well past the moment the reward would have come due, to catch a
    // countdown that keeps running after its ad is closed.
    Wait(kVideoSeconds);
    EXPECT_FALSE(Active("SampleVideo"));
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_EQ(UserData::GetInt("showHintCount"), 2);
    // The pause flag set above is cleared by the reward, as the full-length test shows, so without
    // a reward it must stay set.
    EXPECT_TRUE(UserData::GetFlag("pause"));
    EXPECT_FALSE(log.Contains("Tester 報酬を受ける"));
    EXPECT_FALSE(log.Contains("Tester 終了"));
    EXPECT_TRUE(log.Contains("Tester 閉じたFalse"));
    EXPECT_EQ(MusicStarted("game"), 1);
}

TEST_F(AdNetworkTest, CountdownStandsStillWhileTheAppIsInTheBackground) {
    Boot();
    AdController::ShowMovieAd();
    Wait(2);
    engine.SetPaused(true);
    // Three times the video's length passes while paused. If background time counted at all, the
    // video would have ended here; instead 5 - 2 = 3 seconds must remain, and waiting those out
    // grants the reward.
    Wait(kVideoSeconds * 3);
    engine.SetPaused(false);
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_EQ(Active("AdCountdownText")->text()->value, "3");
    Wait(kVideoSeconds - 2);
    EXPECT_TRUE(AdController::watchMovie);
}

TEST_F(AdNetworkTest, OpenAdvertisementTakesEveryTapAndRefusesASecondShow) {
    Boot();
    Node& under = engine.tree().Create("UnderButton");
    // 720 x 1280 units is the whole reference frame (1080 / 1.5 by 1920 / 1.5), so a tap at its
    // centre, {0, 0}, lands on this button unless something above takes it.
    under.SetSize(Vec2{720, 1280});
    int clicks = 0;
    under.Add<Button>().AddListener([&clicks] { ++clicks; });

    AdController::ShowMovieAd();
    Frames(1);
    engine.input().QueueClick({0, 0});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // The video is still open, so this request must end in a logged failure instead of a second ad
    // on top or one waiting behind it.
    AdController::ShowInterstitial();
    Frames(1);
    EXPECT_TRUE(log.Contains("Tester インステ表示失敗, code :  510, description : "));
    EXPECT_FALSE(Active("SampleInterstitial"));

    ClickClose();
    // The same tap now reaches the button. This shows that the zero above came from the open ad
    // and not from a tap that missed.
    engine.input().QueueClick({0, 0});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

// ------------------------------------------------------------------ interstitial

TEST_F(AdNetworkTest, InterstitialSilencesEverythingAndRestartsTheGameMusic) {
    Boot();
    // Something must be playing for the ad to silence. The title music is chosen because it
    // differs from the game music, so the start expected after the close cannot be mistaken for
    // this one.
    game::Sound::PlayBGM("title", 1);
    game::Sound::PlaySE("tap", 1);
    UserData::SetInt("PausedCount", 4);
    MarkAudio();
    AdController::ShowInterstitial();
    // Checked before any frame runs: the show call itself resets the count from 4 to 0, without
    // waiting for the ad to appear.
    EXPECT_EQ(UserData::GetInt("PausedCount"), 0);
    Frames(1);
    ASSERT_TRUE(Active("SampleInterstitial"));
    EXPECT_TRUE(log.Contains("Tester インステ表示"));
    EXPECT_EQ(AudioSince(AudioEvent::Kind::StopMusic), 1);
    EXPECT_EQ(AudioSince(AudioEvent::Kind::StopEffect, "Sounds/SE/tap"), 1);
    EXPECT_EQ(MusicStarted("game"), 0);

    ClickClose();
    Frames(2);
    EXPECT_FALSE(Active("SampleInterstitial"));
    EXPECT_EQ(MusicStarted("game"), 1);
    // The next one was loaded on the close, so a second show works.
    EXPECT_EQ(log.Count("Tester インステ表示可能"), 2);
    AdController::ShowInterstitial();
    Frames(1);
    EXPECT_TRUE(Active("SampleInterstitial"));
    EXPECT_EQ(AdController::interstitialsShown, 2);
}

// ------------------------------------------------------------------ banners and the Japanese
// network

// A node's drawn rectangle in reference coordinates: {left, bottom, right, top}.
std::array<float, 4> WorldBounds(const Node& n) {
    // The node must have a local rectangle, since it is dereferenced unchecked. Two opposite
    // corners are enough only while the node is neither rotated nor mirrored; otherwise the
    // results would not be the left, bottom, right and top edges.
    const Rect r = *n.LocalRect();
    const Affine m = n.WorldTransform();
    const Vec2 a = m.Apply({r.center.x - r.size.x / 2, r.center.y - r.size.y / 2});
    const Vec2 b = m.Apply({r.center.x + r.size.x / 2, r.center.y + r.size.y / 2});
    return {a.x, a.y, b.x, b.y};
}

TEST_F(AdNetworkTest, BannersShowAtTheBottomOnlyWhenAsked) {
    Boot();
    AdController::ShowRectangleBanner();
    Node* rectangle = Active("SampleRectangleBanner");
    ASSERT_TRUE(rectangle);
    const auto r = WorldBounds(*rectangle);  // its outline wholly on the 1080 × 1920 display
    // The display is 1920 / 1.5 = 1280 units tall with the origin at its centre, so its bottom
    // edge is at -640. The banner is 300 x 250 units and sits 8 above that edge.
    EXPECT_FLOAT_EQ(r[0], -150);
    EXPECT_FLOAT_EQ(r[1], -632);
    EXPECT_FLOAT_EQ(r[2], 150);
    EXPECT_FLOAT_EQ(r[3], -382);
    AdController::HideRectangleBanner();
    EXPECT_FALSE(Active("SampleRectangleBanner"));

    AdController::ShowCompanyBanner();
    Node* company = Active("SampleCompanyBanner");
    ASSERT_TRUE(company);
    const auto c = WorldBounds(*company);
    EXPECT_FLOAT_EQ(c[0], -360);  // size adjustment fits it to the width
    EXPECT_FLOAT_EQ(c[1], -640);
    EXPECT_FLOAT_EQ(c[2], 360);
    AdController::HideCompanyBanner();
    EXPECT_FALSE(Active("SampleCompanyBanner"));
}

// A taller phone shows more below the frame: the banners move down with the display's bottom
// edge instead of floating mid-screen.
TEST_F(AdNetworkTest, BannersFollowTheDisplaysBottomEdge) {
    Boot();
    engine.SetCanvasMatch(0);  // tall displays fit the width
    engine.SetDisplay({1080, 2400, 0, 0, 1080, 2400});
    AdController::ShowCompanyBanner();
    AdController::ShowRectangleBanner();
    Frames(1);
    Node* company = Active("SampleCompanyBanner");
    Node* rectangle = Active("SampleRectangleBanner");
    ASSERT_TRUE(company && rectangle);
    EXPECT_FLOAT_EQ(WorldBounds(*company)[1], -800);  // 2400 / 1.5 = 1600 units tall
    // Keeps the same 8-unit gap above the bottom edge as on the shorter display: -800 + 8 = -792.
    EXPECT_FLOAT_EQ(WorldBounds(*rectangle)[1], -792);
}

TEST_F(AdNetworkTest, FullScreenSpotShowsOnlyForItsOwnId) {
    Boot();
    // Being told that the banner's spot is ready must not open the full-screen ad, although both
    // spots belong to the same network.
    AdController::OnSpotReady("starisle-sample-spot-banner");
    AdController::OnSpotReady("");
    Frames(1);
    EXPECT_FALSE(Active("SampleCompanyFullScreen"));
    AdController::ShowCompanyAd();
    Frames(1);
    EXPECT_TRUE(Active("SampleCompanyFullScreen"));
    ClickClose();
    Frames(1);
    EXPECT_FALSE(Active("SampleCompanyFullScreen"));
    EXPECT_TRUE(log.Contains("spot starisle-sample-spot-fullscreen closed"));
}

// Every advertisement says it is a sample, in the device's language only.
TEST_F(AdNetworkTest, EverySampleSaysSoInTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* shown;
        const char* hidden;
    };
    // Korean stands for a device language without its own sample text: it must fall back to the
    // English group.
    const Case cases[] = {{"English", "AdEnglish", "AdJapanese"},
                          {"Japanese", "AdJapanese", "AdEnglish"},
                          {"Korean", "AdEnglish", "AdJapanese"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine.SetLanguage(c.language);
        for (const char* name : {"SampleVideo", "SampleInterstitial", "SampleCompanyFullScreen",
                                 "SampleRectangleBanner", "SampleCompanyBanner"}) {
            SCOPED_TRACE(name);
            // Opens the prefab directly instead of through AdController, so the check covers the
            // ad's own contents and not the conditions for showing it.
            Node* ad = ads::SampleAdOverlay::Open(engine, std::string("Prefabs/Ads/") + name, {});
            ASSERT_TRUE(ad);
            int shown = 0, hidden = 0;
            for (Node* n : engine.tree().FindAll(std::string(name) + "/" + c.shown, false))
                shown += n->activeInHierarchy();
            for (Node* n : engine.tree().FindAll(std::string(name), true))
                if (Node* h = n->FindDescendant(c.hidden)) hidden += h->activeInHierarchy();
            bool saysSample = false;
            for (Node* group : engine.tree().FindAll(c.shown, false)) {
                // Searches the whole subtree of the language group with an explicit stack, so the
                // label may sit at any depth. It must be active in the hierarchy, because a label
                // under a hidden parent would not be seen.
                std::vector<Node*> stack{group};
                while (!stack.empty()) {
                    Node* m = stack.back();
                    stack.pop_back();
                    if (m->activeInHierarchy() && m->text() &&
                        (m->text()->value == "Sample advertisement" ||
                         m->text()->value == "サンプル広告"))
                        saysSample = true;
                    for (Node* k : m->children()) stack.push_back(k);
                }
            }
            EXPECT_TRUE(saysSample);
            EXPECT_EQ(hidden, 0);
            // The label search above starts from the tree, not from this ad. The ad must be gone
            // before the next one opens, or its label could satisfy the next ad's check.
            ad->Destroy();
            Frames(1);
        }
    }
}

// ------------------------------------------------------------------ no fill

TEST_F(AdNetworkTest, NoFillFailsEveryShowAndGrantsNothing) {
    Boot({{"ads", {{"fill", false}}}});
    int noVideo = 0;
    AdController::onNoVideo = [&noVideo] { ++noVideo; };
    EXPECT_TRUE(log.Contains("Tester 広告在庫の有無, value = False"));

    UserData::SetInt("showHintCount", 2);
    AdController::ShowMovieAd();
    // Six seconds is longer than a whole video, so a countdown running unseen would have granted
    // its reward by the checks below.
    Wait(kVideoSeconds + 1);
    EXPECT_TRUE(log.Contains("Tester 失敗509, description : No ads to show"));
    // Exactly one call: the failed show reports the missing video once and does not repeat it
    // during the wait.
    EXPECT_EQ(noVideo, 1);
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_EQ(UserData::GetInt("showHintCount"), 2);

    AdController::ShowInterstitial();
    Frames(1);
    EXPECT_TRUE(log.Contains("Tester インステ表示失敗, code :  520, description : "));
    AdController::ShowRectangleBanner();
    AdController::ShowCompanyBanner();
    AdController::ShowCompanyAd();
    Frames(1);
    for (const char* name : {"SampleVideo", "SampleInterstitial", "SampleRectangleBanner",
                             "SampleCompanyBanner", "SampleCompanyFullScreen"})
        EXPECT_FALSE(Active(name)) << name;
}

// ------------------------------------------------------------------ pause

TEST_F(AdNetworkTest, EveryReturnFromTheBackgroundIsCounted) {
    Boot();
    UserData::SetInt("PausedCount", 1);
    engine.SetPaused(true);
    EXPECT_TRUE(UserData::GetFlag("pause"));
    // Going to the background sets the pause flag but leaves the count alone. The two returns
    // below then raise it from 1 to 3.
    EXPECT_EQ(UserData::GetInt("PausedCount"), 1);
    engine.SetPaused(false);
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(UserData::GetInt("PausedCount"), 3);
    EXPECT_TRUE(log.Contains("PausedCount = 3"));
}

// ------------------------------------------------------------------ event delivery

// A mediation SDK whose events come from wherever the test raises them.
class ManualMediation final : public ads::VideoAdMediation {
  public:
    // These overrides do nothing and report nothing ready, so the events in the test come only
    // from RaiseOpened().
    void ReportAppStarted() override {}
    void Init(const std::string&) override {}
    void OnApplicationPause(bool) override {}
    void ShowRewardedVideo() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void RaiseOpened() {
        // The handler is looked up when the event runs, not when it is raised. The lambda holds
        // this object's address, so the object must outlive its pending events.
        Post([this] { rewardedEvents().opened(); });
    }
};

TEST(AdEventQueue, ClientSideEventsWaitForTheMainThreadAndForTheirOwnTurn) {
    ManualMediation sdk;
    std::vector<std::string> heard;
    const std::thread::id main = std::this_thread::get_id();
    bool offMain = false;
    ads::RewardedVideoEvents events;
    events.opened = [&] {
        // Accumulates with |=, so one call on the wrong thread stays recorded whatever later calls
        // do.
        offMain |= std::this_thread::get_id() != main;
        heard.push_back("opened");
        // Only the first event heard raises another, since the size is 2 by the second. This ends
        // the chain after two, both when delivery is immediate and when it is queued.
        if (heard.size() == 1) sdk.RaiseOpened();  // raised while dispatching: next turn
    };
    sdk.SetRewardedVideoEvents(events);

    sdk.RaiseOpened();            // without client-side callbacks: at once
    EXPECT_EQ(heard.size(), 2u);  // and the one it raised, at once too
    heard.clear();

    sdk.SetClientSideCallbacks(true);
    std::thread sdkThread([&sdk] { sdk.RaiseOpened(); });
    // Joining first means the raise has finished before the list is read: an empty list then
    // proves the event is waiting, not that the thread was slow.
    sdkThread.join();
    EXPECT_TRUE(heard.empty());
    // Delivers the event from the other thread, whose handler raises one more. That one must stay
    // pending until the next dispatch, so a handler that keeps raising events cannot hold up a
    // single call forever.
    sdk.DispatchEvents();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(sdk.pendingEvents(), 1u);
    sdk.DispatchEvents();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(offMain);
}

}  // namespace
}  // namespace star::test
