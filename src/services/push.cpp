// Push notifications on the desktop: nothing to deliver, but the start is visible in the log.
#include <string>

#include "engine/log.h"
#include "services/push.h"

namespace star {

void DesktopPush::Start(std::string_view appId) {
    if (appId.empty()) {
        LogInfo("push notifications not configured (no app id); not started");
        return;
    }
    started_ = true;
    appId_ = appId;
    LogInfo("push notifications started (app id " + appId_ + "); none are delivered here");
}

}  // namespace star
