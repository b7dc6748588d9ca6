// Where assets, the settings file and the data directory are found.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/paths.h"
#include "support/temp_dir.h"

namespace star {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// An installed layout: games/starisle with games/assets, share/games/starisle/assets and a
// source tree.
class InstallTree : public ::testing::Test {
  protected:
    // Members initialise in declaration order and the two paths below are built from root, so root
    // has to stay first.
    TempDir root;
    fs::path exeDir = root / "games";
    fs::path source = root / "src" / "assets";

    void SetUp() override {
        // Set-up writes its installed files under share/games/starisle, which is this compiled-in
        // path joined to games/. With another value the fatal assertion skips the test body,
        // instead of leaving mismatched roots to explain.
        ASSERT_EQ(fs::path(STARISLE_INSTALLED_DATA), fs::path("../share/games/starisle"));
        // tap.wav exists in the built and installed roots, Door.svg in the installed and source
        // roots, and the stump in the source alone, so each step of the search order has a file
        // that shows it.
        root.Write("games/assets/Sounds/SE/tap.wav", "built");
        root.Write("share/games/starisle/assets/Sounds/SE/tap.wav", "installed");
        root.Write("share/games/starisle/assets/Images/Room_Texture2/Door.svg", "installed");
        root.Write("src/assets/Images/Room_Texture2/Door.svg", "source");
        root.Write("src/assets/Prefabs/Room3/Detail_Stump.json", "source");
        // Two levels above games/assets, so "../../secret.txt" taken from that root names a file
        // that really exists.
        root.Write("secret.txt", "outside");
    }
};

TEST_F(InstallTree, RootsAreBuiltThenInstalledThenSource) {
    const AssetRoots roots = AssetRootsBeside(exeDir, source);
    ASSERT_EQ(roots.dirs.size(), 3u);
    // Roots come back in canonical form while path equality compares text, so the expected side is
    // canonicalised too, in case the temporary directory is reached through a link.
    EXPECT_EQ(roots.dirs[0], fs::weakly_canonical(root / "games/assets"));
    EXPECT_EQ(roots.dirs[1], fs::weakly_canonical(root / "share/games/starisle/assets"));
    EXPECT_EQ(roots.dirs[2], fs::weakly_canonical(source));

    const struct {
        const char* name;
        // Empty when no root has the name. A directory name resolves as well: Images/Room_Texture2
        // exists in two roots and yields the installed one.
        std::optional<fs::path> found;
    } cases[] = {
        {"Sounds/SE/tap.wav", roots.dirs[0] / "Sounds/SE/tap.wav"},
        {"Images/Room_Texture2/Door.svg", roots.dirs[1] / "Images/Room_Texture2/Door.svg"},
        {"Prefabs/Room3/Detail_Stump.json", roots.dirs[2] / "Prefabs/Room3/Detail_Stump.json"},
        {"Images/Room_Texture2", roots.dirs[1] / "Images/Room_Texture2"},
        {"Prefabs/Room3/Detail_None.json", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(roots.Resolve(c.name), c.found) << c.name;
}

TEST_F(InstallTree, MissingRootsAreLeftOutAndARootReachedTwiceIsSearchedOnce) {
    fs::remove_all(root / "share");
    // The source argument repeats the built root and the installed root is gone, so three
    // candidates shrink to one.
    const AssetRoots roots = AssetRootsBeside(exeDir, exeDir / "assets");
    ASSERT_EQ(roots.dirs.size(), 1u);
    EXPECT_EQ(roots.dirs[0], fs::weakly_canonical(root / "games/assets"));
    EXPECT_TRUE(AssetRootsBeside({}, root / "nowhere").dirs.empty());
}

TEST_F(InstallTree, OverrideIsTheOnlyRoot) {
    const AssetRoots roots = FindAssetRoots("starisle", root / "src" / "assets");
    ASSERT_EQ(roots.dirs.size(), 1u);
    // tap.wav lies in the fixture's two other roots but not under the override, so a miss must
    // stay a miss.
    EXPECT_EQ(roots.Resolve("Sounds/SE/tap.wav"), std::nullopt);
    EXPECT_TRUE(roots.Resolve("Prefabs/Room3/Detail_Stump.json").has_value());
}

TEST_F(InstallTree, NamesThatLeaveTheRootsAreRefused) {
    const AssetRoots roots = AssetRootsBeside(exeDir, source);
    // Kept in a named string because the list below holds only its c_str() pointer.
    const std::string absolute = (root / "secret.txt").string();
    // A ".." segment is refused wherever it stands, even in "a/..", which would end at the root
    // itself. Backslashes count as separators here.
    for (const char* name :
         {"../../secret.txt", "Images/../../../secret.txt", "..", "a/..", "/etc/passwd",
          absolute.c_str(), "", "..\\secret.txt", "Images\\..\\..\\x"}) {
        LogCapture log;
        EXPECT_FALSE(IsSafeResourcePath(name)) << name;
        EXPECT_EQ(roots.Resolve(name), std::nullopt) << name;
        // The capture is new for each name, so this count covers both calls above: one warning
        // between them, not one each.
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warn);
    }
    // Two dots matter only as a whole segment; inside a longer name, or as a leading "./", dots
    // are accepted.
    for (const char* name : {"Images/a.svg", "./Sounds/SE/tap.wav", "a..b/c", "..a/b", "x.."})
        EXPECT_TRUE(IsSafeResourcePath(name)) << name;
}

TEST_F(InstallTree, ConfigFileBesideTheExecutableComesFirst) {
    const fs::path sourceConfig = root / "src" / "config";
    // Files are then added from lowest to highest priority, so each write has to change the
    // answer.
    EXPECT_EQ(FindConfigFileBeside(exeDir, sourceConfig), std::nullopt);
    root.Write("src/config/settings.json", "{}");
    EXPECT_EQ(FindConfigFileBeside(exeDir, sourceConfig), sourceConfig / "settings.json");
    root.Write("share/games/starisle/config/settings.json", "{}");
    EXPECT_EQ(FindConfigFileBeside(exeDir, sourceConfig),
              (root / "share/games/starisle/config/settings.json").lexically_normal());
    root.Write("games/config/settings.json", "{}");
    EXPECT_EQ(FindConfigFileBeside(exeDir, sourceConfig), exeDir / "config/settings.json");
}

TEST(ExecutableDir, IsTheDirectoryOfThisTestBinary) {
    EXPECT_EQ(fs::weakly_canonical(ExecutableDir("")),
              fs::weakly_canonical(fs::path(STARISLE_BUILD_DIR) / "tests"));
    // Nothing beside the test binary: the source tree's settings are found.
    EXPECT_EQ(FindConfigFile(""), fs::path(STARISLE_SOURCE_CONFIG) / "settings.json");
}

TEST(DefaultDataDir, LiesInTheUsersDataHomeAndExists) {
    TempDir home;
    const char* old = getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. An empty optional
    // means the variable was unset and must be unset again.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const fs::path dir = DefaultDataDir();
    if (saved)
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(dir.string().rfind(home.path().string(), 0), 0u) << dir;
    EXPECT_TRUE(fs::is_directory(dir)) << dir;
}

}  // namespace
}  // namespace star
