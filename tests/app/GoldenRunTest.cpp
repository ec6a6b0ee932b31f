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

// Stored fingerprints of seeded, scripted runs: a change of behaviour (a
// position, a shown screen, the order things happen in) changes them. When
// the change is meant, run the command in the failure message and store
// the new hash here with the change.
TEST(GoldenRunTest, SeededRunsEndInTheirStoredState) {
  struct Golden {
    const char* what;
    std::string args;
    const char* stateHash;
  };
  const Golden runs[] = {
      {"the menu, its shop and class screens opened by a script",
       "--headless --seed 5 --script " + std::string(GELBOUND_TEST_DATA) + "/golden-menu.script", "4092cec74e4fc662"},
      {"the crowd demo's physics and navigation", "--headless --scene CrowdDemo --seconds 2 --seed 5",
       "d387f2fe485ab1d6"},
  };
  for (const Golden& golden : runs) {
    const auto result = testing::RunGame(golden.args + " --data-dir " + testing::FreshFolder("golden"));
    EXPECT_EQ(result.status, 0) << golden.what << "\n" << result.err;
    EXPECT_EQ(StateHash(result.out), golden.stateHash) << golden.what << ": gelbound " << golden.args;
  }
}

}  // namespace
}  // namespace gelbound
