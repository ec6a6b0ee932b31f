/*
 * Checks where the game looks for its data folder, given the path of its executable. Each layout
 * is built as empty folders and marker files under a fresh root, the lookup runs on a path inside
 * it, and the result is compared with the expected folder. A last test asks for the real folder of
 * the running test program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/device/GameDataDir.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;

// The paths are relative to the root. The executable itself is not created, so the lookup has to
// work from its path alone.
struct Layout {
  const char* name;
  std::vector<const char*> folders;
  std::vector<const char*> files;
  const char* executable;
  const char* expected;  // relative to the root; empty: not found
};

TEST(GameDataDirTest, FoundBesideTheExecutableOrInTheBuildTreeOnly) {
  // CMakeCache.txt marks a build tree. It is accepted in the executable's folder or one level
  // above, as for build/tests, but not three levels above, as for build/a/b/c.
  const Layout layouts[] = {
      {"installed", {"usr/bin", "usr/share/gelbound"}, {}, "usr/bin/gelbound", "usr/share/gelbound"},
      {"installed as a Debian game",
       {"usr/games", "usr/share/gelbound"},
       {},
       "usr/games/gelbound",
       "usr/share/gelbound"},
      {"build tree", {"build/share/gelbound"}, {"build/CMakeCache.txt"}, "build/gelbound", "build/share/gelbound"},
      {"the tests in the build tree",
       {"build/tests", "build/share/gelbound"},
       {"build/CMakeCache.txt"},
       "build/tests/gelbound_tests",
       "build/share/gelbound"},
      {"build tree without staged data", {"build"}, {"build/CMakeCache.txt"}, "build/gelbound", ""},
      {"installed without data", {"usr/bin"}, {}, "usr/bin/gelbound", ""},
      {"a share folder that is not a build tree's",
       {"opt/share/gelbound", "opt/game"},
       {},
       "opt/game/gelbound",
       "opt/share/gelbound"},
      {"a staged folder without CMakeCache.txt is no build tree", {"copy/share/gelbound"}, {}, "copy/gelbound", ""},
      {"a build tree too far above",
       {"build/a/b/c", "build/share/gelbound"},
       {"build/CMakeCache.txt"},
       "build/a/b/c/gelbound",
       ""},
  };
  for (const Layout& layout : layouts) {
    TempFolder root;
    for (const char* folder : layout.folders) fs::create_directories(fs::path(root.Path()) / folder);
    for (const char* file : layout.files) std::ofstream(fs::path(root.Path()) / file) << "\n";
    const fs::path found = FindGameDataDir(fs::path(root.Path()) / layout.executable);
    // An empty expectation needs its own branch, since joining the root with an empty string gives
    // the root, not an empty path.
    const fs::path expected = *layout.expected ? fs::path(root.Path()) / layout.expected : fs::path();
    EXPECT_EQ(found, expected) << layout.name;
  }
}

TEST(GameDataDirTest, TheRunningTestsFindTheStagedFonts) {
  EXPECT_TRUE(fs::is_regular_file(GameDataDir() / "fonts" / "DejaVuSans.ttf")) << GameDataDir();
  EXPECT_TRUE(fs::is_regular_file(GameDataDir() / "fonts" / "DejaVuSans-Bold.ttf")) << GameDataDir();
}

}  // namespace
}  // namespace gelbound
