#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/ScriptedRun.h"

namespace gelbound {
namespace {

using testing::HasLine;

// Standing still from Play, an Easy run's player falls within about a
// minute (and again after a continue); the script waits for it.
constexpr const char* kPlayAndFall = "wait 1\npress Play\nwait 90\n";

struct ArenaRun {
  testing::ProcessResult result;
  std::vector<nlohmann::json> events;

  std::vector<nlohmann::json> Named(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& event : events) {
      if (event["event"] == name) found.push_back(event);
    }
    return found;
  }
  int Count(const std::string& adsLine) const {
    int count = 0;
    for (auto at = result.out.find(adsLine + "\n"); at != std::string::npos;
         at = result.out.find(adsLine + "\n", at + 1)) {
      count += at == 0 || result.out[at - 1] == '\n';
    }
    return count;
  }
};

// The menu with a stored profile of 40 crystals, Play, and the script's
// `lines` after; what the adverts did, the preferences and the run's events.
ArenaRun PlayArena(const std::string& name, const std::string& lines, const std::string& options = "", int noAds = 0) {
  const std::string data = testing::FreshFolder(name);
  const std::string script = testing::WriteScript(data, "arena.txt", kPlayAndFall + lines);
  ArenaRun run;
  run.result = testing::RunGame(testing::StartWithProfile(data, 40, noAds) + " --seed 1 " + options + " --script " +
                                script + " --events " + data + "/events.jsonl --print-ads --print-prefs");
  std::ifstream events(data + "/events.jsonl");
  for (std::string line; std::getline(events, line);) run.events.push_back(nlohmann::json::parse(line));
  return run;
}

const char* const kInterstitialShown = "shown\tinterstitial\thouse-interstitial";
const char* const kRewarded = "rewarded\trewarded\thouse-rewarded";

// With adverts on, the death brings up the interstitial; closed, it leaves
// the death panel, whose continue shows the rewarded advert and revives the
// player. The next death takes the decision again, with no interstitial left.
TEST(ArenaAdvertScript, ADeathShowsTheInterstitialAndAContinueByAdvertPlaysOnToTheNextDeath) {
  const ArenaRun run = PlayArena("arena-continue",
                                 "press ButtonCloseAdvert\nwait 0.5\npress Continue\nwait 5.5\n"
                                 "press ButtonCloseAdvert\nwait 90\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.Count(kInterstitialShown), 1) << run.result.out;
  EXPECT_EQ(run.Count("closed\tinterstitial\thouse-interstitial"), 1) << run.result.out;
  EXPECT_EQ(run.Count(kRewarded), 1) << run.result.out;
  EXPECT_TRUE(HasLine(run.result.out, "CountDeathForAds\tint\t0")) << run.result.out;

  const auto deaths = run.Named("death");
  const auto continues = run.Named("continue");
  ASSERT_EQ(deaths.size(), 2u) << "the player fell again";
  ASSERT_EQ(continues.size(), 1u);
  EXPECT_EQ(continues[0]["health"], 250) << "full health";
  EXPECT_GT(continues[0]["t"].get<double>(), deaths[0]["t"].get<double>() + 5.0) << "after the advert's five seconds";
  EXPECT_GT(deaths[1]["t"].get<double>(), continues[0]["t"].get<double>() + 3.0) << "untouchable for three seconds";
  EXPECT_NE(run.result.out.find("summary: scene=Game "), std::string::npos) << run.result.out;
}

// The interstitial takes every tap, a script's as a player's.
TEST(ArenaAdvertScript, TheDeathPanelUnderTheInterstitialCannotBePressed) {
  const ArenaRun run = PlayArena("arena-under", "press Continue\n");
  EXPECT_EQ(run.result.status, 1);
  EXPECT_NE(run.result.err.find("\"Continue\" lies under the advert on screen"), std::string::npos) << run.result.err;
  EXPECT_EQ(run.Count(kInterstitialShown), 1) << run.result.out;
  EXPECT_EQ(run.result.out.find("shown\trewarded"), std::string::npos) << run.result.out;
}

// With adverts removed no interstitial ever shows and −1 is stored, while
// the continue by rewarded advert is still offered.
TEST(ArenaAdvertScript, WithAdvertsRemovedNoInterstitialShowsButTheContinueIsOffered) {
  const ArenaRun run = PlayArena("arena-noads", "press Continue\nwait 5.5\npress ButtonCloseAdvert\nwait 1\n", "", 1);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.result.out.find("shown\tinterstitial"), std::string::npos) << run.result.out;
  EXPECT_TRUE(HasLine(run.result.out, "CountDeathForAds\tint\t-1")) << run.result.out;
  EXPECT_EQ(run.Count(kRewarded), 1) << run.result.out;
  EXPECT_EQ(run.Named("continue").size(), 1u);
}

// The death panel's crystals advert: 100 crystals on top of the run's own
// (none, standing still), and the menu.
TEST(ArenaAdvertScript, TheDeathPanelsCrystalsAdvertPaysOneHundredAndReturnsToTheMenu) {
  const ArenaRun run = PlayArena("arena-crystals",
                                 "press ButtonCloseAdvert\nwait 0.5\npress WatchAdvert\nwait 5.5\n"
                                 "press ButtonCloseAdvert\nwait 1\npress OpenMarket\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_EQ(run.Named("death").size(), 1u);
  EXPECT_EQ(run.Named("death")[0]["crystals"], 0);
  EXPECT_EQ(run.Count(kRewarded), 1) << run.result.out;
  EXPECT_TRUE(HasLine(run.result.out, "Crystals\tint\t140")) << run.result.out;
  EXPECT_NE(run.result.out.find("summary: scene=menu "), std::string::npos) << run.result.out;
}

// No advert ever loads, or the loads fail: the death panel's advert buttons
// cannot be pressed, and Restart starts the next run.
TEST(ArenaAdvertScript, WithoutAdvertsTheDeathPanelsButtonsAreGreyedAndRestartPlaysOn) {
  for (const std::string fault : {"--ads nofill", "--fail adload=3"}) {
    SCOPED_TRACE(fault);
    for (const char* button : {"Continue", "WatchAdvert"}) {
      const ArenaRun greyed = PlayArena("arena-fault", std::string("press ") + button + "\n", fault);
      EXPECT_EQ(greyed.result.status, 1) << button << " cannot be pressed";
      EXPECT_NE(greyed.result.err.find("\"" + std::string(button) + "\""), std::string::npos) << greyed.result.err;
    }
    const ArenaRun restarted = PlayArena("arena-fault", "press Restart\nwait 5\n", fault);
    ASSERT_EQ(restarted.result.status, 0) << restarted.result.err;
    EXPECT_EQ(restarted.result.out.find("shown\t"), std::string::npos) << restarted.result.out;
    EXPECT_NE(restarted.result.out.find("failed\trewarded\thouse-rewarded\t"), std::string::npos)
        << restarted.result.out;
    EXPECT_EQ(restarted.Named("death").size(), 1u);
    EXPECT_EQ(restarted.Named("respawn").size(), 1u);
    EXPECT_NE(restarted.result.out.find("summary: scene=Game "), std::string::npos) << restarted.result.out;
  }
}

}  // namespace
}  // namespace gelbound
