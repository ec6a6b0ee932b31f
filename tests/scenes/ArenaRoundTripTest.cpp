#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "lobby/MarketControll.h"
#include "lobby/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileText.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// A whole arena run from the lobby and back: Play, a death, Leave, and the
// crystals the run earned in the market.
class ArenaRoundTripTest : public testing::MenuFixture {
 protected:
  ArenaRoundTripTest() { RegisterGameScenes(engine); }
  ~ArenaRoundTripTest() override {
    Input::Reset();
    Time::timeScale = 1.0f;
  }

  MovePlayer* Run() const { return engine.ActiveScene()->FindObjectOfType<MovePlayer>(true); }
  // The shown button bound to `label`, tapped as a player would.
  bool TapBound(const std::string& label) {
    for (Button* b : engine.ActiveScene()->FindObjectsOfType<Button>()) {
      if (b->HasLabel(label) && b->Press()) return true;
    }
    return false;
  }
};

TEST_F(ArenaRoundTripTest, ADeathsCrystalsReachTheMarketAfterLeaving) {
  OpenMenu();
  Step();
  ASSERT_TRUE(Tap("ComplexityUp"));  // Medium: 3 crystals a 300 experience
  ASSERT_TRUE(Tap("Play"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "Game");
  Frames(60 * 5);
  Run()->countExp = 900;
  Run()->Health = 0;
  Frames(1);
  EXPECT_TRUE(engine.ActiveScene()->Find("Canvas/DeahtPanel")) << "the death panel";
  EXPECT_EQ(pref::Crystals.Get(prefs), 9) << "900 / 300 x (2 + 1), at death";
  ASSERT_TRUE(TapBound("MovePlayer.Leave()"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "menu");
  EXPECT_EQ(pref::Crystals.Get(prefs), 9) << "after a death nothing more is added";
  Frames(10);
  auto* shop = engine.ActiveScene()->FindObjectOfType<MarketControll>(true);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Crystals, 9);
  ASSERT_TRUE(Tap("OpenMarket"));
  Frames(2);
  EXPECT_EQ(engine.ActiveScene()->Find("Canvas/Market/CrystalsCount")->GetComponent<Text>()->text, "9");
}

TEST_F(ArenaRoundTripTest, RestartBuildsAFreshArenaAndLeavingFromPauseAwardsTheCrystals) {
  OpenMenu();
  Step();
  ASSERT_TRUE(Tap("Play"));
  Frames(2);
  Run()->countExp = 650;  // Easy: 2 crystals a 300
  ASSERT_TRUE(Tap("PauseButton"));
  ASSERT_TRUE(TapBound("MovePlayer.Respawn()"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "Game");
  EXPECT_EQ(Run()->countExp, 0) << "a fresh run";
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(pref::Crystals.Get(prefs), 4);
  Run()->countExp = 300;
  ASSERT_TRUE(Tap("PauseButton"));
  ASSERT_TRUE(TapBound("MovePlayer.Leave()"));
  Frames(2);
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
  EXPECT_EQ(pref::Crystals.Get(prefs), 6);
}

// A death, the interstitial, then a continue bought with a rewarded advert:
// the run goes on where it was, the player whole and untouchable a while.
TEST_F(ArenaRoundTripTest, TheDeathPanelsAdvertBuysAContinue) {
  LocalAdverts::Options options;
  options.autoClose = true;
  LocalAdverts adverts(options, [this] { return engine.SimulatedSeconds(); });
  adverts.AttachTo(engine);
  Load(BuildGameScene, "Game");
  Frames(60 * 4);
  MovePlayer* player = Run();
  player->countKillsMobs = 3;
  player->Health = 0;
  Frames(1);
  GameObject* deathPanel = engine.ActiveScene()->Find("Canvas/DeahtPanel");
  ASSERT_NE(deathPanel, nullptr);
  Frames(60 * 5);  // the interstitial has come and gone
  Button* resume = nullptr;
  for (Button* b : engine.ActiveScene()->FindObjectsOfType<Button>()) {
    if (b->HasLabel("RewAd.ShowAd(1)")) resume = b;
  }
  ASSERT_NE(resume, nullptr);
  ASSERT_TRUE(resume->interactable) << "an advert has loaded";
  ASSERT_TRUE(resume->Press());
  Frames(60 * 7);  // watched to the end, closed, paid
  EXPECT_TRUE(player->gameObject()->activeSelf());
  EXPECT_FALSE(deathPanel->activeSelf());
  EXPECT_EQ(player->Health, player->MaxHealth);
  EXPECT_EQ(player->countKillsMobs, 3) << "the same run";
  EXPECT_EQ(Time::timeScale, 1.0f);
  engine.RegisterScene("after", [](Scene&) {});
  engine.LoadSceneNow("after");  // the adverts go before the scene that holds them
}

// The same trip through the program, as a player's session runs: a script
// works the menus (Play, then pause and Leave), the autopilot plays the run
// between, and the run's own event log says what it earned.
TEST(ArenaRoundTripScript, TheCrystalsOfAPlayedRunAreInTheProfileAfterLeaving) {
  const std::string data = testing::FreshFolder("arena-trip");
  const std::string script = data + "/trip.txt";
  std::ofstream(script) << "wait 0.1\npress Play\nwait 100\npress PauseButton\npress Leave\nwait 0.2\n";
  const std::string profile = "0%000000%40%" + ProfileText::NewProfileBody("Tester");
  const auto result = testing::RunGame("--headless --seed 3 --bot --data-dir " + data +
                                       " --set-pref DATA=string:" + profile + " --set-pref Crystals=int:40 --script " +
                                       script + " --events " + data + "/events.jsonl --print-prefs");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("summary: scene=menu "), std::string::npos) << result.out;

  std::ifstream events(data + "/events.jsonl");
  nlohmann::json leave;
  int waves = 0;
  for (std::string line; std::getline(events, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    waves += event["event"] == "wave";
    if (event["event"] == "leave") leave = event;
  }
  EXPECT_GE(waves, 5) << "the autopilot played the run";
  ASSERT_TRUE(leave.is_object()) << "the run ended by leaving";
  const int earned = leave["crystals"].get<int>();
  EXPECT_EQ(earned, leave["countExp"].get<int>() / 300 * 2) << "Easy pays 2 a 300 experience";
  EXPECT_GT(earned, 0);
  EXPECT_NE(result.out.find("Crystals\tint\t" + std::to_string(40 + earned) + "\n"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace gelbound
