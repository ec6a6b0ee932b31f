#include "app/FrameClock.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"

namespace gelbound {
namespace {

// Frames measured a little off the display's beat are played on it, and
// the game's clock ends where the wall clock does.
TEST(FrameClockTest, FramesOffTheBeatArePlayedOnIt) {
  const struct {
    double hertz;
    double jitter;  // how far a measured frame strays, either way
  } displays[] = {{60, 0.0004}, {144, 0.0002}, {120, 0.0003}, {75, 0.0}};
  for (const auto& display : displays) {
    FrameClock clock;
    std::set<double> times;
    double measured = 0.0;
    double played = 0.0;
    for (int i = 0; i < 600; ++i) {
      const double frame = 1.0 / display.hertz + (i % 2 ? display.jitter : -display.jitter);
      measured += frame;
      const double seconds = clock.Take(frame);
      played += seconds;
      times.insert(seconds);
    }
    EXPECT_NEAR(played, measured, 1.0 / FrameClock::kTicksPerSecond) << display.hertz << " Hz";
    // 75 Hz is no whole number of ticks: its frames take the two nearest.
    EXPECT_EQ(times.size(), display.hertz == 75 ? 2u : 1u) << display.hertz << " Hz";
  }
  FrameClock clock;
  EXPECT_EQ(clock.Take(1.0 / 60.0 + 0.0003), 1.0 / 60.0) << "the very frame time of a headless run";
}

TEST(FrameClockTest, AStallIsCappedAndAFrameTakesAtLeastATick) {
  FrameClock clock;
  EXPECT_EQ(clock.Take(5.0), Engine::kMaxFrameSeconds);
  EXPECT_EQ(clock.Take(1.0 / 60.0), 1.0 / 60.0) << "what the stall went over is not caught up";
  FrameClock quick;
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(quick.Take(0.0001), 1.0 / FrameClock::kTicksPerSecond) << "no frame plays no time";
}

}  // namespace
}  // namespace gelbound
