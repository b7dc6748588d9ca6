// services.h — the services one engine's scripts reach: analytics, links, push.
//
// Index
//   Services             the three of an engine, attached to it; Services::Of(engine)
//   AttachAppServices    the process's own: analytics in the data directory, links opened by
//                        the device (recorded when headless), push on the desktop
//
// The ad networks are made by the script that shows them (ads.h, MakeSimulatedAdNetworks).
#pragma once

#include <memory>

#include "services/analytics.h"
#include "services/layer.h"
#include "services/links.h"
#include "services/push.h"

namespace star {

class App;
class Engine;

class Services {
  public:
    // The services of `engine`. An engine nobody gave services to (a test's) gets them on first
    // use: analytics kept in memory, links recorded, push on the desktop.
    static Services& Of(Engine& engine);

    Analytics& analytics() { return *analytics_; }
    Links& links() { return *links_; }
    Push& push() { return *push_; }

    void SetAnalytics(std::unique_ptr<Analytics> analytics) { analytics_ = std::move(analytics); }
    void SetLinks(std::unique_ptr<Links> links) { links_ = std::move(links); }
    void SetPush(std::unique_ptr<Push> push) { push_ = std::move(push); }

  private:
    std::unique_ptr<Analytics> analytics_ = std::make_unique<MemoryAnalytics>();
    std::unique_ptr<Links> links_ = std::make_unique<HeadlessLinks>();
    std::unique_ptr<Push> push_ = std::make_unique<DesktopPush>();
};

// Gives the fresh engine of `app` the process's services (GameHooks::attachServices).
void AttachAppServices(Engine& engine, const App& app);

}  // namespace star
