#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "lobby/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "profile/PrefKeys.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"
#include "services/adverts/RewAdButton.h"

namespace gelbound {
namespace {

constexpr int kFramesToLoad = 40;         // the load's half second, and some
constexpr int kFramesToCloseInter = 190;  // the interstitial's three seconds, and some
constexpr int kFramesToReward = 310;      // the rewarded advert's five seconds, and some
constexpr const char* kContinueCaption = "Continue (watch an advert)";
constexpr const char* kCrystalsCaption = "Watch an advert: +100 crystals";

// The arena as the game builds it, on the local advertising platform: deaths,
// the death panel's two rewarded buttons and the adverts they bring up.
class ArenaAdvertsTest : public testing::MenuFixture {
 protected:
  ~ArenaAdvertsTest() override {
    Input::Reset();
    Time::timeScale = 1.0f;
  }

  void OpenArena(LocalAdverts::Options options = {}) {
    adverts = std::make_unique<LocalAdverts>(options);
    adverts->AttachTo(engine);
    Load(BuildGameScene, "Game");
    Frames(kFramesToLoad);
    player = engine.ActiveScene()->FindObjectOfType<MovePlayer>(true);
    ASSERT_NE(player, nullptr);
  }
  void Die() {
    player->Health = 0;
    Frames(1);
  }
  bool DeathPanelShown() const { return Shown(engine.ActiveScene()->Find("Canvas/DeahtPanel")); }
  bool AdvertShown(AdvertKind kind) const { return adverts->Overlay().IsOpen() && adverts->Overlay().Kind() == kind; }
  long Count(const std::string& line) const {
    return std::count(adverts->History().begin(), adverts->History().end(), line);
  }
  std::string Caption(const std::string& button) const {
    return engine.ActiveScene()->Find("Canvas/DeahtPanel/Panel/" + button + "/text")->GetComponent<Text>()->text;
  }
  // A rewarded button reads its caption and can be pressed, or reads that no advert is ready and cannot.
  void ExpectReady(const std::string& button, const std::string& caption, bool ready) const {
    SCOPED_TRACE(button);
    EXPECT_EQ(ButtonNamed(button)->interactable, ready);
    EXPECT_EQ(Caption(button), ready ? caption : RewAdButton::kNoAdvertText);
  }
  // The rewarded advert watched to its end and closed; its reward comes at
  // the start of the next frame, before the frame's own work.
  void WatchRewarded(const std::string& button) {
    ASSERT_TRUE(Tap(button));
    Frames(1);
    ASSERT_TRUE(AdvertShown(AdvertKind::Rewarded));
    Frames(kFramesToReward);
    ASSERT_TRUE(Tap("ButtonCloseAdvert"));
    adverts->Pump();
  }

  std::unique_ptr<LocalAdverts> adverts;
  MovePlayer* player = nullptr;
};

struct AdvertDecision {
  int noAds;
  bool interstitial;  // shown at the first death
  int stored;         // "CountDeathForAds" after each death
};
void PrintTo(const AdvertDecision& d, std::ostream* os) { *os << "NoAds " << d.noAds; }

class ArenaDeathAdvertTest : public ArenaAdvertsTest, public ::testing::WithParamInterface<AdvertDecision> {};

// Each death takes the advert decision, the one after a continue too; the
// interstitial loaded with the arena shows at most once, and removed adverts
// leave the continue offered.
TEST_P(ArenaDeathAdvertTest, EachDeathDecidesOnTheInterstitialAndAContinueRevivesThePlayer) {
  const AdvertDecision decision = GetParam();
  pref::NoAds.Set(prefs, decision.noAds);
  pref::CountDeathForAds.Set(prefs, 4);
  OpenArena();
  Die();
  ASSERT_TRUE(DeathPanelShown());
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_EQ(pref::CountDeathForAds.Get(prefs), decision.stored);
  EXPECT_EQ(AdvertShown(AdvertKind::Interstitial), decision.interstitial);
  EXPECT_EQ(Count("shown\tinterstitial\thouse-interstitial"), decision.interstitial ? 1 : 0);
  if (decision.interstitial) {
    Frames(kFramesToCloseInter);
    ASSERT_TRUE(Tap("ButtonCloseAdvert"));
    Frames(1);
    EXPECT_TRUE(DeathPanelShown()) << "the interstitial does not end the death";
    EXPECT_FALSE(player->gameObject()->activeSelf());
  }
  ExpectReady("Continue", kContinueCaption, true);
  ExpectReady("WatchAdvert", kCrystalsCaption, true);

  player->Health = 7;
  player->TimerMultiAttack = 2.0f;
  WatchRewarded("Continue");
  EXPECT_TRUE(player->gameObject()->activeSelf());
  EXPECT_FALSE(DeathPanelShown());
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(player->Health, player->MaxHealth);
  EXPECT_EQ(player->TimerMultiAttack, 21.0f);
  EXPECT_TRUE(player->isGod);
  EXPECT_EQ(player->gameObject()->layer, PhysicsLayer::InvulnerablePlayer);
  Frames(1);
  EXPECT_EQ(player->TimerMultiAttack, player->MaxEnergy + 0.5f) << "over the maximum, the bar reads full";
  Frames(168);  // 2.8 seconds
  EXPECT_EQ(player->gameObject()->layer, PhysicsLayer::InvulnerablePlayer) << "three seconds untouchable";
  Frames(20);
  EXPECT_FALSE(player->isGod);
  EXPECT_EQ(player->gameObject()->layer, PhysicsLayer::Player);
  EXPECT_EQ(Count("rewarded\trewarded\thouse-rewarded"), 1);

  pref::CountDeathForAds.Set(prefs, 9);
  Die();
  ASSERT_TRUE(DeathPanelShown());
  EXPECT_EQ(pref::CountDeathForAds.Get(prefs), decision.stored) << "the decision is taken again";
  EXPECT_FALSE(adverts->Overlay().IsOpen()) << "the arena's one interstitial is used or was never shown";
  ExpectReady("Continue", kContinueCaption, false);
  ExpectReady("WatchAdvert", kCrystalsCaption, false);
  ASSERT_TRUE(Tap("Leave"));
  Frames(2);
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
}

INSTANTIATE_TEST_SUITE_P(NoAds, ArenaDeathAdvertTest,
                         ::testing::Values(AdvertDecision{0, true, 0}, AdvertDecision{1, false, -1}),
                         [](const auto& info) { return "NoAds" + std::to_string(info.param.noAds); });

// The crystals advert after a death: the run's own crystals were added at
// the death, the advert adds exactly 100 and the menu comes up running.
TEST_F(ArenaAdvertsTest, TheDeathPanelsCrystalsAdvertPaysOneHundredAndTheMenuRuns) {
  pref::Crystals.Set(prefs, 40);
  pref::NoAds.Set(prefs, 1);
  OpenArena();
  player->countExp = 600;  // Easy: 2 crystals
  Die();
  ASSERT_EQ(pref::Crystals.Get(prefs), 42);
  WatchRewarded("WatchAdvert");
  EXPECT_EQ(pref::Crystals.Get(prefs), 142);
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "menu");
  EXPECT_EQ(Time::timeScale, 1.0f) << "the death's stop ends with the run";
  EXPECT_EQ(pref::Crystals.Get(prefs), 142);
}

struct AdvertFault {
  const char* name;
  LocalAdverts::Options options;
  bool interstitial;  // shown at the death
  bool rewarded;      // ready on the death panel
  bool afterRestart;  // ready in the next run
};
void PrintTo(const AdvertFault& f, std::ostream* os) { *os << f.name; }

class ArenaAdvertFaultTest : public ArenaAdvertsTest, public ::testing::WithParamInterface<AdvertFault> {};

// Whatever becomes of the loads, a death leaves its panel's choices: the
// buttons say whether an advert is ready, and Restart starts a run that
// loads its own adverts.
TEST_P(ArenaAdvertFaultTest, ARunWhoseAdvertsFailedStaysPlayable) {
  const AdvertFault fault = GetParam();
  OpenArena(fault.options);
  Die();
  EXPECT_EQ(AdvertShown(AdvertKind::Interstitial), fault.interstitial);
  ExpectReady("Continue", kContinueCaption, fault.rewarded);
  ExpectReady("WatchAdvert", kCrystalsCaption, fault.rewarded);
  EXPECT_EQ(Tap("Continue"), fault.rewarded);
  EXPECT_EQ(pref::CountDeathForAds.Get(prefs), 0);
  if (adverts->Overlay().IsOpen()) adverts->Overlay().Close();

  ASSERT_TRUE(Tap("Restart"));
  Frames(kFramesToLoad);
  ASSERT_EQ(engine.ActiveScene()->name(), "Game");
  EXPECT_EQ(Time::timeScale, 1.0f);
  player = engine.ActiveScene()->FindObjectOfType<MovePlayer>(true);
  EXPECT_TRUE(player->gameObject()->activeSelf());
  Die();
  ExpectReady("Continue", kContinueCaption, fault.afterRestart);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ArenaAdvertFaultTest,
    ::testing::Values(AdvertFault{"NoFill", {.fill = LocalAdverts::Fill::NoFill}, false, false, false},
                      AdvertFault{"Offline", {.fill = LocalAdverts::Fill::Offline}, false, false, false},
                      AdvertFault{"FirstLoadFails", {.failLoads = 1}, false, true, true},
                      AdvertFault{"BothLoadsFail", {.failLoads = 2}, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gelbound
