#include <gtest/gtest.h>

#include <fstream>

#include "profile/ProfileText.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// The headless demo of `make play`: from an empty data folder the autopilot
// gets through the first start (the notice, the nickname, the confirmation)
// into the menu, tapping only what a finger could reach.
TEST(BotRunTest, TheAutopilotRegistersAndPlaysTheMenu) {
  const std::string data = testing::FreshFolder("bot");
  const auto result = testing::RunGame("--headless --bot --seed 5 --seconds 10 --print-prefs --data-dir " + data);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("DATA\tstring\t"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("%Bot"), std::string::npos) << "the nickname it typed";
}

// From a new profile's class screen (a mage with a staff worn) into the
// dungeon: the autopilot clears the altars and reaches the exit, seed after seed.
TEST(BotRunTest, TheAutopilotReachesTheDungeonsExit) {
  const std::string profile = "0%000000%0%" + ProfileText::NewProfileBody("Tester");
  for (const int seed : {1, 2, 3}) {
    const std::string data = testing::FreshFolder("dungeon-bot-" + std::to_string(seed));
    const std::string script = data + "/enter.txt";
    std::ofstream(script) << "wait 0.1\npress ButtonClassScreen\npress ButtonDungeon\n";
    const auto result =
        testing::RunGame("--headless --bot --seed " + std::to_string(seed) + " --seconds 125 --script " + script +
                         " --setting ads.autoClose=true --data-dir " + data + " --set-pref DATA=string:" + profile);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(" dungeon=1 "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(" exit=1 "), std::string::npos) << "seed " << seed << ": " << result.out;
  }
}

}  // namespace
}  // namespace gelbound
