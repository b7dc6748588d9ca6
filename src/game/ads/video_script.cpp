/*
 * Connects the mediation SDK's callbacks to this component. Start needs a live AdController, wraps
 * each handler so that it looks its node up again when called, and hands two sets of handlers to
 * the SDK. AdController's frame task later dispatches the events that reach them. Results leave
 * through AdController's static fields, UserData and Sound.
 */
#include "game/ads/video_script.h"

#include <string>

#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

namespace {

std::string Bool(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void VideoScript::Start() {
    LogInfo("Tester VideoStart");
    ads::VideoAdMediation* sdk = AdController::mediation();
    if (!sdk) {
        LogWarn("VideoScript: no ad service is running; video events go unheard");
        return;
    }
    // The handlers go with this node: a handler that outlives it does nothing.
    const NodeRef self = nodeRef();
    // Turns a member function into a callback that holds a node reference instead of this. Each
    // call resolves the node and then the script, and drops the event if either is gone. The
    // generic arguments let one helper serve handlers with no parameters as well as those taking a
    // flag, a placement or an error.
    auto bind = [self](auto method) {
        return [self, method](auto&&... args) {
            if (Node* n = self.get())
                if (auto* script = n->Get<VideoScript>()) (script->*method)(args...);
        };
    };
    ads::RewardedVideoEvents video;
    video.opened = bind(&VideoScript::OnVideoOpened);
    video.closed = bind(&VideoScript::OnVideoClosed);
    video.availabilityChanged = bind(&VideoScript::OnVideoAvailabilityChanged);
    video.started = bind(&VideoScript::OnVideoStarted);
    video.ended = bind(&VideoScript::OnVideoEnded);
    video.rewarded = bind(&VideoScript::OnVideoRewarded);
    video.showFailed = bind(&VideoScript::OnVideoShowFailed);
    sdk->SetRewardedVideoEvents(std::move(video));
    ads::InterstitialEvents interstitial;
    interstitial.ready = bind(&VideoScript::OnInterstitialReady);
    interstitial.opened = bind(&VideoScript::OnInterstitialOpened);
    interstitial.closed = bind(&VideoScript::OnInterstitialClosed);
    interstitial.showFailed = bind(&VideoScript::OnInterstitialShowFailed);
    sdk->SetInterstitialEvents(std::move(interstitial));
}

void VideoScript::OnVideoOpened() {
    LogInfo("Tester 開いた");
}

// The logged flag tells whether a reward is waiting to be applied at the moment of closing.
void VideoScript::OnVideoClosed() {
    LogInfo("Tester 閉じた" + Bool(AdController::watchMovie));
    Sound::PlayBGM("game", 1);
}

void VideoScript::OnVideoAvailabilityChanged(bool available) {
    LogInfo("Tester 広告在庫の有無, value = " + Bool(available));
}

void VideoScript::OnVideoStarted() {
    LogInfo("Tester 開始");
}

void VideoScript::OnVideoEnded() {
    LogInfo("Tester 終了" + Bool(AdController::watchMovie));
}

// Only records the reward: watchMovie stays true until other code consumes it, so closing the
// video does not lose it.
void VideoScript::OnVideoRewarded(const ads::RewardPlacement& placement) {
    AdController::watchMovie = true;
    // The pause the video itself may have caused must not bring an interstitial after it.
    UserData::SetFlag("pause", false);
    UserData::SetInt("showHintCount", 0);
    LogInfo("Tester 報酬を受ける" + std::to_string(placement.rewardAmount) +
            " name = " + placement.rewardName);
}

void VideoScript::OnVideoShowFailed(const ads::AdError& error) {
    LogInfo("Tester 失敗" + std::to_string(error.code) + ", description : " + error.description);
    TellNoVideo();
}

void VideoScript::OnInterstitialReady() {
    LogInfo("Tester インステ表示可能");
}

void VideoScript::OnInterstitialOpened() {
    Sound::StopAllSound();
    LogInfo("Tester インステ表示");
}

// Requests the following interstitial as soon as this one is gone. The service is looked up afresh
// because it may have ended since Start.
void VideoScript::OnInterstitialClosed() {
    Sound::PlayBGM("game", 1);
    if (ads::VideoAdMediation* sdk = AdController::mediation()) sdk->LoadInterstitial();
}

void VideoScript::OnInterstitialShowFailed(const ads::AdError& error) {
    LogInfo("Tester インステ表示失敗, code :  " + std::to_string(error.code) +
            ", description : " + error.description);
}

// Runs a copy because a handler that resets onNoVideo would otherwise destroy the callable,
// captures included, while it is still executing.
void VideoScript::TellNoVideo() {
    if (AdController::onNoVideo) {
        const auto handler = AdController::onNoVideo;  // it may clear itself
        handler();
    } else {
        LogInfo("VideoScript: no video to show, and no screen to say so");
    }
}

}  // namespace star::game
