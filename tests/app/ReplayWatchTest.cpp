/*
 * Checks that a recorded run can be watched at two levels: stepping and seeking the recording on
 * an engine of its own, and turning watching time into steps of it. States are compared by frame
 * number and by the hash of the scene. The watch's engine is the current one while the watch
 * lives, so tests close a watch by scope before they look at what it left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/ReplayWatch.h"
#include "app/WatchPlayback.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

const std::string kTestRoom = GELBOUND_TEST_DATA "/replays/test-room.replay";

// EXPECT is used because ASSERT returns without a value and does not compile here; a failed open
// is recorded with its error, and null is still returned.
std::unique_ptr<ReplayWatch> OpenTestRoom() {
  std::string error;
  std::unique_ptr<ReplayWatch> watch = ReplayWatch::Open(kTestRoom, &error);
  EXPECT_TRUE(watch) << error;
  return watch;
}

std::uint64_t HashOf(ReplayWatch& watch) { return watch.GetEngine().ActiveScene()->StateHash(); }

TEST(ReplayWatchTest, ASeekLandsOnTheStateOfPlayingStraightToThatFrame) {
  std::uint64_t straight = 0;
  {
    // The first watch is closed before the second opens, and its hash alone outlives it.
    auto watch = OpenTestRoom();
    while (watch->Frame() < 700) watch->Step();
    straight = HashOf(*watch);
  }
  auto watch = OpenTestRoom();
  watch->SeekTo(1000);
  EXPECT_EQ(watch->Frame(), 1000);
  watch->SeekTo(700);  // behind: played again from the start
  EXPECT_EQ(watch->Frame(), 700);
  EXPECT_EQ(HashOf(*watch), straight);
  watch->SeekTo(watch->Frames() + 50);
  EXPECT_TRUE(watch->Ended());
  EXPECT_EQ(watch->Difference(), "");
  // Frames up to 700 were played twice, so a count carried over from before the backward seek
  // would exceed the number of checkpoints.
  EXPECT_EQ(watch->ChecksDone(), watch->GetReplay().checkpoints.size()) << "every checkpoint of the second play";
}

// The game's own engine waits under the watch with its clocks, random
// state and input, and is the current engine again once the watch is over.
TEST(ReplayWatchTest, AWatchHandsTheGameBackItsEngineClocksRandomStateAndInput) {
  MemoryPreferenceStore prefs;
  DesktopDevice device;
  Engine game(prefs, device);
  Random::InitState(7);
  Time::time = 12.5;
  Time::frameCount = 99;
  Time::timeScale = 0.5f;
  Input::SetAxis("Horizontal", 0.25f);
  const auto random = Random::State();
  {
    auto watch = OpenTestRoom();
    EXPECT_EQ(&Engine::Current(), &watch->GetEngine());
    watch->SeekTo(300);
    // Going back replays from the start, so the game's state has to survive a restart of the watch
    // too.
    watch->SeekTo(100);
  }
  EXPECT_EQ(&Engine::Current(), &game);
  EXPECT_EQ(Random::State(), random);
  EXPECT_EQ(Time::time, 12.5);
  EXPECT_EQ(Time::frameCount, 99);
  EXPECT_EQ(Time::timeScale, 0.5f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
}

TEST(ReplayWatchTest, RefusesAMissingFileOrARunOfASceneThatIsNoRun) {
  std::string error;
  EXPECT_FALSE(ReplayWatch::Open(GELBOUND_TEST_DATA "/replays/missing.replay", &error));
  EXPECT_NE(error.find("there is no such file"), std::string::npos) << error;
  std::optional<Replay> menu = ReadReplay(ReadWholeFile(kTestRoom, &error).value_or(""), &error);
  ASSERT_TRUE(menu) << error;
  menu->scene = "menu";
  const std::string path = testing::FreshFolder("watch-menu") + "/menu.replay";
  // The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
  // before Open reads it.
  std::ofstream(path) << WriteReplay(*menu);
  EXPECT_FALSE(ReplayWatch::Open(path, &error));
  EXPECT_NE(error.find("its scene \"menu\" is no run of this game"), std::string::npos) << error;
}

// The watch's pace: the recorded frames that the time watched covers, at
// the speed chosen, none while paused, and a seek by the arrows.
TEST(WatchPlaybackTest, PlaysTheFramesTheWatchingTimeCoversAtTheChosenSpeed) {
  auto watch = OpenTestRoom();
  WatchPlayback playback(*watch);
  const double frame = watch->NextFrameSeconds();
  playback.Advance(5.5 * frame);
  EXPECT_EQ(watch->Frame(), 5);
  playback.Advance(0.5 * frame);
  EXPECT_EQ(watch->Frame(), 6) << "the half frame owed is played";
  playback.SetSpeed(2);
  // Three frames of time at double speed are six recorded frames: 6 + 6 = 12.
  playback.Advance(3 * frame);
  EXPECT_EQ(watch->Frame(), 12);
  playback.Act(WatchBar::Action::TogglePause, 0.0);
  playback.Advance(3 * frame);
  EXPECT_EQ(watch->Frame(), 12);
  EXPECT_TRUE(playback.BarState().paused);
  // Choosing a speed also ends the pause. Ten frames of time at speed 4 ask for 40, which the cap
  // cuts short.
  playback.Act(WatchBar::Action::Speed4, 0.0);
  playback.Advance(10 * frame);
  EXPECT_EQ(watch->Frame(), 12 + WatchPlayback::kMostFramesPerShown) << "a slow machine plays slower, not behind";
  playback.SeekBy(WatchPlayback::kArrowSeconds);
  // 28 is the 12 frames before plus a cap of 16, and 10.0 is the arrow step in seconds; changing
  // either constant means changing this line.
  EXPECT_NEAR(watch->Seconds(), 10.0 + 28 * frame, frame);
  // Twenty seconds back from a little over ten stops at the first frame.
  playback.SeekBy(-2 * WatchPlayback::kArrowSeconds);
  EXPECT_EQ(watch->Frame(), 0);
  playback.Act(WatchBar::Action::Seek, 1.0);
  EXPECT_TRUE(playback.Over());
}

}  // namespace
}  // namespace gelbound
