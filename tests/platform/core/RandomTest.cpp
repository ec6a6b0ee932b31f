/*
 * Checks the seeded random source: whole-number ranges leave out their upper end, real ranges
 * include both ends, and a seed replays its sequence. The generator state is static, so each test
 * seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace gelbound {
namespace {

TEST(RandomTest, WholeNumberRangesNeverReachTheirUpperEnd) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // With 2000 draws over five values, a reachable value is practically certain to turn up, so the
  // set proves reach as well as bounds.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, RealRangesReachBothEnds) {
  EXPECT_EQ(Random::UnitFromStep(0), 0.0f);
  EXPECT_EQ(Random::UnitFromStep(Random::kUnitSteps), 1.0f);
  EXPECT_FLOAT_EQ(Random::UnitFromStep(Random::kUnitSteps / 2), 0.5f);
  Random::InitState(11);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(0.5f, 1.5f);
    ASSERT_GE(v, 0.5f);
    ASSERT_LE(v, 1.5f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, ASeedRepeatsItsDraws) {
  const auto draw = [] {
    std::vector<float> out;
    // Both kinds of draw are mixed so that the replay covers them together.
    for (int i = 0; i < 50; ++i) out.push_back(Random::value() + static_cast<float>(Random::Range(0, 100)));
    return out;
  };
  Random::InitState(99);
  const auto first = draw();
  Random::InitState(99);
  EXPECT_EQ(draw(), first);
  Random::InitState(100);
  EXPECT_NE(draw(), first);
}

}  // namespace
}  // namespace gelbound
