/*
 * Creates the ad networks, prepares their placements and forwards static show and hide calls to
 * the live component through instance_. Awake makes the networks and publishes the instance; Start
 * then initialises the mediation SDK, the Japanese network and the rectangle banner, and starts
 * the task that delivers mediation events each frame. The static calls check for a live instance
 * before they touch a network. Pause notifications feed a flag and a counter in UserData, which
 * ShowInterstitial sets back to zero.
 */
#include "game/ads/ad_controller.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "game/foundation/user_data.h"

namespace star::game {

namespace {

// An empty setting is only logged; the empty string is still returned and setup carries on with
// it.
std::string Setting(const Engine& engine, std::string_view key) {
    std::string value = engine.settings().GetString(key, "");
    if (value.empty()) LogWarn("AdController: the setting " + std::string(key) + " is empty");
    return value;
}

}  // namespace

// Clears instance_ only if it still points here, so a controller that has since taken over stays
// registered.
AdController::~AdController() {
    if (instance_ == this) instance_ = nullptr;
}

void AdController::Awake() {
    // The networks exist from creation on, so VideoScript can register with them whichever
    // of the two starts first.
    networks_ = ads::MakeSimulatedAdNetworks(engine());
    // Published only once networks_ is filled, because the static accessors reach straight into
    // it.
    instance_ = this;
    pauseListener_ = engine().AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void AdController::Start() {
    MediationInit();
    CompanyAdInit();
    RequestRectangleBanner();
    StartTask(DeliverEvents());
}

// The listener captures this, so it has to be removed before the component goes. An id of 0 means
// none is registered, which makes a second call harmless.
void AdController::OnDestroy() {
    if (pauseListener_) engine().RemovePauseListener(pauseListener_);
    pauseListener_ = 0;
    if (instance_ == this) instance_ = nullptr;
}

// Callbacks are switched on before Init, and the first interstitial is requested here so that one
// can be ready by the first ShowInterstitial. VideoScript requests the next one whenever an
// interstitial closes.
void AdController::MediationInit() {
    appKey = Setting(engine(), "ads.appKey");
    ads::VideoAdMediation& sdk = *networks_.mediation;
    sdk.ReportAppStarted();
    sdk.SetClientSideCallbacks(true);
    sdk.Init(appKey);
    sdk.LoadInterstitial();
}

void AdController::CompanyAdInit() {
    const std::string publisherId = Setting(engine(), "ads.japaneseNetwork.publisherId");
    const std::string mediaId = Setting(engine(), "ads.japaneseNetwork.mediaId");
    const std::string bannerSpotId = Setting(engine(), "ads.japaneseNetwork.bannerSpotId");
    // Kept in a member, unlike the other ids, because ShowCompanyAd and OnSpotReady need it after
    // setup.
    fullScreenSpotId_ = Setting(engine(), "ads.japaneseNetwork.fullScreenSpotId");
    ads::JapaneseAdNetwork& sdk = *networks_.japanese;
    sdk.RegisterSpot(publisherId, mediaId, bannerSpotId);
    sdk.StartSpot(bannerSpotId);
    // Creating the banner yields the handle that later visibility calls need, so it is made now
    // and hidden at once. HideCompanyBanner reads both instance_ and adViewId; calling it before
    // this assignment would address the wrong handle.
    adViewId = sdk.ShowBanner(bannerSpotId, true);
    HideCompanyBanner();
    sdk.RegisterSpot(publisherId, mediaId, fullScreenSpotId_);
    sdk.SetObserver("AdController", [](ads::SpotEvent event, const std::string& spotId) {
        // Indexed by the event's numeric value, so the order and number of names must follow
        // ads::SpotEvent.
        static constexpr const char* kNames[] = {"loaded", "failed to load", "shown", "closed"};
        LogInfo("AdController: spot " + spotId + " " + kNames[static_cast<int>(event)]);
    });
    sdk.StartSpot(fullScreenSpotId_);
}

void AdController::RequestRectangleBanner() {
    rectangleBannerView_ = networks_.banner->CreateBannerView(
        Setting(engine(), "ads.rectangleAdUnitId"), ads::BannerSize::MediumRectangle,
        ads::BannerPosition::Bottom);
    requestRectangle = ads::AdRequest{};
    rectangleBannerView_->LoadAd(requestRectangle);
    // Loaded but kept out of sight until ShowRectangleBanner is called.
    rectangleBannerView_->Hide();
}

Task AdController::DeliverEvents() {
    // After every script's Update, so handlers registered in any Start hear the first events.
    for (;;) {
        co_await NextFrame();
        networks_.mediation->DispatchEvents();
    }
}

void AdController::OnApplicationPause(bool paused) {
    networks_.mediation->OnApplicationPause(paused);
    if (paused) {
        // Resuming does not clear this flag here; VideoScript::OnVideoRewarded is one place that
        // does.
        UserData::SetFlag("pause", true);
        LogInfo("AdController: app paused");
        return;
    }
    const int count = UserData::CountUp("PausedCount");
    LogInfo("AdController: app resumed, PausedCount = " + std::to_string(count));
}

ads::VideoAdMediation* AdController::mediation() {
    return instance_ ? instance_->networks_.mediation.get() : nullptr;
}

ads::JapaneseAdNetwork* AdController::japaneseNetwork() {
    return instance_ ? instance_->networks_.japanese.get() : nullptr;
}

// Also null between Awake and Start, when the service is live but the banner has not been created;
// showing or hiding it then does nothing.
ads::BannerView* AdController::rectangleBannerView() {
    return instance_ ? instance_->rectangleBannerView_.get() : nullptr;
}

void AdController::ShowMovieAd() {
    if (auto* sdk = mediation())
        sdk->ShowRewardedVideo();
    else
        LogWarn("AdController: no ad service is running; no video");
}

void AdController::ShowInterstitial() {
    ++interstitialsShown;
    if (auto* sdk = mediation())
        sdk->ShowInterstitial();
    else
        LogWarn("AdController: no ad service is running; no interstitial");
    UserData::SetInt("PausedCount", 0);
}

void AdController::ShowRectangleBanner() {
    if (auto* view = rectangleBannerView()) view->Show();
}

void AdController::HideRectangleBanner() {
    if (auto* view = rectangleBannerView()) view->Hide();
}

void AdController::ShowCompanyBanner() {
    if (auto* sdk = japaneseNetwork()) sdk->SetBannerVisible(adViewId, true);
}

void AdController::HideCompanyBanner() {
    if (auto* sdk = japaneseNetwork()) sdk->SetBannerVisible(adViewId, false);
}

// Passes the service's own spot id, so the comparison in OnSpotReady holds and only an empty id
// stops the ad.
void AdController::ShowCompanyAd() {
    if (!instance_) {
        LogWarn("AdController: no ad service is running; no full-screen ad");
        return;
    }
    OnSpotReady(instance_->fullScreenSpotId_);
}

// The empty check matters when the spot setting is missing: an empty id would otherwise equal the
// empty stored one and be shown.
void AdController::OnSpotReady(const std::string& spotId) {
    if (!instance_ || spotId.empty() || spotId != instance_->fullScreenSpotId_) return;
    instance_->networks_.japanese->ShowFullScreen(spotId);
}

void AdController::Reset() {
    watchMovie = false;
    adViewId = 0;
    interstitialsShown = 0;
    onNoVideo = nullptr;
    // instance_ belongs to a live component and is cleared when it goes.
}

}  // namespace star::game
