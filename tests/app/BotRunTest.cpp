#include <gtest/gtest.h>

#include "support/RunGame.h"

namespace gelbound {
namespace {

// The headless demo of `make play`: from an empty data folder the autopilot
// gets through the first start (the notice, the nickname, the confirmation)
// into the menu, tapping only what a finger could reach.
TEST(BotRunTest, TheAutopilotRegistersAndPlaysTheMenu) {
  const std::string data = testing::FreshFolder("bot");
  const auto result = testing::RunGame("--headless --bot --seed 4 --seconds 10 --print-prefs --data-dir " + data);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("DATA\tstring\t"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("%Bot"), std::string::npos) << "the nickname it typed";
}

}  // namespace
}  // namespace gelbound
