#include "services/ads.h"

#include <utility>

namespace star::ads {

void VideoAdMediation::SetClientSideCallbacks(bool on) {
    std::lock_guard lock(mutex_);
    clientSide_ = on;
}

void VideoAdMediation::SetRewardedVideoEvents(RewardedVideoEvents events) {
    rewarded_ = std::move(events);
}

void VideoAdMediation::SetInterstitialEvents(InterstitialEvents events) {
    interstitial_ = std::move(events);
}

void VideoAdMediation::Post(std::function<void()> event) {
    {
        std::lock_guard lock(mutex_);
        if (clientSide_) {
            queue_.push_back(std::move(event));
            return;
        }
    }
    event();
}

void VideoAdMediation::DispatchEvents() {
    // Take the batch first: a handler may raise new events (a closed interstitial asks for the
    // next one) and those belong to the next call.
    std::unique_lock lock(mutex_);
    if (queue_.empty()) return;  // most frames: made empty, a deque still allocates
    std::deque<std::function<void()>> batch;
    batch.swap(queue_);
    lock.unlock();
    for (auto& event : batch) event();
}

size_t VideoAdMediation::pendingEvents() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace star::ads
