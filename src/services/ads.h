// ads.h — the advertising networks as the game sees them, one interface per kind of SDK.
//
// Index
//   AdError              a failure reported by an SDK (code and description)
//   AdErrorCode          the codes the simulated network reports
//   RewardPlacement      what a granted reward names (placement, reward name and amount)
//   RewardedVideoEvents  handlers of the video-ad mediation SDK's rewarded-video events
//   InterstitialEvents   handlers of its interstitial events
//   VideoAdMediation     rewarded video, interstitial load/show, app pause report; events go
//                        through a queue drained on the main thread (client-side callbacks)
//   BannerSize, BannerPosition, AdRequest, BannerView, BannerSdk
//                        the banner SDK: a banner view is created, loaded, shown and hidden
//   SpotEvent            what the Japanese network tells its observer about a spot
//   JapaneseAdNetwork    spots by id: a bottom banner shown and hidden by handle, a full-screen
//                        ad; events go to an observer registered by node name
//   AdNetworks           the three SDKs of a process
//   MakeSimulatedAdNetworks  the shipped implementation (below)
//
// The simulated network shows real advertisements of its own as overlays drawn above
// everything (RootLayer::Overlay), each saying plainly that it is a sample:
//   - rewarded video ("Prefabs/Ads/SampleVideo"): plays for the setting ads.videoSeconds
//     (default 5) with a countdown; its close button "AdClose" is there from the start so a
//     player is never trapped, but only a video watched to its end grants the reward. Events:
//     show → opened, availability false, started; end → ended, rewarded; close → closed,
//     availability true (the next video is "loaded" at once).
//   - interstitial ("Prefabs/Ads/SampleInterstitial"): needs a load first; show → opened,
//     show succeeded; "AdClose" → closed. Shown once per load.
//   - the rectangle banner ("Prefabs/Ads/SampleRectangleBanner"), 300 × 250, its outline 8
//     units above the display's bottom edge (at 1080 × 1920: x −150…150, y −632…−382).
//   - the Japanese network's bottom banner ("Prefabs/Ads/SampleCompanyBanner"), 320 × 50,
//     centred on the display's bottom edge; with size adjustment it fills the frame's width
//     (720 × 112.5: at 1080 × 1920 y −640…−527.5, at 1080 × 2400 y −800…−687.5). Its
//     full-screen ad ("Prefabs/Ads/SampleCompanyFullScreen") is closed by "AdClose".
//   Banners follow the display, not the 720 × 1280 frame: a tall phone shows more below it.
// Full-screen overlays block every tap to what lies below them; banners take the taps that
// land on them. The setting ads.fill false makes every show fail: the rewarded video reports
// availability false at start and "show failed" on each show, interstitials fail to load and
// to show, banners and the full-screen spot never appear.
// Pause: the simulated network runs inside the game's own window, so showing an advertisement
// does not send the app to the background; the game's pause and resume are only what the
// device reports. While the app is in the background (OnApplicationPause(true)) a running
// video's countdown stands still.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "services/layer.h"

namespace star {

class Engine;

namespace ads {

// A failure an SDK reports.
struct AdError {
    int code = 0;
    std::string description;
};

// Codes of the simulated network's failures.
enum AdErrorCode : int {
    kNotInitialized = 508,  // shown before Init, or Init without an app key
    kNoFill = 509,          // nothing to show (ads.fill false)
    kAdShowing = 510,       // another full-screen advertisement is open
    kNotLoaded = 520,       // an interstitial shown without a successful load
};

// What a granted reward names.
struct RewardPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// Rewarded-video events; any handler may be empty.
struct RewardedVideoEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> started;
    std::function<void()> ended;
    std::function<void(const RewardPlacement&)> rewarded;
    std::function<void(const AdError&)> showFailed;
    std::function<void(const RewardPlacement&)> clicked;
};

// Interstitial events; any handler may be empty.
struct InterstitialEvents {
    std::function<void()> ready;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> showSucceeded;
    std::function<void(const AdError&)> showFailed;
    std::function<void()> clicked;
};

// The video-ad mediation SDK. Calls come from the main thread. With client-side callbacks on,
// events wait in a queue (the SDK may raise them on a thread of its own) until the game drains
// it with DispatchEvents on the main thread; with them off they run where they are raised.
class VideoAdMediation {
  public:
    virtual ~VideoAdMediation() = default;

    virtual void ReportAppStarted() = 0;
    void SetClientSideCallbacks(bool on);
    virtual void Init(const std::string& appKey) = 0;
    // The application's pause state, as the platform reported it to the game.
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void ShowRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    // One set of handlers per kind; a later call replaces the earlier set.
    void SetRewardedVideoEvents(RewardedVideoEvents events);
    void SetInterstitialEvents(InterstitialEvents events);

    // Runs the queued events, oldest first; events raised meanwhile wait for the next call.
    void DispatchEvents();
    size_t pendingEvents() const;

  protected:
    // Raises an event: queued with client-side callbacks, else run at once. Thread-safe.
    void Post(std::function<void()> event);
    const RewardedVideoEvents& rewardedEvents() const { return rewarded_; }
    const InterstitialEvents& interstitialEvents() const { return interstitial_; }

  private:
    RewardedVideoEvents rewarded_;
    InterstitialEvents interstitial_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    bool clientSide_ = false;
};

// Banner SDK sizes and positions the game uses.
enum class BannerSize { MediumRectangle };  // 300 × 250
enum class BannerPosition { Bottom };

// An ad request; the default one asks for any advertisement.
struct AdRequest {
    std::vector<std::string> keywords;
};

// One banner of the banner SDK. Made hidden; shows only once an advertisement has loaded.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool loaded() const = 0;
    virtual bool visible() const = 0;
};

// The banner SDK.
class BannerSdk {
  public:
    virtual ~BannerSdk() = default;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                         BannerSize size,
                                                         BannerPosition position) = 0;
};

// What the Japanese network tells its observer about a spot.
enum class SpotEvent { Loaded, FailedToLoad, Shown, Closed };

// The Japanese banner network: spots are registered with the publisher and media ids, started
// (loaded), then shown. Its events go to the observer, a node known by name: while no node of
// that name exists they are dropped.
class JapaneseAdNetwork {
  public:
    using Observer = std::function<void(SpotEvent, const std::string& spotId)>;
    virtual ~JapaneseAdNetwork() = default;

    virtual void RegisterSpot(const std::string& publisherId, const std::string& mediaId,
                              const std::string& spotId) = 0;
    virtual void StartSpot(const std::string& spotId) = 0;
    // Places the spot's banner (bottom centre, size adjusted to the screen) and returns its
    // handle (0: the spot is not registered).
    virtual int ShowBanner(const std::string& spotId, bool adjustSize) = 0;
    virtual void SetBannerVisible(int handle, bool visible) = 0;
    // Opens the spot's full-screen advertisement if it has loaded.
    virtual void ShowFullScreen(const std::string& spotId) = 0;
    virtual void SetObserver(std::string nodeName, Observer observer) = 0;
};

// The three SDKs of a process.
struct AdNetworks {
    std::unique_ptr<VideoAdMediation> mediation;
    std::unique_ptr<BannerSdk> banner;
    std::unique_ptr<JapaneseAdNetwork> japanese;
};

// The simulated network of this build, drawing into `engine` and reading its settings
// (ads.videoSeconds, ads.fill) there. The engine must outlive the networks.
AdNetworks MakeSimulatedAdNetworks(Engine& engine);

}  // namespace ads
}  // namespace star
