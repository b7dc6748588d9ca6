// push.h — push notifications.
//
// Index
//   Push                push notifications, started once with the app id
//   DesktopPush         desktop and headless form: logs that it started, delivers nothing
#pragma once

#include <string>
#include <string_view>

#include "services/layer.h"

namespace star {

// The push notification service, started once at boot with the app id from the settings.
class Push {
  public:
    virtual ~Push() = default;
    virtual void Start(std::string_view appId) = 0;
};

// There is no push service on the desktop: logs that it started with the app id and delivers
// nothing. An empty app id means push is not configured: logged, not started.
class DesktopPush final : public Push {
  public:
    void Start(std::string_view appId) override;
    bool started() const { return started_; }
    const std::string& appId() const { return appId_; }

  private:
    bool started_ = false;
    std::string appId_;
};

}  // namespace star
