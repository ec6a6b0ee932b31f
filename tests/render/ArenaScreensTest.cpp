#include <gtest/gtest.h>

#include <string>

#include "arena/GameManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/WorldWidget.h"
#include "profile/PrefKeys.h"
#include "render/RunScreensFixture.h"
#include "render/WorldRenderer.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"

namespace gelbound {
namespace {

constexpr Color kEnemyBar = Color::Rgb(235, 70, 70);
constexpr Color kAcid = Color::Rgb(255, 36, 150);

// The arena drawn headless at 1280 x 720: the HUD's widgets checked as the
// menu's are, and the world checked for what must read at a glance (the
// player in the middle, enemy health bars, enemy acid).
class ArenaScreensTest : public testing::RunScreensFixture {
 protected:
  ArenaScreensTest() { pref::ComplexityInRun.Set(prefs, 2); }

  void OpenArena() {
    Scene& scene = Load(BuildGameScene, "Game");
    Frames(1);
    director = scene.FindObjectOfType<GameManager>();
    player = scene.FindObjectOfType<MovePlayer>();
  }
  // Output pixels of the whole frame in `colour`.
  long Everywhere(Color colour, int tolerance = 8) const { return screen_.Count({0, 0, 1280, 720}, colour, tolerance); }

  GameManager* director = nullptr;
  MovePlayer* player = nullptr;
};

TEST_F(ArenaScreensTest, TheFirstWaveShowsTheWholeHudThePlayerAndTheEnemysBar) {
  OpenArena();
  Frames(60 * 4);  // the first wave has come
  ASSERT_EQ(director->Wave, 2);
  // Wherever it landed, the wave's slime is brought into view.
  MoveMob* slime = engine.ActiveScene()->FindObjectOfType<MoveMob>();
  ASSERT_NE(slime, nullptr);
  slime->transform().SetPosition(player->transform().position() + Vector3{4.0f, 2.0f, 0.0f});
  Frames(1);
  const Camera* camera = WorldRenderer::ActiveCamera(*engine.ActiveScene());
  const auto nearSlime = [&] {
    const Vector2 at = camera->WorldToScreen(slime->transform().position().xy(), {1280, 720});
    return Rect{at.x - 60, at.y - 80, 120, 100};
  };
  EXPECT_GE(Check("Canvas", "wave-1-whole"), 5) << "the bars' numbers, EXP, the wave and its seconds";
  EXPECT_LT(screen_.Count(nearSlime(), kEnemyBar, 8), 5) << "an unhurt enemy shows no bar";
  slime->Health -= 2;
  Frames(1);
  EXPECT_GE(Check("Canvas", "wave-1"), 5);
  EXPECT_GT(screen_.Marks({600, 320, 80, 80}), 300) << "the player stands out in the middle";
  EXPECT_GT(screen_.Count(nearSlime(), kEnemyBar, 8), 20) << "a hurt enemy shows its health bar";
}

TEST_F(ArenaScreensTest, ACrowdedLateWaveStaysDrawnWithBarsAcidAndNumbers) {
  OpenArena();
  player->Health = 1000000;  // it must live to be looked at
  for (int wave = 1; wave < 22; ++wave) {
    director->SpawnNewWave();
    Frames(20);
  }
  Aim({0.8f, 0.6f});
  Frames(150);
  ASSERT_GT(EnemiesInView(), 20) << "a crowd round the player";
  EXPECT_GE(Check("Canvas", "late-wave"), 5);
  EXPECT_GT(Everywhere(kEnemyBar), 200) << "health bars";
  EXPECT_GT(Everywhere(kAcid, 10), 40) << "enemy acid in its own colour";
  int popups = 0;
  for (const WorldWidget* widget : engine.ActiveScene()->FindObjectsOfType<WorldWidget>()) popups += widget->popup;
  EXPECT_GT(popups, 0) << "hits leave numbers";
}

TEST_F(ArenaScreensTest, TheUpgradePanelShowsSixPricesAndBuyButtons) {
  OpenArena();
  Frames(2);
  ASSERT_TRUE(Tap("UpgradesButton"));
  Frames(1);
  EXPECT_GE(Check("Canvas/UpgradePanel", "upgrades"), 6 * 3) << "a name, a price and a button caption per upgrade";
}

TEST_F(ArenaScreensTest, ThePausePanelShowsItsThreeButtons) {
  OpenArena();
  Frames(2);
  ASSERT_TRUE(Tap("PauseButton"));
  Frames(1);
  EXPECT_GE(Check("Canvas/PausePanel", "pause"), 4) << "the title and three captions";
}

TEST_F(ArenaScreensTest, TheDeathPanelShowsTheStatisticsAndItsChoices) {
  OpenArena();
  Frames(60 * 4);
  player->Health = 0;
  Frames(2);
  EXPECT_GE(Check("Canvas/DeahtPanel", "death"), 5) << "the title, the statistics, continue, restart, leave";
  EXPECT_EQ(engine.ActiveScene()
                ->Find("Canvas/DeahtPanel/Panel/text")
                ->GetComponent<Text>()
                ->text.rfind("Statistics\n\nWaves passed: 1", 0),
            0u);
}

}  // namespace
}  // namespace gelbound
