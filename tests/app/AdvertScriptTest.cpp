#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "support/RunGame.h"
#include "support/ScriptedRun.h"

namespace gelbound {
namespace {

using testing::HasLine;
using testing::StartWithProfile;
using testing::WriteScript;

// The market's advert watched to the end, closed by the script: 100 crystals,
// the menu again, and the balance still there at the next start.
TEST(AdvertScript, TheMarketsAdvertPaysOneHundredCrystalsThatTheNextStartKeeps) {
  const std::string data = testing::FreshFolder("advert-crystals");
  const std::string script = WriteScript(data, "adverts.txt",
                                         "wait 1\npress OpenMarket\npress WatchAdvert\nwait 6\n"
                                         "press ButtonCloseAdvert\nwait 1\n");
  const auto run = testing::RunGame(StartWithProfile(data, 40) + " --script " + script + " --print-ads --print-prefs");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(HasLine(run.out, "Crystals\tint\t140")) << run.out;
  for (const char* line : {"initialized", "loaded\trewarded\thouse-rewarded", "shown\trewarded\thouse-rewarded",
                           "rewarded\trewarded\thouse-rewarded", "closed\trewarded\thouse-rewarded"}) {
    EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
  }
  EXPECT_GT(run.out.find("rewarded\trewarded"), run.out.find("closed\trewarded")) << "paid once closed\n" << run.out;

  const auto next = testing::RunGame("--headless --data-dir " + data + " --seconds 0.5 --print-prefs");
  EXPECT_TRUE(HasLine(next.out, "Crystals\tint\t140")) << next.out;
}

TEST(AdvertScript, ClosedEarlyTheAdvertPaysNothingAndTheMenuStays) {
  const std::string data = testing::FreshFolder("advert-early");
  const std::string script = WriteScript(data, "adverts.txt",
                                         "wait 1\npress OpenMarket\npress WatchAdvert\nwait 2\n"
                                         "press ButtonCloseAdvert\npress ButtonLoseReward\nwait 5\npress Back\n");
  const auto run = testing::RunGame(StartWithProfile(data, 40) + " --script " + script + " --print-ads --print-prefs");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(HasLine(run.out, "Crystals\tint\t40")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "closed\trewarded\thouse-rewarded")) << run.out;
  EXPECT_FALSE(HasLine(run.out, "rewarded\trewarded\thouse-rewarded")) << run.out;
}

// Every fault leaves the menu playable, with the advert button greyed.
TEST(AdvertScript, WithoutAdvertsTheButtonIsGreyedAndTheMarketStillWorks) {
  for (const std::string fault : {"--ads nofill", "--ads offline", "--offline", "--fail adload=1"}) {
    SCOPED_TRACE(fault);
    const std::string data = testing::FreshFolder("advert-fault");
    const std::string script =
        WriteScript(data, "adverts.txt", "wait 1\npress OpenMarket\npress Buy0\nwait 1\npress WatchAdvert\n");
    const auto run =
        testing::RunGame(StartWithProfile(data, 40) + " " + fault + " --script " + script + " --print-ads");
    EXPECT_EQ(run.status, 1) << "the greyed button cannot be pressed";
    EXPECT_NE(run.err.find("WatchAdvert"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("failed\trewarded\thouse-rewarded\t"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("shown\t"), std::string::npos) << run.out;
  }
}

// The bot taps whatever it can reach; under an advert that is only the
// advert's own buttons, and an advert it leaves open closes itself once it
// may, so the run goes on. Over a few seeds some bot finds the market's advert.
TEST(AdvertScript, AHeadlessBotRunIsNeverStuckUnderAnAdvert) {
  int watched = 0;
  for (int seed = 1; seed <= 4; ++seed) {
    const std::string data = testing::FreshFolder("advert-bot");
    const auto run = testing::RunGame(StartWithProfile(data, 40) + " --bot --seconds 120 --print-ads --seed " +
                                      std::to_string(seed));
    ASSERT_EQ(run.status, 0) << run.err;
    for (auto shown = run.out.find("\nshown\t"); shown != std::string::npos;
         shown = run.out.find("\nshown\t", shown + 1)) {
      ++watched;
      EXPECT_NE(run.out.find("\nclosed\t", shown), std::string::npos) << "seed " << seed << ":\n" << run.out;
    }
  }
  // A dungeon far too deep for the class: the autopilot falls, the
  // interstitial of a death comes up, closes, and the run goes back to the
  // menu (by about ten seconds); twelve hold all that, and end before the
  // autopilot's random taps in the menu could start another run.
  std::string handOver = " --set-pref DungeonLevel=int:40";
  for (int i = 0; i < 11; ++i) handOver += " --set-pref st(" + std::to_string(i) + "):=string:10";
  for (int i = 0; i < 4; ++i) handOver += " --set-pref eq(" + std::to_string(i) + "):=string:#w;";
  const auto fall = testing::RunGame(StartWithProfile(testing::FreshFolder("advert-dungeon"), 40) + handOver +
                                     " --scene Dungeon --bot --seconds 12 --print-ads --seed 1");
  ASSERT_EQ(fall.status, 0) << fall.err;
  EXPECT_TRUE(HasLine(fall.out, "shown\tinterstitial\thouse-interstitial")) << fall.out;
  EXPECT_TRUE(HasLine(fall.out, "closed\tinterstitial\thouse-interstitial")) << fall.out;
  EXPECT_NE(fall.out.find("summary: scene=menu "), std::string::npos)
      << "the death panel's way back was taken: " << fall.out;
  watched += HasLine(fall.out, "shown\tinterstitial\thouse-interstitial") ? 1 : 0;
  EXPECT_GT(watched, 0);
}

TEST(AdvertScript, TheAdvertOptionsAreSettings) {
  const auto parsed = ParseCommandLine({"--ads", "nofill", "--fail", "adload=3", "--print-ads"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.printAds);
  const std::vector<std::pair<std::string, std::string>> expected{{"ads.fill", "nofill"}, {"fail.adload", "3"}};
  EXPECT_EQ(parsed.options.settings, expected);
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--ads", "sometimes"}, {"--ads"}, {"--fail", "adload=-1"}, {"--fail", "adload"}}) {
    EXPECT_NE(ParseCommandLine(bad).error, "") << bad[0];
  }
}

}  // namespace
}  // namespace gelbound
