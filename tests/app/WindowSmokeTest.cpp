#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace gelbound {
namespace {

// The game in the real window, under a virtual X display, with `args`; the
// last frame is saved from the window itself.
testing::ProcessResult RunInTheWindow(const std::vector<std::string>& args, const std::string& data) {
  const std::string shot = data + "/window.png";
  // The display stack (D-Bus, X, GL) keeps allocations to the end of the
  // process; leak checks of the game's own code run in the headless tests.
  std::vector<std::string> command{"env",
                                   "SDL_AUDIODRIVER=dummy",
                                   "ASAN_OPTIONS=detect_leaks=0",
                                   "xvfb-run",
                                   "-a",
                                   "-s",
                                   "-screen 0 1280x720x24",
                                   GELBOUND_EXE,
                                   "--data-dir",
                                   data,
                                   "--screenshot",
                                   shot};
  command.insert(command.end(), args.begin(), args.end());
  const auto result = testing::RunProgram(command);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(std::filesystem::exists(shot));
  if (std::filesystem::exists(shot)) {
    EXPECT_GT(std::filesystem::file_size(shot), 1000u) << "a drawn frame, not an empty image";
  }
  return result;
}

void RunInTheWindow(const std::vector<std::string>& args) {
  if (testing::RunProgram({"xvfb-run", "--help"}).status != 0) GTEST_SKIP() << "xvfb-run is not installed";
  RunInTheWindow(args, testing::FreshFolder("window"));
}

TEST(WindowSmokeTest, TheWindowRunsAndShowsTheMenu) { RunInTheWindow({"--seconds", "2"}); }

// The test room's twenty seconds shown at their pace: every checkpoint
// compared, and nothing written where the game keeps its data.
TEST(WindowSmokeTest, TheWindowShowsAReplayToItsEndAndKeepsNothing) {
  if (testing::RunProgram({"xvfb-run", "--help"}).status != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string data = testing::FreshFolder("window-replay");
  const auto result =
      RunInTheWindow({"--replay", GELBOUND_TEST_DATA "/replays/test-room.replay", "--window", "1280x720"}, data);
  EXPECT_NE(result.out.find("1139 of 1139 frames, 10 of 10 checkpoints compared"), std::string::npos) << result.out;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), std::filesystem::directory_iterator{}), 1)
      << "the screenshot alone";
}

// A run in the window: the arena drawn, the autopilot at the sticks.
TEST(WindowSmokeTest, TheWindowPlaysTheArena) {
  RunInTheWindow({"--scene", "Game", "--bot", "--seed", "3", "--seconds", "3"});
}

}  // namespace
}  // namespace gelbound
