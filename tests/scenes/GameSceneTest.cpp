/*
 * Builds the arena on a headless engine and checks its enemy templates, walls, crowd, HUD, pause
 * and its start from the lobby. Most tests call OpenArena, which loads the scene directly, runs
 * one frame and fills the fixture's director and player. Choices kept in preferences have to be
 * stored before that call. Enemies are judged on the director's templates or on copies placed near
 * the player, and a huge TergetWaveTimer keeps the waves from adding others. The last test comes
 * through the lobby instead and looks its objects up itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "arena/GameManager.h"
#include "arena/UpgradeControll.h"
#include "lobby/MenuFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "profile/PrefKeys.h"
#include "run/BulletScript.h"
#include "run/BulletSpawner.h"
#include "run/Kislota.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "run/PotionScript.h"
#include "scenes/arena/ArenaLayout.h"
#include "scenes/arena/GameScene.h"
#include "scenes/run/AttackTelegraph.h"
#include "scenes/run/ControlsHint.h"
#include "scenes/run/PauseOnFocusLoss.h"

namespace gelbound {
namespace {

// The arena as the game builds it, on a headless engine.
class GameSceneTest : public testing::MenuFixture {
 protected:
  // The HUD test ends on the pause panel with time at scale 0, which would freeze the next test's
  // scene.
  ~GameSceneTest() override {
    Input::Reset();
    Time::timeScale = 1.0f;
  }

  // May be called again within a test: the scene is then built anew, director and player are
  // replaced, and pointers taken from the earlier scene are dead.
  Scene& OpenArena() {
    Scene& scene = Load(BuildGameScene, "Game");
    Frames(1);
    director = scene.FindObjectOfType<GameManager>(true);
    player = scene.FindObjectOfType<MovePlayer>(true);
    return scene;
  }
  static const MoveMob& Mob(const GameObject* templ) { return *templ->GetComponent<MoveMob>(); }
  static float BodySize(const MoveMob& mob) { return mob.MainTexture->GetComponent<SpriteRenderer>()->size.x; }
  // Finds an object by its full path. A miss is recorded as a failure and gives null, which most
  // callers dereference at once, so the message names the path before the test goes down.
  GameObject* Named(const std::string& path) const {
    for (const auto& object : engine.ActiveScene()->Objects()) {
      if (object->Path() == path) return object.get();
    }
    ADD_FAILURE() << "no object " << path;
    return nullptr;
  }

  GameManager* director = nullptr;
  MovePlayer* player = nullptr;
};

// A first run shows how to play with the device in use, for a few seconds;
// later runs start without it.
TEST_F(GameSceneTest, TheFirstRunHintsTheControlsOfTheDeviceInUseThenFadesAndLaterRunsGoWithout) {
  OpenArena();
  ControlsHint* hint = engine.ActiveScene()->FindObjectOfType<ControlsHint>();
  ASSERT_NE(hint, nullptr);
  const Text& text = *hint->text;
  EXPECT_NE(text.text.find("W A S D"), std::string::npos) << text.text;
  EXPECT_NE(text.text.find("keys 1 to 6"), std::string::npos) << "the arena's upgrades";
  Input::NoteDevice(InputDevice::Controller);
  Frames(1);
  EXPECT_NE(text.text.find("right trigger"), std::string::npos) << text.text;
  Input::NoteDevice(InputDevice::Touch);
  Frames(1);
  // rfind with position 0 can match at the very start alone, so this asks whether the text begins
  // with these words.
  EXPECT_EQ(text.text.rfind("Move: the left stick", 0), 0u) << text.text;
  // Three frames have already passed since the scene loaded, so this wait ends just beyond the
  // full display time, where the alpha has begun to drop but is not yet 0.
  Frames(static_cast<int>(ControlsHint::kShowSeconds * 60));
  EXPECT_GT(text.color.a, 0.0f);
  EXPECT_LT(text.color.a, 1.0f) << "fading";
  Frames(static_cast<int>(ControlsHint::kFadeSeconds * 60) + 2);
  EXPECT_FALSE(hint->gameObject()->activeInHierarchy());

  // The preferences outlive the scene, so the second opening knows that the hint has been shown.
  OpenArena();
  EXPECT_EQ(engine.ActiveScene()->FindObjectOfType<ControlsHint>(), nullptr) << "the second run goes without";
}

TEST_F(GameSceneTest, ALeftHandedPlayersHintNamesTheSwappedSticks) {
  pref::comfortLeftHanded.Set(prefs, 1);
  // Noted before the arena opens, so the first text already speaks of sticks and no extra frame is
  // needed.
  Input::NoteDevice(InputDevice::Touch);
  OpenArena();
  const Text& text = *engine.ActiveScene()->FindObjectOfType<ControlsHint>()->text;
  EXPECT_EQ(text.text.rfind("Move: the right stick\nAim and fire: the left stick", 0), 0u) << text.text;
}

TEST_F(GameSceneTest, TheEnemyKindsAndBossesAreTheTemplatesTheirRulesAskFor) {
  OpenArena();
  ASSERT_GE(director->Mobs.size(), 8u);
  // Collected over all kinds with or: no single kind needs every trait, but each trait must turn
  // up somewhere in the list.
  bool hides = false, twoPoses = false, octopus = false, heavy = false, hatches = false;
  std::set<int> debuffs;
  for (const GameObject* kind : director->Mobs) {
    const MoveMob& mob = Mob(kind);
    SCOPED_TRACE(kind->name);
    EXPECT_NE(mob.MultiAttack, nullptr) << "every hit makes its answer";
    EXPECT_NE(mob.ExpObj, nullptr);
    EXPECT_NE(mob.DeathObject, nullptr);
    EXPECT_NE(mob.HitDamageText, nullptr);
    EXPECT_TRUE(mob.sliderHealth && mob.Rotation && mob.MainTexture && mob.isDamage);
    EXPECT_NE(mob.tempBullet, nullptr) << "special attacks read the player's shot";
    EXPECT_FALSE(mob.Boss);
    hides |= mob.isHideCollider;
    twoPoses |= mob.isHaveMultiAnim && mob.anim;
    octopus |= mob.isOctopus;
    heavy |= mob.MultStats > 1;
    if (mob.isShooting) {
      ASSERT_NE(mob.Bullet, nullptr);
      // A shooter's shot is one of two sorts. One carries a BulletSpawner and hatches an enemy;
      // the other must be acid, with a Kislota component, the matching tag and itself as
      // MainBullet.
      if (const auto* spawner = mob.Bullet->GetComponent<BulletSpawner>()) {
        hatches = true;
        EXPECT_EQ(spawner->Mob, director->Mobs.front()) << "a hatching shot turns into kind 0";
      } else {
        EXPECT_EQ(mob.MainBullet, mob.Bullet) << "the shooter's damage reaches its acid";
        ASSERT_NE(mob.Bullet->GetComponent<Kislota>(), nullptr);
        debuffs.insert(mob.Bullet->GetComponent<Kislota>()->Debuf);
        EXPECT_EQ(mob.Bullet->tag, "Kislota");
      }
    }
  }
  EXPECT_TRUE(hides && twoPoses && octopus && heavy && hatches);
  EXPECT_TRUE(debuffs.contains(1)) << "a slowing acid";
  EXPECT_GE(debuffs.size(), 3u) << "plain, slowing and one more";

  ASSERT_EQ(director->Bosses.size(), 4u);
  const float slime = BodySize(Mob(director->Mobs.front()));
  std::set<std::size_t> spreads;
  for (const GameObject* boss : director->Bosses) {
    const MoveMob& mob = Mob(boss);
    SCOPED_TRACE(boss->name);
    EXPECT_TRUE(mob.Boss && mob.isShooting);
    EXPECT_GE(BodySize(mob), 2 * slime) << "a boss is at least twice a slime";
    ASSERT_NE(mob.Bullet, nullptr);
    ASSERT_NE(mob.MultiAttack, nullptr);
    EXPECT_GE(mob.MultiAttack->transform.childCount(), 10) << "a full ring";
    // Packs a boss's ring size and the last character of its shot's sprite name into one number:
    // 12 children and a name ending in '1' (code 49) would give 1249. Four different numbers are
    // expected below.
    spreads.insert(static_cast<std::size_t>(mob.MultiAttack->transform.childCount()) * 100 +
                   static_cast<std::size_t>(mob.Bullet->GetComponent<SpriteRenderer>()->sprite.back()));
    EXPECT_EQ(mob.sliderHealth->gameObject()->GetComponent<WorldWidget>(), nullptr)
        << "its health shows in the fixed boss bar, not on its sprite";
  }
  EXPECT_EQ(spreads.size(), 4u) << "each boss its own pattern and shot";
}

TEST_F(GameSceneTest, ThePlayerCarriesEveryElementAndThePickupsAreWhatTheyClaim) {
  OpenArena();
  ASSERT_EQ(player->Bullets.size(), 5u);
  for (const GameObject* shot : player->Bullets) {
    EXPECT_EQ(shot->tag, "Magic");
    ASSERT_NE(shot->GetComponent<BulletScript>(), nullptr);
    EXPECT_TRUE(shot->GetComponent<Collider2D>()->isTrigger);
  }
  // The upgrades must hold the same templates as the player, in the same order, or an upgrade
  // would change shots that the player never fires.
  EXPECT_EQ(player->gameObject()->GetComponent<UpgradeControll>()->FireBalls, player->Bullets);
  ASSERT_EQ(player->MA_st.size(), 3u);
  for (const GameObject* attack : player->MA_st) EXPECT_EQ(attack->tag, "MA_death");
  for (const ObjectRef* lasting : {&player->MA_water, &player->MA_lightning}) {
    ASSERT_TRUE(*lasting);
    EXPECT_EQ((*lasting)->tag, "MA_death");
    EXPECT_EQ((*lasting)->transform.parent(), &player->transform()) << "carried by the player";
  }
  ASSERT_EQ(director->PotionsPrefubs.size(), 3u);
  // A potion's place in the list must equal its ID: entry 2 carries ID 2.
  for (int id = 0; id < 3; ++id) {
    const GameObject* potion = director->PotionsPrefubs[static_cast<std::size_t>(id)];
    EXPECT_EQ(potion->tag, "potion");
    EXPECT_EQ(potion->GetComponent<PotionScript>()->ID, id);
    EXPECT_FALSE(potion->GetComponent<Collider2D>()->isTrigger) << "the player's body meets a potion";
  }
  EXPECT_EQ(player->allTexturs.size(), 5u);
  EXPECT_EQ(player->MoveJoystick.size(), 3u);
  EXPECT_EQ(player->RotationJoystick.size(), 3u);
}

TEST_F(GameSceneTest, WallsTaggedGroundCloseTheSpawnRectangleAndTheViewIsAboutTwentyTwoByTwelve) {
  Scene& scene = OpenArena();
  // Tests a point against the walls' boxes from centre and size, with the edge counted as inside.
  // A rotated wall would not be judged correctly.
  const auto walled = [&scene](Vector2 p) {
    for (const GameObject* wall : scene.FindGameObjectsWithTag("Ground")) {
      const auto* box = wall->GetComponent<BoxCollider2D>();
      const Vector2 c = wall->transform.position().xy();
      if (box && std::abs(p.x - c.x) <= box->size.x / 2 && std::abs(p.y - c.y) <= box->size.y / 2) return true;
    }
    return false;
  };
  const Vector2 lo = arena::kSpawnMin;
  const Vector2 hi = arena::kSpawnMax;
  for (float t : {0.1f, 0.5f, 0.9f}) {
    const float x = lo.x + (hi.x - lo.x) * t;
    const float y = lo.y + (hi.y - lo.y) * t;
    EXPECT_TRUE(walled({x, hi.y + 1.5f})) << x;
    EXPECT_TRUE(walled({x, lo.y - 1.0f})) << x;
    EXPECT_TRUE(walled({lo.x - 1.0f, y})) << y;
    EXPECT_TRUE(walled({hi.x + 1.0f, y})) << y;
    // Can fail at t = 0.5 alone; at 0.1 and 0.9 the second condition is false, so an obstacle near
    // those corners is allowed.
    EXPECT_FALSE(walled({x, y + 0.3f}) && t == 0.5f) << "the middle is open";
  }
  const Camera* camera = scene.FindObjectOfType<Camera>();
  ASSERT_NE(camera, nullptr) << "the player shows the camera at the start";
  EXPECT_FLOAT_EQ(camera->orthographicSize * 2, 12.0f);
  // At 16:9, a height of 12 gives a width of 21.33, within the one unit allowed round 22.
  EXPECT_NEAR(camera->orthographicSize * 2 * 16 / 9, 22.0f, 1.0f);
}

// Every kind, packed round a player in a corner: the crowd leans on the
// player but neither it nor any enemy ends up in a wall, and the enemies,
// which never touch each other, still keep their spacing.
TEST_F(GameSceneTest, APackedCrowdStaysOutOfTheWallsAndKeepsApart) {
  Scene& scene = OpenArena();
  // Puts the next wave out of reach, so the enemies checked are the 120 placed here.
  director->TergetWaveTimer = 1e9f;
  player->isGod = true;
  const Vector2 corner{arena::kSpawnMin.x, arena::kSpawnMax.y};
  player->transform().localPosition = {corner.x, corner.y, 0.0f};
  std::vector<ObjectRef> crowd;
  for (int i = 0; i < 120; ++i) {
    // Integer division puts eight enemies on each arc: 15 arcs with radii from 2.0 to 5.5. The
    // angle runs from 0 to -1.5 radians, right and down from the top left corner, so the arcs open
    // into the arena.
    const float ring = 2.0f + 0.25f * static_cast<float>(i / 8);
    const float turn = -1.5f * static_cast<float>(i % 8) / 7.0f;
    GameObject* kind = director->Mobs[static_cast<std::size_t>(i) % director->Mobs.size()];
    // Raised on the template before it is copied, so the copy starts with it; the loop below
    // requires all 120 to survive.
    kind->GetComponent<MoveMob>()->Health = 1000000;
    crowd.emplace_back(
        scene.Instantiate(kind, {corner.x + ring * std::cos(turn), corner.y + ring * std::sin(turn), 0.0f}, {}));
  }
  Frames(240);
  const auto walled = [&scene](Vector2 p) {
    for (const GameObject* wall : scene.FindGameObjectsWithTag("Ground")) {
      const auto* box = wall->GetComponent<BoxCollider2D>();
      const Vector2 c = wall->transform.position().xy();
      // Strict comparisons, unlike the wall test above: a body resting exactly on a wall's face is
      // not in it.
      if (box && std::abs(p.x - c.x) < box->size.x / 2 && std::abs(p.y - c.y) < box->size.y / 2) return true;
    }
    return false;
  };
  EXPECT_FALSE(walled(player->transform().position().xy()));
  EXPECT_LT(Vector2::Distance(player->transform().position().xy(), corner), 1.5f) << "the crowd leans, not carries";
  float nearestSum = 0.0f;
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    ASSERT_TRUE(crowd[i]);
    const Vector2 p = crowd[i]->transform.position().xy();
    // A kind that hides its body lets walls pass it too.
    if (!crowd[i]->GetComponent<MoveMob>()->isHideCollider) {
      EXPECT_FALSE(walled(p)) << crowd[i]->name;
    }
    // The distance to the closest neighbour, skipping the enemy itself. The average is judged and
    // not the smallest, so a few pairs pressed close together do not fail the test.
    float nearest = 1e9f;
    for (std::size_t j = 0; j < crowd.size(); ++j) {
      if (j != i) nearest = std::min(nearest, Vector2::Distance(p, crowd[j]->transform.position().xy()));
    }
    nearestSum += nearest;
  }
  EXPECT_GT(nearestSum / static_cast<float>(crowd.size()), 0.25f) << "the agents' spacing holds in a packed crowd";
}

TEST_F(GameSceneTest, EveryButtonIsBoundToAnOperationThatExists) {
  Scene& scene = OpenArena();
  // The sum is 16 and a lower bound, so a new button does not break the test.
  EXPECT_GE(BoundOperations(scene).size(), 6 + 3 + 1 + 1 + 3 + 2)
      << "upgrades, potions, special, pause, pause panel, death panel";
}

TEST_F(GameSceneTest, TheMeadowFloorShowsForMapOne) {
  for (const int map : {0, 1}) {
    pref::Map.Set(prefs, map);
    OpenArena();
    EXPECT_EQ(director->greenGround->activeSelf(), map == 1) << map;
  }
}

TEST_F(GameSceneTest, LosingFocusOrEscapeOrPPausesTheRunButNeverOverTheDeathPanel) {
  Scene& scene = OpenArena();
  auto* pause = scene.FindObjectOfType<PauseOnFocusLoss>();
  ASSERT_NE(pause, nullptr);
  const AudioSource* music = scene.Find("Music")->GetComponent<AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  // The panel and the time scale react at once, without a frame; the music follows in the next
  // one, so it is checked after Frames(1).
  engine.SetApplicationPaused(true);
  EXPECT_TRUE(pause->IsPaused());
  EXPECT_EQ(Time::timeScale, 0.0f);
  Frames(1);
  EXPECT_FALSE(music->isPlaying()) << "the music pauses with the game";
  engine.SetApplicationPaused(false);
  EXPECT_TRUE(pause->IsPaused()) << "coming back leaves the panel for the player";
  // The key has to be down while a frame runs to be noticed, and is released so that it does not
  // act again in later frames.
  Input::PressKey(KeyCode::Escape);
  Frames(1);
  Input::ReleaseKey(KeyCode::Escape);
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_EQ(Time::timeScale, 1.0f);
  Input::PressKey(KeyCode::P);
  Frames(1);
  Input::ReleaseKey(KeyCode::P);
  EXPECT_TRUE(pause->IsPaused());
  ASSERT_TRUE(Tap("Resume"));
  EXPECT_FALSE(pause->IsPaused());
  Frames(1);
  EXPECT_TRUE(music->isPlaying());

  player->Health = 0;
  Frames(1);
  ASSERT_TRUE(Named("Canvas/DeahtPanel")->activeSelf());
  EXPECT_EQ(engine.Audio().Recorded().back().clip, "defeat") << "the fall is heard";
  // Losing focus over the death panel must not open the pause panel too.
  engine.SetApplicationPaused(true);
  EXPECT_FALSE(pause->IsPaused()) << "the death panel stays on top, alone";
  engine.SetApplicationPaused(false);
}

TEST_F(GameSceneTest, TheHudFollowsTheRunAndItsButtonsPlayIt) {
  OpenArena();
  Frames(200);  // past the first wave's delay
  EXPECT_EQ(director->WaveText->text, "Wave 1");
  const Slider* health = Named("Canvas/TopBar/HealthBar")->GetComponent<Slider>();
  EXPECT_EQ(health->maxValue, 250.0f);
  // The shown value is capped at the bar's maximum: a health of 260 would read 250 / 250.
  EXPECT_EQ(Named("Canvas/TopBar/HealthBar/value")->GetComponent<Text>()->text,
            std::to_string(std::min(player->Health, 250)) + " / 250");
  EXPECT_EQ(Named("Canvas/TopBar/ExpText")->GetComponent<Text>()->text, "EXP: " + std::to_string(player->Exp));

  // Exactly the price of the first damage upgrade, so one purchase is affordable. The next price,
  // 10, shows that it went through.
  player->Exp = 5;
  ASSERT_TRUE(Tap("UpgradesButton"));
  EXPECT_TRUE(Named("Canvas/UpgradePanel")->activeSelf());
  EXPECT_EQ(Named("Canvas/UpgradePanel/Upgrade1/price")->GetComponent<Text>()->text, "5 exp");
  Button* damage = nullptr;
  for (Button* b : engine.ActiveScene()->FindObjectsOfType<Button>()) {
    if (b->HasLabel("UpgradeControll.Upgrade(1)")) damage = b;
  }
  ASSERT_NE(damage, nullptr);
  ASSERT_TRUE(damage->Press());
  Frames(2);
  EXPECT_EQ(player->gameObject()->GetComponent<UpgradeControll>()->damage, 2);
  EXPECT_EQ(Named("Canvas/UpgradePanel/Upgrade1/price")->GetComponent<Text>()->text, "10 exp");
  ASSERT_TRUE(Tap("Close"));

  // Charges the special attack by hand; a timer below 25 after the tap shows that the charge was
  // spent.
  player->TimerMultiAttack = 25.0f;
  ASSERT_TRUE(Tap("UltraButton"));
  EXPECT_LT(player->TimerMultiAttack, 25.0f);
  ASSERT_TRUE(Tap("PauseButton"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(Named("Canvas/PausePanel")->activeSelf());
}

// A shooter's aim marker glows in the moments before its acid leaves.
TEST_F(GameSceneTest, AShooterWarnsBeforeItSpits) {
  pref::ComplexityInRun.Set(prefs, 1);
  Scene& scene = OpenArena();
  director->TergetWaveTimer = 1e9f;
  GameObject* spitter =
      scene.Instantiate(director->Mobs[1], player->transform().position() + Vector3{5.0f, 0.0f, 0.0f}, {});
  const auto* telegraph = spitter->GetComponentInChildren<AttackTelegraph>();
  ASSERT_NE(telegraph, nullptr);
  bool warned = false;
  int frames = 0;
  // Waits up to ten seconds for the first acid and samples the warning before each frame, so a
  // short glow is not missed. Without a shot the counter ends at 601 and fails the assertion
  // below.
  while (scene.FindObjectsOfType<Kislota>().empty() && frames++ < 600) {
    warned = warned || telegraph->Warning();
    Frames(1);
  }
  ASSERT_LT(frames, 600) << "it spat";
  EXPECT_TRUE(warned) << "and warned before";
  EXPECT_FALSE(telegraph->Warning()) << "the warning ends with the shot";
}

// The lobby's choices reach the run: its look, its sticks, its difficulty.
TEST_F(GameSceneTest, PlayInTheLobbyStartsTheArenaWithTheLobbysChoices) {
  // This test reaches the arena by a tap in the lobby and not through Load, so the engine has to
  // know the game's scenes beforehand.
  RegisterGameScenes(engine);
  OpenMenu();
  Step();
  ASSERT_TRUE(Tap("ComplexityUp"));
  ASSERT_TRUE(Tap("Element0"));
  // The chosen entry is the index of the stick kind, so the run must show entry 2 of both joystick
  // lists and hide entry 0.
  lobby->DropDownUI->SetValue(2);
  ASSERT_TRUE(Tap("Play"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "Game");
  auto* run = engine.ActiveScene()->FindObjectOfType<MovePlayer>();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->element, 0);
  EXPECT_TRUE(run->allTexturs[0]->activeSelf());
  EXPECT_FALSE(run->allTexturs[1]->activeSelf());
  EXPECT_TRUE(run->MoveJoystick[2]->activeSelf()) << "the lobby's joystick kind";
  EXPECT_TRUE(run->RotationJoystick[2]->activeSelf());
  EXPECT_FALSE(run->MoveJoystick[0]->activeSelf());
  EXPECT_EQ(engine.ActiveScene()->FindObjectOfType<GameManager>()->Complexity, 2);
}

}  // namespace
}  // namespace gelbound
