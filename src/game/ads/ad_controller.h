// ad_controller.h — the ad placement service on the persistent node "AdController".
//
// Index
//   AdController  sets up the three ad networks at start; class-level show and hide calls of
//                 the rewarded video, interstitials, the rectangle banner and the Japanese
//                 network's banner and full-screen ad; counts returns from the background
//
// Every operation is class-level so any script calls it directly. While no "AdController"
// lives (tests without a boot, the moment after a restart) the calls only log, except that
// ShowInterstitial still restarts "PausedCount" and counts the request.
// The networks' events reach VideoScript once a frame, after the scripts' updates (frame
// tasks step), on the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/task.h"
#include "services/ads.h"

namespace star::game {

class AdController : public Component {
  public:
    // A rewarded video granted its reward and the hint screen has not applied it yet.
    static inline bool watchMovie = false;
    // The Japanese network's handle of its bottom banner (0 until the banner is made).
    static inline int adViewId = 0;
    // Interstitials asked for in this process.
    static inline int interstitialsShown = 0;
    // The no-video hook: runs on the main thread when the player asked for a rewarded video
    // and none could be shown. The hint screen sets it to open its no-video popup and clears
    // it when it goes; unset, the failure is only logged.
    static inline std::function<void()> onNoVideo;

    // The mediation SDK's app key (setting ads.appKey).
    std::string appKey;
    // The default request the rectangle banner is loaded with.
    ads::AdRequest requestRectangle;

    AdController() = default;
    ~AdController() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ShowMovieAd();
    // Asks for an interstitial and restarts the count of returns from the background.
    static void ShowInterstitial();
    static void ShowRectangleBanner();
    static void HideRectangleBanner();
    static void ShowCompanyBanner();
    static void HideCompanyBanner();
    // The Japanese network's full-screen ad (goes through the spot-ready handler).
    static void ShowCompanyAd();
    // The Japanese network's "spot ready" handler: shows the full-screen spot, ignores others.
    static void OnSpotReady(const std::string& spotId);

    // The platform's pause notification: true going to the background, false coming back.
    void OnApplicationPause(bool paused);

    // The running service's networks (nullptr while none runs). VideoScript registers its
    // handlers with the mediation SDK; tests look at the banners.
    static ads::VideoAdMediation* mediation();
    static ads::JapaneseAdNetwork* japaneseNetwork();
    static ads::BannerView* rectangleBannerView();

    // Back to the state of a fresh process.
    static void Reset();

  private:
    void MediationInit();
    void CompanyAdInit();
    void RequestRectangleBanner();
    Task DeliverEvents();

    static inline AdController* instance_ = nullptr;  // the live service, not owned

    ads::AdNetworks networks_;
    std::unique_ptr<ads::BannerView> rectangleBannerView_;
    std::string fullScreenSpotId_;
    int pauseListener_ = 0;
};

}  // namespace star::game
