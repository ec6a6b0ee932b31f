#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/FrameLog.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// A second of the arena, headless: the header, then one line of eight
// numbers a frame, the physics steps adding up to the second's 50.
TEST(FrameLogTest, AHeadlessRunLogsEveryFrame) {
  const std::string data = testing::FreshFolder("frame-log");
  const std::string log = data + "/frames.txt";
  ASSERT_EQ(testing::RunGame("--headless --scene Game --seed 2 --seconds 1 --frame-log " + log + " --data-dir " + data)
                .status,
            0);
  std::ifstream in(log);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, FrameLog::kHeader);
  int frames = 0;
  int steps = 0;
  double lastWall = 0.0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double wall = 0, frame = 0, update = 0, draw = 0, present = 0;
    int fixedSteps = 0;
    long objects = 0, enemies = 0;
    ASSERT_TRUE(fields >> wall >> frame >> update >> fixedSteps >> draw >> present >> objects >> enemies) << line;
    EXPECT_GE(wall, lastWall) << line;
    EXPECT_GE(update, 0.0) << line;
    EXPECT_EQ(draw + present, 0.0) << "nothing is drawn headless";
    EXPECT_GT(objects, enemies) << line;
    lastWall = wall;
    steps += fixedSteps;
    ++frames;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_NEAR(steps, 50, 1);
}

}  // namespace
}  // namespace gelbound
