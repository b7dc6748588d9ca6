// The services a launch gives its engine: analytics kept in the data directory across restarts,
// links recorded when headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/engine.h"
#include "game/register.h"
#include "services/services.h"
#include "support/temp_dir.h"

namespace star {
namespace {

TEST(LaunchServices, AnalyticsLandInTheDataDirectoryBeforeAndAfterARestart) {
    test::TempDir data;
    AppOptions options;
    options.headless = true;
    options.argv0 = STARISLE_BINARY;
    options.dataDir = data / "data";
    options.language = "English";
    App app(options, game::MakeGameHooks());
    ASSERT_TRUE(app.Prepare());
    app.Boot();

    Services& first = Services::Of(app.engine());
    const auto* file = dynamic_cast<const FileAnalytics*>(&first.analytics());
    ASSERT_NE(file, nullptr) << "a launch must keep its analytics on disk, not in memory";
    EXPECT_EQ(file->file(), *options.dataDir / kAnalyticsFileName);
    EXPECT_NE(dynamic_cast<HeadlessLinks*>(&first.links()), nullptr);
    first.analytics().Event("BeforeRestart");

    app.Restart();  // a new engine, given the process's services again
    Services::Of(app.engine()).analytics().Event("AfterRestart");

    std::vector<std::string> names;
    for (const AnalyticsEvent& e : ReadAnalyticsFile(*options.dataDir / kAnalyticsFileName))
        names.push_back(e.name);
    ASSERT_GE(names.size(), 2u);
    EXPECT_NE(std::find(names.begin(), names.end(), "BeforeRestart"), names.end());
    EXPECT_EQ(names.back(), "AfterRestart");
}

}  // namespace
}  // namespace star
