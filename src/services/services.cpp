/*
 * Looks up the Services attached to an engine, attaching a default set when there is none, then
 * swaps in the process's analytics and links.
 */
#include "services/services.h"

#include "engine/app.h"
#include "engine/engine.h"

namespace star {

Services& Services::Of(Engine& engine) {
    if (Services* services = engine.Attached<Services>()) return *services;
    return engine.Attach(std::make_unique<Services>());
}

void AttachAppServices(Engine& engine, const App& app) {
    Services& s = Services::Of(engine);
    s.SetAnalytics(std::make_unique<FileAnalytics>(app.dataDir()));
    // Either branch destroys the previous Links, so references from links() dangle; push stays as
    // it was.
    if (app.options().headless)
        s.SetLinks(std::make_unique<HeadlessLinks>());
    else
        s.SetLinks(MakeDeviceLinks());
}

}  // namespace star
