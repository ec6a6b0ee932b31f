/*
 * Two whole headless runs are driven by script files and judged from outside, through their events
 * log, summary line and printed preferences. The starting profile goes in as the `DATA`
 * preference, built as text with a chosen dungeon level, and the changed `DATA` is read back after
 * the run and searched for short tagged fragments such as `ped2de` for the level and `prc100ce`
 * for the coins. One test leaves by the exit with rewards, the other leaves early and counts as a
 * death.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "profile/ProfileText.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// The preferences a run printed (--print-prefs), by key: "type value".
std::map<std::string, std::string> PrintedPrefs(const std::string& out) {
  // A printed line `Luck<tab>string<tab>0` becomes the entry `Luck` with the value `string 0`.
  // Lines with fewer than two tabs, such as the summary line, are passed over, and a value that
  // itself holds tabs stays whole because the split stops at the second one.
  std::map<std::string, std::string> prefs;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const std::size_t a = line.find('\t');
    // Without a first tab the second search is skipped: `a + 1` would wrap round to 0 and search
    // the line from its start.
    const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b != std::string::npos) prefs[line.substr(0, a)] = line.substr(a + 1, b - a - 1) + " " + line.substr(b + 1);
  }
  return prefs;
}

// A new profile (a mage with a staff worn) at dungeon level `level`.
std::string Profile(int level) {
  std::string body = ProfileText::NewProfileBody("Tester");
  // The new body has to contain `ped1de`. If it did not, `at` would be npos and `replace` would
  // throw std::out_of_range, so a changed profile format shows up here first.
  const std::size_t at = body.find("ped1de");
  body.replace(at, 6, "ped" + std::to_string(level) + "de");
  return "0%000000%0%" + body;
}

// The seed is fixed so that the encounter and its rewards repeat. The events log lands in the
// run's own data folder, where the test can read it afterwards. `extra` is joined on unquoted, so
// its values must not contain spaces.
testing::ProcessResult RunScript(const std::string& data, const std::string& script, const std::string& extra) {
  return testing::RunGame("--headless --seed 7 --data-dir " + data + " --script " + GELBOUND_TEST_DATA + "/" + script +
                          " --print-prefs --events " + data + "/events.jsonl " + extra);
}

TEST(DungeonScript, TheExitsRewardsArriveInTheProfile) {
  const std::string folder = testing::FreshFolder("dungeon-exit");
  const auto result = RunScript(folder, "dungeon-exit.script", "--set-pref DATA=string:" + Profile(1));
  ASSERT_EQ(result.status, 0) << result.err;
  std::ifstream events(folder + "/events.jsonl");
  std::stringstream log;
  log << events.rdbuf();
  EXPECT_NE(
      log.str().find("\"event\":\"altarStart\",\"altar\":\"Altar1\",\"dungeon\":1,\"dif\":1,\"health\":5,\"damage\":3"),
      std::string::npos)
      << "placed on the altar, the encounter starts: " << log.str();
  EXPECT_NE(log.str().find("\"event\":\"dungeonExit\",\"exp\":0,\"luck\":0"), std::string::npos) << log.str();
  EXPECT_NE(result.out.find("summary: scene=menu dungeon=1 "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(" exit=1 coins=100 "), std::string::npos) << "no experience picked up: " << result.out;
  const auto prefs = PrintedPrefs(result.out);
  const std::string data = prefs.at("DATA");
  EXPECT_NE(data.find("ped2de"), std::string::npos) << data;
  EXPECT_NE(data.find("prc100ce"), std::string::npos) << data;
  EXPECT_EQ(data.find("invinve"), std::string::npos) << "new pieces: " << data;
  EXPECT_NE(data.find("res#0009c"), std::string::npos) << "a stack of the first gem: " << data;
  // These keys carry the rewards from the dungeon to the profile. Once they are merged into `DATA`
  // they must be gone, while `Luck` stays behind with the value 0.
  for (const char* key :
       {"st(0):", "eq(3):", "newEXPC", "newCOINS", "newDungeon", "AddNewResourses", "AddNewEquipments"}) {
    EXPECT_FALSE(prefs.contains(key)) << key << " is consumed";
  }
  EXPECT_EQ(prefs.at("Luck"), "string 0");
}

// `cd` counts the deaths so far. With 2 stored, this death is the third: level 3 drops to 2 and
// the count returns to 0. Level 1 is the floor and stays 1, though the count still resets. With 0
// stored, the count becomes 1 and the level is kept.
TEST(DungeonScript, LeavingIsADeathAndTheThirdLowersTheLevel) {
  struct Case {
    int level;
    int cd;
    const char* levelAfter;
    const char* cdAfter;
  } cases[] = {{3, 2, "ped2de", "int 0"}, {1, 2, "ped1de", "int 0"}, {3, 0, "ped3de", "int 1"}};
  for (const Case& c : cases) {
    const auto result =
        RunScript(testing::FreshFolder("dungeon-leave"), "dungeon-leave.script",
                  "--set-pref cd=int:" + std::to_string(c.cd) + " --set-pref DATA=string:" + Profile(c.level));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto prefs = PrintedPrefs(result.out);
    const std::string data = prefs.at("DATA");
    EXPECT_NE(data.find(c.levelAfter), std::string::npos) << c.level << " " << c.cd << ": " << data;
    // The coins follow the level the run started at, not the lowered one: starting at level 3
    // gives `prc75ce` even when the profile ends at level 2.
    EXPECT_NE(data.find("prc" + std::to_string(25 * c.level) + "ce"), std::string::npos) << data;
    EXPECT_EQ(prefs.at("cd"), c.cdAfter);
    EXPECT_FALSE(prefs.contains("dieInDungeon"));
  }
}

}  // namespace
}  // namespace gelbound
