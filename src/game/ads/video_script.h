// video_script.h — the handler of the video-ad mediation SDK's events.
//
// Index
//   VideoScript  on the persistent node "VideoScript": registers its handlers when it starts,
//                logs every event, turns the reward into AdController::watchMovie, and stops
//                and restarts the music around full-screen advertisements
//
// When a rewarded video the player asked for cannot be shown, AdController::onNoVideo runs
// (the hint screen opens its no-video popup there). Availability turning false alone does
// not open it: the player has not asked for anything then.
#pragma once

#include "engine/component.h"
#include "services/ads.h"

namespace star::game {

class VideoScript : public Component {
  public:
    void Start() override;

    // Rewarded video.
    void OnVideoOpened();
    void OnVideoClosed();
    void OnVideoAvailabilityChanged(bool available);
    void OnVideoStarted();
    void OnVideoEnded();
    void OnVideoRewarded(const ads::RewardPlacement& placement);
    void OnVideoShowFailed(const ads::AdError& error);
    // Interstitial.
    void OnInterstitialReady();
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed(const ads::AdError& error);

  private:
    void TellNoVideo();
};

}  // namespace star::game
