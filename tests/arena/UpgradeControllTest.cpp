/*
 * Checks the upgrade shop in a loaded arena: what a purchase costs, which stats it changes and
 * when the panel shows it. A purchase case loads the scene, puts Exp on the player, then buys
 * through Upgrade or a number key. Level and Exp change inside the call, while Prices follow in
 * the next frame and a changed price text one frame later, so the number of frames between
 * purchase and check matters.
 */
#include "arena/UpgradeControll.h"

#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

class UpgradeControllTest : public testing::ArenaFixture {
 protected:
  UpgradeControllTest() {
    withUpgrades = true;
    withDirector = false;
  }
  // Buf has to be stored before LoadArena, because the starting levels depend on it. The frame
  // afterwards lets the first prices and texts appear.
  void Open(int buf = -1) {
    pref::Buf.Set(prefs, buf);
    LoadArena();
    Frames(1);
  }
  std::string PriceText(int id) { return upgrades->TextsPricesAndroid[static_cast<std::size_t>(id)]->text; }
  bool ButtonShown(int id) { return upgrades->ButtonsUpperesAndroid[static_cast<std::size_t>(id)]->activeSelf(); }
};

TEST_F(UpgradeControllTest, StartingPricesAndStats) {
  for (const int buf : {-1, 0, 1}) {
    Open(buf);
    // Buf 0 starts walking at level 10 instead of 1, so its price starts at 14. The speed fits 5
    // plus 0.25 for each level above the first: 5 + 9 * 0.25 = 7.25.
    const int walk = buf == 0 ? 14 : 5;
    EXPECT_EQ(upgrades->Prices, (std::vector<int>{5, 5, 5, 5, walk, 5})) << buf;
    EXPECT_EQ(upgrades->walkinSpeed, buf == 0 ? 10 : 1);
    EXPECT_FLOAT_EQ(player->SpeedMove, buf == 0 ? 7.25f : 5.0f);
    EXPECT_EQ(player->MaxHealth, 250);
    EXPECT_EQ(player->SpeedRegen, 20);
    EXPECT_FLOAT_EQ(player->SpeedFiring, 0.96f);
    EXPECT_EQ(player->Bullets[0]->GetComponent<BulletScript>()->Damage, 10);
    EXPECT_FLOAT_EQ(player->Bullets[4]->GetComponent<BulletScript>()->SpeedMove, 10.0f);
    EXPECT_EQ(upgrades->GetDamage(), 10);
    EXPECT_FLOAT_EQ(upgrades->SlidersAndroid[2]->maxValue, 20.0f);
    EXPECT_EQ(PriceText(0), "5 exp");
  }
}

TEST_F(UpgradeControllTest, APurchaseRaisesEveryPriceAndThePanelFollowsAFrameLater) {
  Open();
  player->Exp = 5;
  upgrades->Upgrade(0);
  EXPECT_EQ(player->Exp, 0) << "exactly the price is enough";
  EXPECT_EQ(upgrades->health, 2);
  EXPECT_EQ(upgrades->kFactor, -1);
  Frames(1);
  EXPECT_EQ(upgrades->Prices, (std::vector<int>{10, 6, 6, 6, 6, 6}));
  EXPECT_EQ(PriceText(0), "5 exp") << "the panel lags one frame";
  EXPECT_EQ(player->MaxHealth, 500);
  Frames(1);
  EXPECT_EQ(PriceText(0), "10 exp");
  const auto bought = Events("upgrade");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0]["id"], 0);
  EXPECT_EQ(bought[0]["price"], 5);
  EXPECT_EQ(bought[0]["level"], 2);
}

TEST_F(UpgradeControllTest, RefusedPurchasesChangeNothing) {
  Open();
  player->Exp = 4;
  // Exp 4 is one short of the starting price, and -1 and 6 lie just outside the ids 0 to 5.
  for (const int id : {0, -1, 6}) upgrades->Upgrade(id);
  EXPECT_EQ(player->Exp, 4);
  EXPECT_EQ(upgrades->kFactor, -2);
  EXPECT_TRUE(Events("upgrade").empty());
}

TEST_F(UpgradeControllTest, NumberKeysBuyInTheirOrder) {
  Open();
  const struct {
    KeyCode key;
    int id;
  } keys[] = {{KeyCode::Alpha1, 0}, {KeyCode::Alpha2, 5}, {KeyCode::Alpha3, 1},
              {KeyCode::Alpha4, 2}, {KeyCode::Alpha5, 3}, {KeyCode::Alpha6, 4}};
  for (const auto& k : keys) {
    player->Exp = 1000;
    const int before = upgrades->Level(k.id);
    Input::PressKey(k.key);
    Frames(1);
    Input::ReleaseKey(k.key);
    EXPECT_EQ(upgrades->Level(k.id), before + 1) << k.id;
  }
  // All six in one frame go in key order, each at the prices of that frame.
  player->Exp = 1000;
  for (const auto& k : keys) Input::PressKey(k.key);
  Frames(1);
  std::vector<int> order;
  for (const auto& e : Events("upgrade")) order.push_back(e["id"]);
  // The first half is the six single purchases made in the loop above, which Events still returns;
  // the second half comes from the shared frame.
  EXPECT_EQ(order, (std::vector<int>{0, 5, 1, 2, 3, 4, 0, 5, 1, 2, 3, 4}));
}

TEST_F(UpgradeControllTest, CapsShowMaxHideTheButtonAndEarnTheirFlags) {
  Open(1);
  player->Exp = 1'000'000;
  // From level 1 there are 14 purchases up to the cap of 15, so the other 16 calls must do
  // nothing.
  for (int i = 0; i < 30; ++i) upgrades->Upgrade(3);
  EXPECT_EQ(upgrades->speedFireballs, 15);
  // One frame is enough for Max and the hidden button, whereas a changed price needs two.
  Frames(1);
  EXPECT_EQ(PriceText(3), "Max");
  EXPECT_FALSE(ButtonShown(3));
  EXPECT_TRUE(ButtonShown(2));
  EXPECT_EQ(pref::ach(6).Get(prefs), 1);
  EXPECT_EQ(pref::ach(8).Get(prefs), 0);
  EXPECT_FLOAT_EQ(player->Bullets[0]->GetComponent<BulletScript>()->SpeedMove, 17.0f);
  const int exp = player->Exp;
  Input::PressKey(KeyCode::Alpha5);
  Frames(1);
  Input::ReleaseKey(KeyCode::Alpha5);
  EXPECT_EQ(player->Exp, exp) << "a capped upgrade cannot be bought by its key";

  for (int id = 0; id < 6; ++id) {
    // The loop ends only if Upgrade raises the level, so Exp is refilled before every call to keep
    // a rising price from refusing it.
    while (upgrades->Level(id) < UpgradeControll::kCaps[static_cast<std::size_t>(id)]) {
      player->Exp = 1'000'000;
      upgrades->Upgrade(id);
      Frames(1);
    }
  }
  Frames(1);
  for (const int flag : {2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(pref::ach(flag).Get(prefs), 1) << flag;
  EXPECT_EQ(player->MaxHealth, 60 * 250);
  EXPECT_EQ(player->SpeedRegen, 1000) << "level 50 heals 1000 a tick";
  EXPECT_FLOAT_EQ(player->SpeedFiring, 0.2f);
  EXPECT_FLOAT_EQ(player->SpeedMove, 9.75f);
  EXPECT_EQ(upgrades->GetDamage(), 600);
}

TEST_F(UpgradeControllTest, ScenePricesHoldForTheFirstFrameOnly) {
  pref::Buf.Set(prefs, -1);
  // The scene lists two prices for six upgrades. They are shown in the first frame, and by its end
  // Prices already holds the computed 5 for all six.
  LoadArena([](Scene& scene) { scene.FindWithTag("Player")->GetComponent<UpgradeControll>()->Prices = {50, 1}; });
  Frames(1);
  EXPECT_EQ(PriceText(0), "50 exp");
  EXPECT_EQ(PriceText(1), "1 exp");
  EXPECT_EQ(PriceText(2), "5 exp") << "a price the scene left out comes from its formula";
  EXPECT_EQ(upgrades->Prices, (std::vector<int>{5, 5, 5, 5, 5, 5}));
}

TEST_F(UpgradeControllTest, SwiftBuffWalkingHasTenLevelsLeft) {
  Open(0);
  int bought = 0;
  for (int i = 0; i < 20; ++i) {
    player->Exp = 100'000;
    const int before = upgrades->walkinSpeed;
    upgrades->Upgrade(4);
    // Counting level gains rather than calls makes a refused purchase add 0. From level 10 the
    // tenth gain reaches the cap, and the remaining ten calls add nothing.
    bought += upgrades->walkinSpeed - before;
    Frames(1);
  }
  EXPECT_EQ(bought, 10);
}

TEST_F(UpgradeControllTest, ProjectilesMadeAfterAnUpgradeCarryIt) {
  Open();
  Input::SetButton("Fire1", true);
  aimStick->SetThumb({0.6f, 0.6f});
  Frames(60);
  std::vector<BulletScript*> shots = engine.ActiveScene()->FindObjectsOfType<BulletScript>();
  ASSERT_EQ(shots.size(), 1u);
  player->Exp = 5;
  upgrades->Upgrade(1);
  Frames(1);
  EXPECT_EQ(shots[0]->Damage, 10) << "a shot in flight keeps its damage";
  EXPECT_EQ(player->Bullets[0]->GetComponent<BulletScript>()->Damage, 20);
}

}  // namespace
}  // namespace gelbound
