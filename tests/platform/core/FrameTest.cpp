/*
 * Checks how frame time becomes fixed steps, first on a bare step timer and then through a whole
 * engine. The engine tests load a scene holding one counting component, run frames, and compare
 * its counts and summed time. Totals are never reset within a test, so later expectations build on
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/engine/FixedStepTimer.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

using testing::EngineFixture;

struct StepCase {
  const char* what;
  double frameSeconds;
  int frames;
  int expectedSteps;
};

TEST(FixedStepTimerTest, CountsStepsForFrameTimes) {
  // A step is 0.02 seconds. Sixty frames of 1/60 make one second, so 50 steps; a single two-second
  // frame would owe 100 and gets 8.
  const StepCase cases[] = {
      {"60 Hz for one second", 1.0 / 60, 60, 50},     {"144 Hz for one second", 1.0 / 144, 144, 50},
      {"exactly one step a frame", 0.02, 50, 50},     {"30 Hz for one second", 1.0 / 30, 30, 50},
      {"a frame shorter than any step", 0.001, 1, 0}, {"a two-second stall is capped at eight steps", 2.0, 1, 8},
  };
  for (const StepCase& c : cases) {
    FixedStepTimer timer(8);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += timer.Advance(c.frameSeconds, 0.02);
    EXPECT_EQ(steps, c.expectedSteps) << c.what;
  }
}

TEST(FixedStepTimerTest, AStallDoesNotLeaveADebtToCatchUp) {
  FixedStepTimer timer(8);
  EXPECT_EQ(timer.Advance(2.0, 0.02), 8);
  // The steps over the cap are dropped, so the next 0.02 frame runs one step and not another
  // eight.
  EXPECT_LT(timer.Accumulated(), 0.02);
  EXPECT_EQ(timer.Advance(0.02, 0.02), 1);
}

// Counts its calls and runs a scaled timer, as the game's countdowns do.
class Clock : public ComponentOf<Clock> {
 public:
  int fixedSteps = 0;
  int frames = 0;
  float timer = 0.0f;
  float fixedDelta = 0.0f;
  void FixedUpdate() override {
    ++fixedSteps;
    // The same variable holds the step length here and the scaled frame time in Update.
    fixedDelta = Time::deltaTime;
  }
  void Update() override {
    ++frames;
    timer += Time::deltaTime;
  }
};

class FrameTest : public EngineFixture {
 protected:
  Clock* clock = nullptr;
  void SetUp() override {
    Load([&](Scene& scene) { clock = scene.CreateObject("clock")->AddComponent<Clock>(); });
  }
};

TEST_F(FrameTest, FixedStepsFollowScaledTimeAndSeeTheStepLength) {
  Frames(60);
  EXPECT_EQ(clock->fixedSteps, 50);
  EXPECT_FLOAT_EQ(clock->fixedDelta, 0.02f);
  EXPECT_NEAR(clock->timer, 1.0f, 1e-4f);
  Time::timeScale = 0.5f;
  // At half scale 60 frames add 0.5 seconds: 25 more steps, and 0.5 on the timer.
  Frames(60);
  EXPECT_EQ(clock->fixedSteps, 75);
  EXPECT_NEAR(clock->timer, 1.5f, 1e-4f);
}

TEST_F(FrameTest, TimeScaleZeroStopsStepsAndTimersButNotFrames) {
  Frames(10);
  const int steps = clock->fixedSteps;
  const float timer = clock->timer;
  Time::timeScale = 0.0f;
  Frames(120);
  EXPECT_EQ(clock->fixedSteps, steps);
  EXPECT_EQ(clock->timer, timer);
  EXPECT_EQ(clock->frames, 130) << "Update still runs, with a zero frame time";
  Time::timeScale = 1.0f;
  // What was left over before the pause is under one step, so three frames of one step each add
  // exactly three.
  Frames(3, 0.02);
  EXPECT_EQ(clock->fixedSteps, steps + 3);
}

TEST_F(FrameTest, ALongFrameIsCappedAtAThirdOfASecond) {
  // Five seconds are cut to a third of one, which would still owe 16 steps; the cap of eight
  // applies on top, while Update sees the whole third.
  engine.Tick(5.0);
  EXPECT_EQ(clock->fixedSteps, 8);
  EXPECT_NEAR(clock->timer, 1.0f / 3.0f, 1e-5f);
}

}  // namespace
}  // namespace gelbound
