#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunGame.h"

namespace gelbound {
namespace {

// The real window, under a virtual X display: it opens, runs its frames,
// and its last frame is saved from the window itself.
TEST(WindowSmokeTest, TheWindowRunsAndShowsTheMenu) {
  if (testing::RunProgram({"xvfb-run", "--help"}).status != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string data = testing::FreshFolder("window");
  const std::string shot = data + "/window.png";
  // The display stack (D-Bus, X, GL) keeps allocations to the end of the
  // process; leak checks of the game's own code run in the headless tests.
  const auto result = testing::RunProgram({"env", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run", "-a", "-s",
                                           "-screen 0 1280x720x24", GELBOUND_EXE, "--data-dir", data, "--seconds",
                                           "2", "--screenshot", shot});
  ASSERT_EQ(result.status, 0) << result.err;
  ASSERT_TRUE(std::filesystem::exists(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u) << "a drawn frame, not an empty image";
}

}  // namespace
}  // namespace gelbound
