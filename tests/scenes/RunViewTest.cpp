/*
 * Plays the arena a few frames at a time and checks what the player sees: sprite order, boss bars
 * and arrows, the danger edge, the shake, the upgrade panel and the earnings lines. RunViewTest
 * loads the scene and keeps pointers to the director, player and camera; tests change health,
 * positions or waves directly, run frames so the view can respond, then read the resulting objects
 * by path. Preferences are written before OpenArena, so that the arena loads with them. Arrow
 * placement and low-health opacity are also checked as plain functions, without a scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

#include "arena/GameManager.h"
#include "lobby/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteList.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "profile/ComfortOptions.h"
#include "profile/PrefKeys.h"
#include "render/UiWalk.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"
#include "scenes/run/BossBars.h"
#include "scenes/run/DangerVignette.h"
#include "scenes/run/RunEarnings.h"
#include "scenes/run/SlowTimeWhileShown.h"
#include "scenes/run/ViewShake.h"

namespace gelbound {
namespace {

// Starts from the object itself and climbs its parents, so the root counts as under itself. The
// player's own sprite is therefore counted with its children.
bool Under(const GameObject& object, const GameObject& root) {
  for (const Transform* t = &object.transform; t; t = t->parent()) {
    if (t->gameObject() == &root) return true;
  }
  return false;
}

// The arena with the waves held back, so each test brings its own enemies.
class RunViewTest : public testing::MenuFixture {
 protected:
  // The time scale is static and outlives the scene, so a test that ends slowed or stopped would
  // pass that on to the next one.
  ~RunViewTest() override { Time::timeScale = 1.0f; }

  // Loads the arena afresh and finds the director, player and camera again. Call it before Bring
  // or any use of those pointers; after a second call, objects kept from the earlier scene must be
  // looked up again.
  Scene& OpenArena() {
    Scene& scene = Load(BuildGameScene, "Game");
    Frames(1);
    director = scene.FindObjectOfType<GameManager>(true);
    // A wave timer this long does not run out within the few frames a test plays.
    director->TergetWaveTimer = 1e9f;
    player = scene.FindObjectOfType<MovePlayer>(true);
    camera = scene.FindObjectOfType<Camera>(true);
    return scene;
  }
  GameObject* Bring(const GameObject* templ, Vector3 offset) {
    return engine.ActiveScene()->Instantiate(templ, player->transform().position() + offset, {});
  }
  // Shown or hidden, by its path.
  GameObject* Find(const std::string& path) const {
    for (const auto& object : engine.ActiveScene()->Objects()) {
      if (object->Path() == path) return object.get();
    }
    ADD_FAILURE() << "no object " << path;
    return nullptr;
  }

  GameManager* director = nullptr;
  MovePlayer* player = nullptr;
  Camera* camera = nullptr;
};

TEST_F(RunViewTest, ThePlayerAndItsRingDrawAfterEveryEnemyAndEffect) {
  Scene& scene = OpenArena();
  for (const GameObject* kind : director->Mobs) Bring(kind, {1.0f, 0.0f, 0.0f});
  for (const GameObject* boss : director->Bosses) Bring(boss, {-1.0f, 0.0f, 0.0f});
  for (MoveMob* mob : scene.FindObjectsOfType<MoveMob>()) {
    mob->isDamage->SetActive(true);  // the hurt flashes too
    scene.Instantiate(mob->DeathObject, mob->transform().position(), {});
  }
  Frames(1);
  const std::vector<SpriteRenderer*>& order = scene.Service<SpriteList>().Ordered();
  std::size_t lastOther = 0;
  std::optional<std::size_t> firstPlayer;
  bool ring = false;
  // Finds the player's earliest sprite and the last foreign one below layer 5. With the order
  // enemy, effect, ring, body, lastOther is 1 and firstPlayer is 2, so the whole player draws
  // later. One enemy after the ring would raise lastOther to 3 and fail.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool own = Under(*order[i]->gameObject(), *player->gameObject());
    if (own && order[i]->gameObject()->name == "Ring") ring = true;
    if (own && !firstPlayer) firstPlayer = i;
    if (!own && order[i]->sortingLayer < 5) lastOther = i;  // all but the acid, which must read first
  }
  ASSERT_TRUE(firstPlayer.has_value());
  EXPECT_GT(*firstPlayer, lastOther) << order[lastOther]->gameObject()->Path() << " draws over the player";
  EXPECT_TRUE(ring) << "a ring under the player";
}

TEST_F(RunViewTest, ALivingBossHasAFixedBarAndAnArrowWhileOutOfView) {
  OpenArena();
  EXPECT_FALSE(Find("RunView/BossBar0")->activeSelf()) << "no boss, no bar";
  GameObject* boss = Bring(director->Bosses[1], {3.0f, 0.0f, 0.0f});
  Frames(1);
  ASSERT_TRUE(Find("RunView/BossBar0")->activeSelf());
  EXPECT_EQ(Find("RunView/BossBar0/name")->GetComponent<Text>()->text, "Horned Tyrant");
  EXPECT_FALSE(Find("RunView/BossBar1")->activeSelf()) << "one row a boss";
  EXPECT_FALSE(Find("RunView/BossArrow0")->activeSelf()) << "in view: no arrow";

  auto* mob = boss->GetComponent<MoveMob>();
  mob->Health = mob->Health / 2;
  // Placed from the camera, not the player, so the boss is 40 units right of the view's centre
  // wherever the player stands.
  boss->transform.localPosition = camera->transform().position() + Vector3{40.0f, 0.0f, 0.0f};
  Frames(1);
  EXPECT_NEAR(Find("RunView/BossBar0/bar")->GetComponent<Slider>()->NormalizedValue(), 0.5f, 0.02f);
  GameObject* arrow = Find("RunView/BossArrow0");
  ASSERT_TRUE(arrow->activeSelf()) << "out of view: an arrow";
  const Rect at = arrow->GetComponent<RectTransform>()->ScreenRect();
  // ScreenRect gives a corner and a size, so half the width is added to compare the arrow's centre
  // with the margin.
  EXPECT_NEAR(at.x + at.width / 2, 1280.0f - BossBars::kEdgeMargin, 1.0f) << "at the right edge";
  EXPECT_EQ(arrow->GetComponent<Image>()->sprite, "ui/pointer/0") << "pointing right";

  engine.ActiveScene()->Destroy(boss);
  Frames(2);
  EXPECT_FALSE(Find("RunView/BossBar0")->activeSelf());
  EXPECT_FALSE(Find("RunView/BossArrow0")->activeSelf());
}

TEST(BossBarsTest, AnArrowSitsOnTheLayoutsEdgeTowardsABossOutsideTheView) {
  const Vector2 wide{6.0f * 16 / 9, 6.0f};
  // Half the view in world units: 6 high on both, about 10.7 wide at 16:9 and 13 on the phone. A
  // boss 12 units to the side is thus in view on the phone, though it would be outside the wide
  // view.
  const Vector2 phone{6.0f * 2340 / 1080, 6.0f};
  struct Case {
    Vector2 offset, viewHalf;
    std::optional<Vector2> at;
    const char* picture;
  } cases[] = {
      {{5.0f, 3.0f}, wide, std::nullopt, ""},
      {{12.0f, 0.0f}, phone, std::nullopt, ""},  // beside the layout, still on a wide screen
      {{20.0f, 0.0f}, wide, Vector2{1280 - 48, 360}, "ui/pointer/0"},
      {{0.0f, -30.0f}, wide, Vector2{640, 720 - 48}, "ui/pointer/6"},
      {{-40.0f, 40.0f}, wide, Vector2{640 - 188, BossBars::kTopEdge}, "ui/pointer/3"},  // under the top bar
  };
  // Offsets have y pointing up and screen points have y pointing down, so a boss 30 units below
  // gives y 672. The expected pictures fit eighths of a turn counter-clockwise from the right: 0
  // right, 3 up and left, 6 down.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
    const std::optional<Vector2> at = BossBars::ArrowAt(c.offset, c.viewHalf);
    // Must stop the test on a mismatch, as the lines below read both values. A case that expects
    // no arrow ends at the continue.
    ASSERT_EQ(at.has_value(), c.at.has_value());
    if (!at) continue;
    EXPECT_NEAR(at->x, c.at->x, 0.5f);
    EXPECT_NEAR(at->y, c.at->y, 0.5f);
    EXPECT_EQ(BossBars::ArrowPicture(c.offset), c.picture);
  }
}

TEST(DangerVignetteTest, TheEdgeShowsOnlyBelowAThirdAndDeepensToNothing) {
  EXPECT_EQ(DangerVignette::LowHealthOpacity(900, 900), 0.0f);
  EXPECT_EQ(DangerVignette::LowHealthOpacity(300, 900), 0.0f);
  // A third of 900 is 300, where the edge starts to show; 150 is halfway from there to zero, so it
  // gives half the deepest opacity.
  EXPECT_NEAR(DangerVignette::LowHealthOpacity(150, 900), DangerVignette::kDeepest / 2, 1e-4f);
  EXPECT_EQ(DangerVignette::LowHealthOpacity(0, 900), DangerVignette::kDeepest);
  EXPECT_EQ(DangerVignette::LowHealthOpacity(-40, 900), DangerVignette::kDeepest) << "past dead";
  // A maximum of zero has no fraction to work out, and must read as a clear view rather than as
  // dead.
  EXPECT_EQ(DangerVignette::LowHealthOpacity(0, 0), 0.0f);
}

TEST_F(RunViewTest, AHurtShakesTheDrawnViewAndPulsesTheEdgeButNeverMovesTheCamera) {
  OpenArena();
  const Image* edge = Find("RunView/Vignette")->GetComponent<Image>();
  Frames(1);
  EXPECT_EQ(edge->color.a, 0.0f) << "full health: a clear view";
  const Vector3 before = camera->transform().position();
  // Health is lowered directly, with no hit involved, so the shake and the pulse must come from
  // the drop seen between frames.
  player->Health -= 20;
  Frames(1);
  EXPECT_GT(camera->shake.Magnitude(), 0.0f);
  EXPECT_GT(edge->color.a, 0.0f) << "a brief pulse";
  EXPECT_EQ(camera->transform().position(), before) << "the game's camera stays where it was";
  Frames(30);
  EXPECT_EQ(camera->shake.Magnitude(), 0.0f) << "settled within half a second";
  EXPECT_EQ(edge->color.a, 0.0f);

  // This large drop sets off a pulse as well. The 40 frames let it fade, leaving the steady
  // low-health opacity to compare.
  player->Health = player->MaxHealth / 10;
  Frames(40);
  EXPECT_NEAR(edge->color.a, DangerVignette::LowHealthOpacity(player->Health, player->MaxHealth), 1e-4f);
}

TEST_F(RunViewTest, TheComfortOptionsTurnTheShakeTheFlashAndTheNumbersOff) {
  // Reads the pop-up the player refers to, through the fixture's current player, so the same
  // lambda serves both arenas.
  const auto numbersShown = [this] {
    const GameObject* popup = player->hitDamageText;
    return popup->transform.Find("text")->gameObject()->GetComponent<WorldWidget>()->IsEnabled();
  };
  OpenArena();
  EXPECT_TRUE(numbersShown());
  ComfortOptions comfort;
  comfort.shake = ComfortOptions::Shake::Off;
  comfort.reducedFlashes = true;
  comfort.damageNumbers = false;
  // Written before the arena is opened again, so the new scene starts with these options. The same
  // loss of 20 health that shakes and pulses by default must then do neither.
  comfort.Write(prefs);
  OpenArena();
  EXPECT_FALSE(numbersShown()) << "no pop-up numbers";
  Frames(1);
  player->Health -= 20;
  Frames(1);
  EXPECT_EQ(camera->shake.Magnitude(), 0.0f);
  EXPECT_EQ(Find("RunView/Vignette")->GetComponent<Image>()->color.a, 0.0f) << "no full-screen flash";
}

TEST_F(RunViewTest, TheUpgradePanelSitsAsideInKeyOrderAndClosesWhereItOpened) {
  OpenArena();
  ASSERT_TRUE(Tap("UpgradesButton"));
  Frames(1);
  GameObject* panel = Find("Canvas/UpgradePanel");
  ASSERT_TRUE(panel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.0f) << "time runs on while it is open";

  const Rect area = panel->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 view{1280, 720};
  // The player trails the view's centre by up to about two units at full speed.
  for (const Vector2 lag : {Vector2{0, 0}, Vector2{-2, 0}, Vector2{-2, 2}, Vector2{0, -2}}) {
    // Tries the player's place on screen for several lags of the camera. The body is a square 1.2
    // units wide, and the overlap's area must be zero, so touching the panel's border is still
    // allowed.
    const Vector2 centre = camera->WorldToScreen(player->transform().position().xy() + lag, view);
    const float half = camera->PixelsPerUnit(view) * 0.6f;
    const Rect body{centre.x - half, centre.y - half, 2 * half, 2 * half};
    EXPECT_EQ(Intersect(area, body).width * Intersect(area, body).height, 0.0f) << lag.x << "," << lag.y;
  }
  EXPECT_FALSE(area.x < 640 && area.x + area.width > 640 && area.y < 360 && area.y + area.height > 360)
      << "the centre stays clear";

  std::vector<std::pair<Rect, std::string>> cells;
  for (Transform* child : panel->transform.children()) {
    // A prefix test: rfind from position 0 can match at the very start and nowhere else. It leaves
    // out the panel's other children, such as the Close button.
    if (child->gameObject()->name.rfind("Upgrade", 0) != 0) continue;
    const Text* caption = child->Find("Buy/text")->gameObject()->GetComponent<Text>();
    cells.emplace_back(child->gameObject()->GetComponent<RectTransform>()->ScreenRect(), caption->text);
  }
  ASSERT_EQ(cells.size(), 6u);
  // Sorts top to bottom, then left to right, so the check follows what is seen and not the order
  // of the children. Cells of one row need exactly equal y values, or they would sort as separate
  // rows.
  std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
  });
  for (int key = 1; key <= 6; ++key)
    EXPECT_EQ(cells[key - 1].second, "+ [" + std::to_string(key) + "]") << "reading order is key order";

  const Rect opener = ButtonNamed("UpgradesButton")->gameObject()->GetComponent<RectTransform>()->ScreenRect();
  const Rect close = ButtonNamed("Close")->gameObject()->GetComponent<RectTransform>()->ScreenRect();
  // Equal corners put Close where the opener was, so the same spot opens and closes the panel.
  EXPECT_EQ(close.x, opener.x);
  EXPECT_EQ(close.y, opener.y);
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(ButtonNamed("UpgradesButton")->IsActiveAndEnabled());
}

TEST_F(RunViewTest, TheUpgradePanelHidesUnderThePauseAndDeathPanels) {
  OpenArena();
  ASSERT_TRUE(Tap("UpgradesButton"));
  GameObject* panel = Find("Canvas/UpgradePanel");
  ASSERT_TRUE(Tap("PauseButton"));
  Frames(1);
  EXPECT_FALSE(panel->activeSelf()) << "not under the pause panel";
  ASSERT_TRUE(Tap("Resume"));
  Frames(1);
  EXPECT_TRUE(panel->activeSelf()) << "back as it was";
  // The player dies with the upgrade panel open again, so the death panel has to hide it by
  // itself, without a pause having done so.
  player->Health = 0;
  Frames(2);
  ASSERT_TRUE(Find("Canvas/DeahtPanel")->activeSelf());
  EXPECT_FALSE(panel->activeSelf()) << "not under the death panel";
}

TEST_F(RunViewTest, TheComfortOptionSlowsTimeWhileTheUpgradePanelIsOpenButNeverStopsIt) {
  ComfortOptions comfort;
  comfort.slowTimeInUpgrades = true;
  comfort.Write(prefs);
  OpenArena();
  ASSERT_TRUE(Tap("UpgradesButton"));
  Frames(1);
  // Three states compete for one time scale: slowed by the panel, stopped by the pause, and
  // normal. The pause must win, and resuming must go back to slow, not to 1.
  EXPECT_EQ(Time::timeScale, SlowTimeWhileShown::kSlowScale);
  ASSERT_TRUE(Tap("PauseButton"));
  Frames(1);
  EXPECT_EQ(Time::timeScale, 0.0f) << "a pause still stops it";
  ASSERT_TRUE(Tap("Resume"));
  Frames(2);
  EXPECT_EQ(Time::timeScale, SlowTimeWhileShown::kSlowScale) << "slow again with the panel back";
  ASSERT_TRUE(Tap("Close"));
  // No frame runs after the tap, so closing the panel has to restore normal speed right away.
  EXPECT_EQ(Time::timeScale, 1.0f);
}

// The figures the death and pause panels show are the ones the run's events
// report: two lives, the crystals of both deaths, the experience of both.
TEST_F(RunViewTest, TheDeathAndPausePanelsSayWhatTheRunEarnedAsItsEventsDo) {
  pref::ComplexityInRun.Set(prefs, 2);
  // Turned on before the arena opens, so the events of both deaths are still there to read at the
  // end.
  engine.Events().KeepLines(true);
  OpenArena();
  // The line counts waves passed, not the one being fought: in wave 7 it says wave 6.
  director->Wave = 7;
  player->CollectExp(650);
  ASSERT_TRUE(Tap("PauseButton"));
  Frames(1);
  EXPECT_EQ(Find("Canvas/PausePanel/Panel/earnings")->GetComponent<Text>()->text,
            "Leaving now: 6 crystals, 650 experience, wave 6");
  ASSERT_TRUE(Tap("Resume"));

  player->Health = 0;
  Frames(2);
  // Carries on the same run without loading the scene again, so experience adds up over both
  // lives: 650 and then 320 make 970.
  player->ContinuePlayOnAds();
  player->CollectExp(320);
  player->Health = 0;
  Frames(2);
  int crystals = 0;
  int wave = 0;
  for (const std::string& line : engine.Events().KeptLines()) {
    const nlohmann::json event = nlohmann::json::parse(line);
    if (event["event"] != "death") continue;
    // Each death reports its own crystals, so they are summed, here to 9. The wave is a running
    // figure, so the last death's value replaces the earlier one.
    crystals += event["crystals"].get<int>();
    wave = event["wavesPassed"].get<int>();
  }
  EXPECT_EQ(crystals, 6 + 3);
  EXPECT_EQ(Find("Canvas/DeahtPanel/Panel/earnings")->GetComponent<Text>()->text,
            RunEarnings::Line("Earned: %1", crystals, 650 + 320, wave));
}

}  // namespace
}  // namespace gelbound
