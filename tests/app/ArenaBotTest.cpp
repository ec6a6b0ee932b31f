#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunGame.h"

namespace gelbound {
namespace {

std::string StateHash(const std::string& out) {
  const auto at = out.find("stateHash=");
  return at == std::string::npos ? "" : out.substr(at + 10, 16);
}

// The autopilot plays the arena as a decent player: on Easy it gets through
// the first ten waves and kills the first boss, with its hands on every
// control a player has (sticks, fire, number keys, potions, the special
// attack).
TEST(ArenaBotTest, OnEasyTheAutopilotKillsTheBossOfWaveTen) {
  const std::string data = testing::FreshFolder("arena-bot");
  const auto result = testing::RunGame(
      "--headless --scene Game --bot --seed 4 --seconds 130 --set-pref Complexity=int:1 "
      "--set-pref Buf=int:-1 --data-dir " +
      data + " --events " + data + "/events.jsonl");
  ASSERT_EQ(result.status, 0) << result.err;
  std::ifstream events(data + "/events.jsonl");
  int upgrades = 0;
  int lastWave = 0;
  bool bossKilled = false;
  for (std::string line; std::getline(events, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    if (event["event"] == "wave") lastWave = event["wave"].get<int>();
    upgrades += event["event"] == "upgrade";
    if (event["event"] == "enemyDeath" && event["boss"].get<bool>()) bossKilled = true;
    EXPECT_NE(event["event"], "death") << line;
  }
  EXPECT_GE(lastWave, 10);
  EXPECT_TRUE(bossKilled) << result.out;
  EXPECT_GT(upgrades, 5) << "it buys upgrades with the number keys";
}

TEST(ArenaBotTest, TheSameSeedPlaysTheSameRun) {
  const std::string args =
      "--headless --scene Game --bot --seed 9 --seconds 40 --set-pref Complexity=int:2 --data-dir ";
  const auto first = testing::RunGame(args + testing::FreshFolder("arena-bot-a"));
  const auto second = testing::RunGame(args + testing::FreshFolder("arena-bot-b"));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_FALSE(StateHash(first.out).empty());
  EXPECT_EQ(StateHash(first.out), StateHash(second.out));
}

}  // namespace
}  // namespace gelbound
