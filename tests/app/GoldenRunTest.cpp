#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"

namespace gelbound {
namespace {

std::string StateHash(const std::string& out) {
  const auto at = out.find("stateHash=");
  return at == std::string::npos ? "" : out.substr(at + 10, 16);
}

// A seeded headless run repeats itself exactly: the crowd demo's physics,
// navigation and random placement give the same state after the same time.
TEST(GoldenRunTest, ASeedGivesTheSameStateEveryTime) {
  const auto run = [](int seed) {
    const auto result = testing::RunGame("--headless --scene CrowdDemo --seconds 2 --seed " + std::to_string(seed) +
                                         " --data-dir " + testing::FreshFolder("golden"));
    EXPECT_EQ(result.status, 0) << result.err;
    return StateHash(result.out);
  };
  const std::string first = run(5);
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(run(5), first);
  EXPECT_NE(run(6), first) << "another seed places the crowd elsewhere";
}

}  // namespace
}  // namespace gelbound
