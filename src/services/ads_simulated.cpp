// The simulated advertising network: real overlays of sample advertisements, driven by the
// settings ads.videoSeconds and ads.fill. See ads.h for what each advertisement does.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/backdrop.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/settings.h"
#include "engine/visible_frame.h"
#include "services/ads.h"
#include "services/ads_overlay.h"

namespace star::ads {

namespace {

// Stands in for a video mediation, a banner SDK and a spot-based network, showing template
// overlays in place of real advertisements. MakeSimulatedAdNetworks builds one of each over the
// same Engine, which must outlive them because they keep a reference to it. A show call checks its
// loaded flags, opens a SampleAdOverlay and reports through events; the overlay's callbacks later
// bring the end or the close back. The mediation and the spot network both guard those callbacks
// with a weak pointer. Banners take another path: they are built hidden and switched on or off
// once loaded.
constexpr double kDefaultVideoSeconds = 5;
constexpr double kMinVideoSeconds = 0.1;
constexpr double kMaxVideoSeconds = 600;
constexpr float kFrameWidth = 720;

// A banner stands on the display's bottom edge, as a phone's banner SDK puts it, not on the
// reference frame's: on a tall phone the frame ends above the display's bottom. `gap` keeps
// a framed banner's outline on screen. Follows every change of the display.
class DisplayBottom final : public Component {
  public:
    float height = 0;  // the banner's height in its own units (before its scale)
    float gap = 0;

    // Works out the node's centre from the display's lower edge. With a visible height of 1280, a
    // banner of height 250, gap 8 and scale 1 goes to y = -640 + 8 + 125 = -507, so its lower edge
    // lies at -632.
    void Place() {
        const float scale = node().scale().y;
        const float bottom = -VisibleFrame(engine()).y / 2;
        node().SetPosition({0, bottom + gap + height * scale / 2, 0});
    }
    void OnEnable() override { Place(); }
    void Update() override { Place(); }
};

// Walks the whole subtree, since words and pictures may sit at any depth. The Get check keeps a
// node that already has a Backdrop from receiving a second one.
void MarkBackdrop(Node& n) {
    if ((n.sprite() || n.text()) && !n.Get<Backdrop>()) n.Add<Backdrop>();
    for (Node* child : n.children()) MarkBackdrop(*child);
}

// Builds a banner from a template, left inactive so that the caller decides when it shows. The
// empty options give it no countdown and no callbacks. Returns nullptr when the template cannot be
// built.
Node* OpenBanner(Engine& engine, std::string_view resource, float height, float gap, float scale) {
    Node* n = SampleAdOverlay::Open(engine, resource, {}, false);
    if (!n) return nullptr;
    // The scale must be set before Place runs below, because Place reads it from the node.
    n->SetScale({scale, scale, 1});
    // Below the frame on a tall phone: drawn there, words and all.
    MarkBackdrop(*n);
    auto& bottom = n->Add<DisplayBottom>();
    bottom.height = height;
    bottom.gap = gap;
    // Height and gap are still 0 while Add runs, so the node is placed again once they are known;
    // otherwise its centre could rest on the display's edge.
    bottom.Place();
    return n;
}

// Settings every simulated SDK reads.
struct SimulatedFill {
    bool fill = true;
    double videoSeconds = kDefaultVideoSeconds;

    // Takes a snapshot: the mediation and the spot network read it once when constructed, so a
    // later change of the settings does not reach them, while the banner SDK reads it anew for
    // each view.
    static SimulatedFill Read(const Engine& engine) {
        SimulatedFill f;
        f.fill = engine.settings().GetBool("ads.fill", true);
        // From a blink to ten minutes: past that the sample video never seems to end.
        f.videoSeconds = engine.settings().GetDouble("ads.videoSeconds", kDefaultVideoSeconds,
                                                     kMinVideoSeconds, kMaxVideoSeconds);
        return f;
    }
};

std::string Bool(bool b) {
    return b ? "true" : "false";
}

// An overlay counts as open until its close has begun (its node goes at the end of the frame).
bool IsOpen(const NodeRef& overlay) {
    const Node* n = overlay.get();
    return n && !n->IsDestroying();
}

// ------------------------------------------------------------------- video-ad mediation

class SimulatedMediation final : public VideoAdMediation {
  public:
    explicit SimulatedMediation(Engine& engine)
        : engine_(engine), fill_(SimulatedFill::Read(engine)) {}

    void ReportAppStarted() override { LogInfo("sample ads: mediation told the app started"); }

    void Init(const std::string& appKey) override {
        // Without a key initialized_ stays false, so later loads and shows answer kNotInitialized
        // and both availability queries return false.
        if (appKey.empty()) {
            LogWarn(
                "sample ads: mediation initialised without an app key (ads.appKey); "
                "nothing will show");
            return;
        }
        initialized_ = true;
        videoAvailable_ = fill_.fill;
        LogInfo("sample ads: mediation initialised, fill " + Bool(fill_.fill));
        // Copied so that the event carries the value set here, whatever videoAvailable_ holds by
        // the time the posted call runs.
        const bool available = videoAvailable_;
        Post([this, available] { Raise(rewardedEvents().availabilityChanged, available); });
    }

    void OnApplicationPause(bool paused) override { paused_ = paused; }

    void ShowRewardedVideo() override {
        if (const AdError e = ShowRefusal(videoAvailable_, kNoFill, "No ads to show"); e.code) {
            Post([this, e] { Raise(rewardedEvents().showFailed, e); });
            return;
        }
        SampleAdOverlay::Options o;
        o.seconds = fill_.videoSeconds;
        o.paused = PausedClock();
        // The reward hangs on the countdown's end alone: closing the overlay raises no reward. The
        // ended event is posted ahead of the rewarded one.
        o.onEnded = Guard([this] {
            Post([this] { Raise(rewardedEvents().ended); });
            Post([this] {
                Raise(rewardedEvents().rewarded,
                      RewardPlacement{"DefaultRewardedVideo", "Hint", 1});
            });
        });
        o.onClose = Guard([this] {
            // A video could open only with fill on, and fill_ does not change after construction,
            // so this restores true and agrees with the availability event posted below.
            videoAvailable_ = fill_.fill;  // the next video is ready at once
            Post([this] { Raise(rewardedEvents().closed); });
            Post([this] { Raise(rewardedEvents().availabilityChanged, true); });
        });
        // On failure videoAvailable_ has not been touched yet, so the caller gets showFailed and
        // may try again.
        if (!Open("Prefabs/Ads/SampleVideo", std::move(o))) {
            Post([this] {
                Raise(rewardedEvents().showFailed, AdError{kNoFill, "No ads to show"});
            });
            return;
        }
        // Cleared once the overlay exists; onClose sets it again. The events are posted in the
        // order opened, unavailable, started.
        videoAvailable_ = false;
        Post([this] { Raise(rewardedEvents().opened); });
        Post([this] { Raise(rewardedEvents().availabilityChanged, false); });
        Post([this] { Raise(rewardedEvents().started); });
    }

    bool IsRewardedVideoAvailable() const override { return initialized_ && videoAvailable_; }

    // Loading sets a flag and does not count: two loads before a show still allow a single show. A
    // failed load leaves the flag as it was.
    void LoadInterstitial() override {
        if (!initialized_) {
            Post([this] {
                Raise(interstitialEvents().loadFailed,
                      AdError{kNotInitialized, "SDK not initialised"});
            });
        } else if (!fill_.fill) {
            Post([this] {
                Raise(interstitialEvents().loadFailed, AdError{kNoFill, "No ads to show"});
            });
        } else {
            interstitialLoaded_ = true;
            Post([this] { Raise(interstitialEvents().ready); });
        }
    }

    void ShowInterstitial() override {
        if (const AdError e =
                ShowRefusal(interstitialLoaded_, kNotLoaded, "No interstitial loaded");
            e.code) {
            Post([this, e] { Raise(interstitialEvents().showFailed, e); });
            return;
        }
        // Seconds stays 0, so an interstitial has no countdown and needs neither a paused clock
        // nor onEnded.
        SampleAdOverlay::Options o;
        o.onClose = Guard([this] { Post([this] { Raise(interstitialEvents().closed); }); });
        if (!Open("Prefabs/Ads/SampleInterstitial", std::move(o))) {
            Post([this] {
                Raise(interstitialEvents().showFailed,
                      AdError{kNotLoaded, "No interstitial loaded"});
            });
            return;
        }
        interstitialLoaded_ = false;  // one show per load
        Post([this] { Raise(interstitialEvents().opened); });
        Post([this] { Raise(interstitialEvents().showSucceeded); });
    }

    bool IsInterstitialReady() const override { return initialized_ && interstitialLoaded_; }

  private:
    template <class F, class... A>
    static void Raise(const F& handler, A&&... args) {
        // Handlers that nobody has set are skipped; calling an empty std::function would throw.
        if (handler) handler(std::forward<A>(args)...);
    }

    // Why a show cannot happen now (code 0: it can).
    AdError ShowRefusal(bool ready, int notReadyCode, const char* notReady) const {
        if (!initialized_) return {kNotInitialized, "SDK not initialised"};
        if (IsOpen(open_)) return {kAdShowing, "Another advertisement is showing"};
        if (!ready) return {notReadyCode, notReady};
        return {};
    }

    bool Open(std::string_view resource, SampleAdOverlay::Options o) {
        Node* overlay = SampleAdOverlay::Open(engine_, resource, std::move(o));
        // Assigned on failure too: a null overlay then counts as not open and does not block the
        // next show.
        open_ = overlay;
        return overlay != nullptr;
    }

    // The overlay may outlive this SDK (its node is freed separately): its callbacks check
    // that the SDK is still there.
    std::function<void()> Guard(std::function<void()> f) const {
        // A weak pointer, since a shared one held by the overlay would keep the token alive and
        // the check would never fail.
        std::weak_ptr<int> alive = alive_;
        return [alive, f = std::move(f)] {
            if (!alive.expired()) f();
        };
    }
    std::function<bool()> PausedClock() const {
        std::weak_ptr<int> alive = alive_;
        // The expiry test comes first so that paused_ is not read through a dangling this. Once
        // the SDK is gone the answer is false and the overlay's clock runs on.
        return [alive, this] { return !alive.expired() && paused_; };
    }

    Engine& engine_;
    SimulatedFill fill_;
    bool initialized_ = false;
    bool paused_ = false;
    bool videoAvailable_ = false;
    bool interstitialLoaded_ = false;
    NodeRef open_;
    // Holds no data of interest; its lifetime marks this object's own, and the callbacks watch it
    // through weak pointers.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// ------------------------------------------------------------------- banner SDK

class SimulatedBannerView final : public BannerView {
  public:
    SimulatedBannerView(Engine& engine, bool fill, const std::string& adUnitId)
        : fill_(fill), adUnitId_(adUnitId) {
        // 300 × 250, its outline just inside the display's bottom edge.
        if (Node* n = OpenBanner(engine, "Prefabs/Ads/SampleRectangleBanner", 250, 8, 1)) node_ = n;
    }

    void LoadAd(const AdRequest&) override {
        if (adUnitId_.empty()) {
            LogWarn("sample ads: banner without an ad unit id (ads.rectangleAdUnitId)");
            return;
        }
        loaded_ = fill_;
        if (!loaded_) LogInfo("sample ads: rectangle banner has no advertisement to show");
    }
    void Show() override {
        // A Show before a successful LoadAd is dropped and not remembered, so the caller has to
        // call Show again after loading.
        if (Node* n = node_.get(); n && loaded_) n->SetActive(true);
    }
    void Hide() override {
        if (Node* n = node_.get()) n->SetActive(false);
    }
    bool loaded() const override { return loaded_; }
    bool visible() const override {
        const Node* n = node_.get();
        return n && n->activeSelf();
    }

  private:
    bool fill_;
    std::string adUnitId_;
    bool loaded_ = false;
    NodeRef node_;
};

class SimulatedBannerSdk final : public BannerSdk {
  public:
    explicit SimulatedBannerSdk(Engine& engine) : engine_(engine) {}
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, BannerSize,
                                                 BannerPosition) override {
        return std::make_unique<SimulatedBannerView>(engine_, SimulatedFill::Read(engine_).fill,
                                                     adUnitId);
    }

  private:
    Engine& engine_;
};

// ------------------------------------------------------------------- Japanese network

class SimulatedJapaneseNetwork final : public JapaneseAdNetwork {
  public:
    explicit SimulatedJapaneseNetwork(Engine& engine)
        : engine_(engine), fill_(SimulatedFill::Read(engine).fill) {}

    void RegisterSpot(const std::string& publisherId, const std::string& mediaId,
                      const std::string& spotId) override {
        if (publisherId.empty() || mediaId.empty() || spotId.empty()) {
            LogWarn("sample ads: Japanese network spot needs a publisher, media and spot id");
            return;
        }
        // Registering a spot again resets it to not loaded, so it needs another StartSpot.
        spots_[spotId] = Spot{};
        LogInfo("sample ads: Japanese network spot " + spotId + " registered");
    }

    void StartSpot(const std::string& spotId) override {
        auto it = spots_.find(spotId);
        if (it == spots_.end()) return;
        // Banners already made from this spot are not touched here; one created before loading
        // stays hidden until SetBannerVisible is called.
        it->second.loaded = fill_;
        Notify(fill_ ? SpotEvent::Loaded : SpotEvent::FailedToLoad, spotId);
    }

    int ShowBanner(const std::string& spotId, bool adjustSize) override {
        auto it = spots_.find(spotId);
        // 0 means no banner. Real handles start at 1, so the two cannot be confused.
        if (it == spots_.end()) return 0;
        // 320 × 50 at the bottom centre; size adjustment fits it to the frame's width.
        const float scale = adjustSize ? kFrameWidth / 320.f : 1.f;
        Node* n = OpenBanner(engine_, "Prefabs/Ads/SampleCompanyBanner", 50, 0, scale);
        if (!n) return 0;
        n->SetActive(it->second.loaded);
        const int handle = nextHandle_++;
        banners_[handle] = Banner{n->ref(), spotId};
        return handle;
    }

    void SetBannerVisible(int handle, bool visible) override {
        auto it = banners_.find(handle);
        if (it == banners_.end()) return;
        auto spot = spots_.find(it->second.spotId);
        // Looked up at each call, so the spot's present state counts and not the one it had when
        // the banner was made.
        const bool loaded = spot != spots_.end() && spot->second.loaded;
        if (Node* n = it->second.node.get()) n->SetActive(visible && loaded);
    }

    void ShowFullScreen(const std::string& spotId) override {
        auto it = spots_.find(spotId);
        if (it == spots_.end() || !it->second.loaded) {
            LogInfo("sample ads: Japanese network full-screen spot " + spotId +
                    " has nothing to show");
            return;
        }
        if (IsOpen(fullScreen_)) return;
        std::weak_ptr<int> alive = alive_;
        SampleAdOverlay::Options o;
        // Takes its own copy of spotId, because the parameter is a reference that may be gone by
        // the time the overlay closes.
        o.onClose = [this, alive, spotId] {
            if (!alive.expired()) Notify(SpotEvent::Closed, spotId);
        };
        fullScreen_ =
            SampleAdOverlay::Open(engine_, "Prefabs/Ads/SampleCompanyFullScreen", std::move(o));
        // The spot stays loaded after a show, unlike an interstitial, so it can be shown again
        // without another StartSpot.
        if (fullScreen_.get()) Notify(SpotEvent::Shown, spotId);
    }

    void SetObserver(std::string nodeName, Observer observer) override {
        observerName_ = std::move(nodeName);
        observer_ = std::move(observer);
    }

  private:
    struct Spot {
        bool loaded = false;
    };
    struct Banner {
        NodeRef node;
        std::string spotId;
    };

    void Notify(SpotEvent event, const std::string& spotId) {
        // Messages go to the observer by node name, as to a receiver on the screen.
        if (observer_ && !observerName_.empty() && engine_.tree().Find(observerName_))
            observer_(event, spotId);
    }

    Engine& engine_;
    bool fill_;
    std::map<std::string, Spot> spots_;
    std::map<int, Banner> banners_;
    int nextHandle_ = 1;
    NodeRef fullScreen_;
    std::string observerName_;
    Observer observer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

AdNetworks MakeSimulatedAdNetworks(Engine& engine) {
    AdNetworks n;
    n.mediation = std::make_unique<SimulatedMediation>(engine);
    n.banner = std::make_unique<SimulatedBannerSdk>(engine);
    n.japanese = std::make_unique<SimulatedJapaneseNetwork>(engine);
    return n;
}

}  // namespace star::ads
