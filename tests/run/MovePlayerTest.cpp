/*
 * Checks the player through its whole run: start, movement, aiming, firing, damage, potions,
 * special attacks, death, revival and the summary of the run. Stored preferences and the dungeon
 * flag are read while the arena loads or starts, so tests set them before LoadArena; its callback
 * changes scene values before the player starts. After that, sticks and the fire button supply
 * input, Frames lets the player act on it, and fields, texts, stored values and events are
 * compared. Touches are mostly handed straight to the trigger handler, and the last group reads
 * the one-line summary instead.
 */
#include "run/MovePlayer.h"

#include <gtest/gtest.h>

#include <limits>

#include "arena/ArenaFixture.h"
#include "platform/ui/Animator.h"
#include "profile/PrefKeys.h"
#include "run/PlayerDamage.h"
#include "run/PotionScript.h"

namespace gelbound {
namespace {

// Unlike a fixture that loads in SetUp, this one leaves LoadArena to each test, because many of
// them need other preferences or another mode first, and some load several arenas in a row.
class MovePlayerTest : public testing::ArenaFixture {
 protected:
  MovePlayerTest() { withDirector = false; }

  // A destroyed bullet can still turn up in the search, so those already marked are left out of
  // the count.
  int Shots() const {
    int count = 0;
    for (BulletScript* b : engine.ActiveScene()->FindObjectsOfType<BulletScript>())
      count += b->gameObject()->IsDestroyed() ? 0 : 1;
    return count;
  }
  // Sets both sticks every time; leaving out the second argument puts the move stick back to its
  // centre.
  void Aim(Vector2 aim, Vector2 move = {}) {
    aimStick->SetThumb(aim);
    moveStick->SetThumb(move);
  }
  GameObject* Touching(const std::string& tag, Vector2 offset = {}) {
    GameObject* o = engine.ActiveScene()->CreateObject(tag);
    o->tag = tag;
    o->transform.SetPosition(playerObject->transform.position() + Vector3(offset));
    return o;
  }
  // Goes around the physics step and its layers, so a touch takes effect at once whatever layer
  // the player is on. The test of the invulnerable player needs the layers and therefore does not
  // use it.
  void TouchPlayer(GameObject* other) {
    auto* collider = other->AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    player->OnTriggerEnter2D(*collider);
  }
};

// The order matters: halving with truncation comes first, then the truncated defense share is
// taken off. For 10 with buff 1 and 50% that is 5 - 2 = 3, where the other order would give 2. The
// result stops at zero below, and at the largest int above, which a huge negative defense would
// otherwise pass.
TEST(PlayerDamageTest, BuffDefenseAndTruncation) {
  const struct {
    int incoming, buf;
    double defense;
    int taken;
  } cases[] = {
      {7, 1, 0.0, 3},      // halved with buff 1
      {7, 0, 0.0, 7},      // buff 0 does not halve
      {7, -1, 50.0, 4},    // 7 - trunc(3.5)
      {7, -1, 100.0, 0},   // everything absorbed
      {7, -1, 250.0, 0},   // more than everything is still nothing, not a heal
      {10, 1, 50.0, 3},    // halved first: 5 - trunc(2.5)
      {9, -1, 33.3, 7},    // 9 - trunc(2.997)
      {7, -1, -50.0, 10},  // a negative defense adds: 7 - trunc(-3.5)
      {0, 1, 0.0, 0},     {1, 1, 0.0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlayerDamage(c.incoming, c.buf, c.defense), c.taken) << c.incoming << " " << c.buf << " " << c.defense;
  }
  EXPECT_EQ(PlayerDamage(1000, -1, -1e12), std::numeric_limits<int>::max()) << "no overflow";
}

// The callback stands for what the scene itself holds. It runs before the player's start, which
// then replaces the buff with the stored 1 because the scene's value is not -1.
TEST_F(MovePlayerTest, ArenaStartReadsTheLobbyChoices) {
  pref::Element.Set(prefs, 3);
  pref::Buf.Set(prefs, 1);
  pref::CountDeathForAds.Set(prefs, 4);
  LoadArena([](Scene& scene) {
    auto* p = scene.FindWithTag("Player")->GetComponent<MovePlayer>();
    p->bufID = 0;  // not -1: the lobby's buff is taken
    p->MaxEnergy = 30;
  });
  Frames(1);
  EXPECT_EQ(player->element, 3);
  EXPECT_EQ(player->bufID, 1);
  EXPECT_EQ(player->Health, 250) << "the arena player always starts at 250";
  EXPECT_FLOAT_EQ(energyBar->maxValue, 30.0f);
  EXPECT_TRUE(moveStick->gameObject()->activeSelf());
  EXPECT_TRUE(aimStick->gameObject()->activeSelf());
}

// The same stored buff as above is ignored here, since -1 in the scene switches the lobby's choice
// off.
TEST_F(MovePlayerTest, TheBuffStaysOffWhenTheSceneLeavesMinusOne) {
  pref::Buf.Set(prefs, 1);
  LoadArena();
  Frames(1);
  EXPECT_EQ(player->bufID, -1);
}

// The buff is given both ways, in the preference and in the scene, and the dungeon still puts it
// back to -1.
TEST_F(MovePlayerTest, DungeonStartTakesTheClassAndNoBuff) {
  dungeon = true;
  pref::SelectedClass.Set(prefs, 2);
  pref::Buf.Set(prefs, 1);
  LoadArena([](Scene& scene) { scene.FindWithTag("Player")->GetComponent<MovePlayer>()->bufID = 0; });
  Frames(1);
  EXPECT_EQ(player->SelectedClassIndex(), 2);
  EXPECT_EQ(player->bufID, -1);
  EXPECT_EQ(player->Health, 100) << "the dungeon's stats come from elsewhere";
}

// The stick scales the speed per axis: 4 x 0.5 = 2 and 4 x -0.8 = -3.2. Debuff 1 halves both to 1
// and -1.6 without changing the direction.
TEST_F(MovePlayerTest, MovesAtItsSpeedAndAtHalfUnderTheSlowingDebuff) {
  LoadArena();
  player->SpeedMove = 4.0f;
  Aim({}, {0.5f, -0.8f});
  Frames(3);
  auto* body = playerObject->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body->velocity.x, 2.0f, 1e-4);
  EXPECT_NEAR(body->velocity.y, -3.2f, 1e-4);

  GameObject* acid = Touching("Kislota");
  acid->AddComponent<Kislota>()->Debuf = 1;
  TouchPlayer(acid);
  Frames(3);
  EXPECT_NEAR(body->velocity.x, 1.0f, 1e-4);
  EXPECT_NEAR(body->velocity.y, -1.6f, 1e-4);
}

// Once the stick is gone there is nothing new to read, so the last input is kept and the player
// goes on at its speed of 2 instead of stopping.
TEST_F(MovePlayerTest, WithoutAJoystickTheLastValuesStay) {
  LoadArena();
  player->SpeedMove = 2.0f;
  Aim({}, {1.0f, 0.0f});
  Frames(3);
  moveStick->gameObject()->GetScene().Destroy(moveStick->gameObject());
  Frames(3);
  EXPECT_NEAR(playerObject->GetComponent<Rigidbody2D>()->velocity.x, 2.0f, 1e-4);
}

TEST_F(MovePlayerTest, AnAimStickOnOneAxisCountsAsIdle) {
  LoadArena();
  Input::SetButton("Fire1", true);
  // Aiming needs both axes to differ from zero; with either at exactly 0 the move stick gives the
  // direction and no shot is fired. The last row follows one that faced left, so it also shows
  // that a centred stick turns the player back to the unmirrored side.
  const struct {
    Vector2 aim, move;
    bool aims;
    float facing;  // sign of the x the facing follows
  } cases[] = {
      {{0.7f, 0.7f}, {-1.0f, 0.0f}, true, 1.0f},
      {{1.0f, 0.0f}, {-1.0f, 0.0f}, false, -1.0f},
      {{0.0f, -1.0f}, {-0.5f, 0.5f}, false, -1.0f},
      {{0.0f, 0.0f}, {0.0f, 0.0f}, false, 0.0f},
  };
  for (const auto& c : cases) {
    Aim(c.aim, c.move);
    const int before = Shots();
    Frames(90);  // past the firing period
    EXPECT_EQ(!player->AimsWithMoveStick(), c.aims) << c.aim.x << "," << c.aim.y;
    EXPECT_EQ(Shots() > before, c.aims) << c.aim.x << "," << c.aim.y;
    const Vector2 expected = c.aims ? c.aim : c.move;
    EXPECT_FLOAT_EQ(player->AimVector().x, expected.x);
    EXPECT_FLOAT_EQ(player->AimVector().y, expected.y);
    const bool mirrored = player->RotationObject->transform.localRotation.mirrored;
    EXPECT_EQ(mirrored, c.facing < 0.0f) << c.aim.x << "," << c.aim.y;
  }
}

TEST_F(MovePlayerTest, AShotLeavesTheMuzzleAlongTheAim) {
  LoadArena();
  Input::SetButton("Fire1", true);
  // The tiny x keeps the stick from counting as idle, which a plain (0, 1) would do, and still
  // leaves the angle within a tenth of a degree of 90.
  Aim({0.0001f, 1.0f});
  Frames(70);
  std::vector<BulletScript*> shots = engine.ActiveScene()->FindObjectsOfType<BulletScript>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0]->transform().rotation().angle, 90.0f, 0.1f);
  EXPECT_GT(shots[0]->transform().position().y, 0.2f) << "from the muzzle, flying up";
}

// A due shot that cannot be fired must not cut the frame short. Regeneration, the end of the
// lasting attack and the death check are each tried while the button is held and the aim stick
// rests.
TEST_F(MovePlayerTest, HoldingFireWithoutAimingStillRunsTheRestOfTheFrame) {
  LoadArena();
  Input::SetButton("Fire1", true);
  Aim({}, {1.0f, 0.0f});  // moving, not aiming
  Frames(70);             // the shot is due
  player->Health = 245;
  player->SpeedRegen = 20;
  player->MA_water->SetActive(true);
  // Regeneration adds its 20 after five seconds, taking 245 to 265. The two waits together make
  // 495 frames, about 8.25 s, just past the 8 s of the lasting attack.
  Frames(5 * 60 + 5);
  EXPECT_EQ(player->Health, 265) << "regeneration ran, and may pass the maximum";
  Frames(3 * 60 + 10);
  EXPECT_FALSE(player->MA_water->activeSelf()) << "the lasting attack ended after 8 s";
  player->Health = 0;
  Frames(1);
  EXPECT_TRUE(deathPanel->activeSelf()) << "the death check ran";
  EXPECT_FALSE(playerObject->activeSelf());
  EXPECT_EQ(Shots(), 0);
}

// The same half-second period is compared differently in the two modes: the arena wants the timer
// to be greater, the dungeon fires on equality. In the third frame the arena timer is at 0.75 and
// fires, while the dungeon's has started again and is only halfway.
TEST_F(MovePlayerTest, ArenaShotsNeedTheTimerAboveThePeriodDungeonShotsReachingIt) {
  for (const bool inDungeon : {false, true}) {
    dungeon = inDungeon;
    LoadArena();
    player->SpeedFiring = inDungeon ? 10.0f : 0.5f;  // the dungeon's period is 5 / rate: 0.5 s too
    Input::SetButton("Fire1", true);
    Aim({0.5f, 0.5f});
    // Steps of 0.25 add up to 0.5 without rounding, so the comparison really falls on equality.
    // Steps of a sixtieth could land on either side.
    Frames(2, 0.25);  // the timer lands on 0.5 exactly
    EXPECT_EQ(Shots(), inDungeon ? 1 : 0) << inDungeon;
    Frames(1, 0.25);
    EXPECT_EQ(Shots(), 1) << "an arena timer on the period exactly goes on counting and fires next frame";
    Input::SetButton("Fire1", false);
  }
}

TEST_F(MovePlayerTest, AFullEnergyBarHoldsHalfAPointMore) {
  LoadArena();
  Frames(1);
  EXPECT_FLOAT_EQ(player->TimerMultiAttack, 20.5f);
  player->TimerMultiAttack = 19.0f;
  // Three seconds at one point each would bring 19 to 22, so the exact 20.5 shows the limit at
  // work.
  Frames(30, 0.1);  // 1 a second
  EXPECT_FLOAT_EQ(player->TimerMultiAttack, 20.5f);
}

TEST_F(MovePlayerTest, HudShowsExperienceHealthAndEnergy) {
  LoadArena();
  Frames(1);
  player->Exp = 42;
  player->Health = 120;
  player->MaxHealth = 250;
  Frames(1);
  EXPECT_EQ(expText->text, "EXP: 42");
  EXPECT_FLOAT_EQ(healthBar->value(), 120.0f);
  EXPECT_FLOAT_EQ(healthBar->maxValue, 250.0f);
  EXPECT_FLOAT_EQ(energyBar->maxValue, 20.0f);
}

// A value of 1 marks a flag as earned and 2 as already reported. Flag 13 starts at 2 and must not
// fall back to 1, or it would be reported again.
TEST_F(MovePlayerTest, ExperienceMilestonesEarnTheirFlagsOnce) {
  LoadArena();
  pref::ach(13).Set(prefs, 2);
  player->countExp = 999999;
  Frames(1);
  for (int id = 9; id <= 12; ++id) EXPECT_EQ(pref::ach(id).Get(prefs), 1) << id;
  EXPECT_EQ(pref::ach(13).Get(prefs), 2) << "already reported";
  EXPECT_EQ(pref::ach(14).Get(prefs), 0);
}

// The raw 7 is halved to 3 by buff 1, and the event carries both figures. Debuff ids start at 1
// and the images at index 0, so debuff 2 lights image 1.
TEST_F(MovePlayerTest, AcidHurtsThroughTheFormulaCarriesItsDebuffAndGoes) {
  LoadArena();
  player->bufID = 1;
  Frames(1);
  GameObject* acid = Touching("Kislota");
  auto* kislota = acid->AddComponent<Kislota>();
  kislota->Damage = 7;
  kislota->Debuf = 2;
  TouchPlayer(acid);
  EXPECT_EQ(player->Health, 247);
  EXPECT_TRUE(acid->IsDestroyed());
  EXPECT_TRUE(player->IsDebuffed());
  EXPECT_TRUE(player->DebufImg[1]->activeSelf());
  EXPECT_FALSE(player->isTakeDamage) << "acid starts no hurt flash";
  Frames(1);
  const auto hits = Events("playerHit");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]["source"], "acid");
  EXPECT_EQ(hits[0]["raw"], 7);
  EXPECT_EQ(hits[0]["taken"], 3);
  EXPECT_EQ(hits[0]["health"], 247);
  // The pop-up shows what was taken.
  bool shown = false;
  for (Text* t : engine.ActiveScene()->FindObjectsOfType<Text>()) shown = shown || t->text == "-3";
  EXPECT_TRUE(shown);
}

// The second hit comes three seconds after the first and replaces the id at once. The last check
// is at about 5.1 s; had the second hit restarted the clock, the debuff would have run until 8 s.
TEST_F(MovePlayerTest, FurtherDebuffsChangeTheIdButNotTheTime) {
  LoadArena();
  auto hit = [this](int id) {
    GameObject* acid = Touching("Kislota");
    acid->AddComponent<Kislota>()->Debuf = static_cast<std::uint8_t>(id);
    TouchPlayer(acid);
  };
  hit(1);
  Frames(3 * 60);
  hit(2);
  EXPECT_EQ(player->DebuffId(), 2);
  Frames(2 * 60 + 5);
  EXPECT_FALSE(player->IsDebuffed()) << "five seconds from the first hit";
  EXPECT_FALSE(player->DebufImg[1]->activeSelf());
}

// Dying and continuing is what starts the phase, so both are played through first. The acid gets a
// collider and its proper layer and is left to the physics, since the player is protected by being
// on a different layer.
TEST_F(MovePlayerTest, AcidDoesNotReachTheInvulnerablePlayer) {
  LoadArena();
  auto launch = [this] {
    GameObject* acid = Touching("Kislota", {0.0f, 0.0f});
    acid->layer = PhysicsLayer::EnemyProjectile;
    acid->AddComponent<CircleCollider2D>()->isTrigger = true;
    acid->AddComponent<Kislota>()->Damage = 10;
    return acid;
  };
  Frames(1);
  player->Health = 0;
  Frames(1);
  player->ContinuePlayOnAds();
  EXPECT_EQ(playerObject->layer, PhysicsLayer::InvulnerablePlayer);
  GameObject* early = launch();
  Frames(10);
  EXPECT_FALSE(early->IsDestroyed());
  EXPECT_EQ(player->Health, player->MaxHealth);
  // Removed before the phase ends. It lies on top of the player, so it would hit as soon as the
  // layer changed back and be mixed up with the second launch.
  early->GetScene().Destroy(early);
  Frames(3 * 60);
  EXPECT_EQ(playerObject->layer, PhysicsLayer::Player) << "the phase ends after 3 s";
  EXPECT_FALSE(player->isGod);
  launch();
  Frames(5);
  EXPECT_EQ(player->Health, player->MaxHealth - 10);
}

// The potion's ID is the index of its count, its button and its text alike, so the three lists
// have to keep the same order.
TEST_F(MovePlayerTest, PotionsArePickedUpCountedAndShown) {
  LoadArena();
  Frames(1);
  for (int i = 0; i < 2; ++i) {
    GameObject* potion = Touching("potion");
    potion->AddComponent<PotionScript>()->ID = 2;
    TouchPlayer(potion);
    EXPECT_TRUE(potion->IsDestroyed());
  }
  EXPECT_EQ(player->CountPotions[2], 2);
  EXPECT_TRUE(player->ButtonsPotionsUI[2]->activeSelf());
  EXPECT_EQ(player->textsCountPotions[2]->text, "x2");
}

TEST_F(MovePlayerTest, PotionRules) {
  LoadArena();
  Frames(1);
  // A quarter of 250 is 62.5, cut to 62, so 249 becomes 311: being below the maximum is what
  // allows the use, and the result is not limited. Energy works likewise, adding 4 to 19.5, but it
  // is checked against a fixed 20. An unknown id changes nothing.
  const struct {
    int id;
    int health;
    float energy;
    int healthAfter;
    float energyAfter;
    bool used;
  } cases[] = {
      {0, 249, 0.0f, 311, 0.0f, true},     // a quarter of 250, past the maximum
      {0, 250, 0.0f, 250, 0.0f, false},    // full health: kept
      {1, 100, 19.5f, 100, 23.5f, true},   // past MaxEnergy
      {1, 100, 20.0f, 100, 20.0f, false},  // a fixed 20
      {7, 100, 0.0f, 100, 0.0f, false},    // no such potion
  };
  for (const auto& c : cases) {
    player->MaxHealth = 250;
    player->CountPotions = {1, 1, 1};
    player->Health = c.health;
    player->TimerMultiAttack = c.energy;
    player->PotionUse(c.id);
    EXPECT_EQ(player->Health, c.healthAfter) << c.id << " " << c.health;
    EXPECT_FLOAT_EQ(player->TimerMultiAttack, c.energyAfter) << c.id;
    if (c.id < 3) {
      EXPECT_EQ(player->CountPotions[static_cast<std::size_t>(c.id)], c.used ? 0 : 1) << c.id;
    }
  }
  player->CountPotions = {0, 0, 3};
  player->Exp = 0;
  player->countExp = 0;
  player->ButtonsPotionsUI[2]->SetActive(true);
  for (int i = 0; i < 3; ++i) player->PotionUse(2);
  // Each experience potion gives 15 to 30, so three of them give 45 to 90. The total that counts
  // towards crystals and the leaderboard stays at 0.
  EXPECT_GE(player->Exp, 45);
  EXPECT_LE(player->Exp, 90);
  EXPECT_EQ(player->countExp, 0) << "spendable experience only";
  EXPECT_FALSE(player->ButtonsPotionsUI[2]->activeSelf()) << "the last one hides its button";
  player->PotionUse(2);
  EXPECT_EQ(player->CountPotions[2], 0);
  // Four rows with a real potion and the three experience potions make 7. A refused potion is
  // therefore recorded too, while the unknown id and the empty stack leave no event.
  EXPECT_EQ(Events("potionUse").size(), 7u) << "an empty stack is no use at all";
}

// Elements 0 to 2 make a new object in the scene, 3 and 4 switch on one the player already has.
// The arena is loaded again for each element, so nothing made for the one before is found by the
// tag search.
TEST_F(MovePlayerTest, TheSpecialAttackByElement) {
  for (int e = 0; e < 5; ++e) {
    pref::Element.Set(prefs, e);
    LoadArena();
    Frames(1);
    player->UltraAttack();
    EXPECT_FLOAT_EQ(player->TimerMultiAttack, 5.5f) << "a full bar of 20.5 less 15";
    EXPECT_EQ(player->MA_water->activeSelf(), e == 3) << e;
    EXPECT_EQ(player->MA_lightning->activeSelf(), e == 4) << e;
    const GameObject* made = engine.ActiveScene()->FindWithTag("MA_death");
    EXPECT_EQ(made != nullptr, e < 3) << e;
    player->UltraAttack();
    EXPECT_FLOAT_EQ(player->TimerMultiAttack, 5.5f) << "not enough energy for another";
  }
}

TEST_F(MovePlayerTest, DungeonClassesFireTheirOwnShotAndSpecialAttack) {
  dungeon = true;
  for (int cls = 0; cls < 3; ++cls) {
    pref::SelectedClass.Set(prefs, cls);
    // Every class gets a sword, so one that should not swing it would be caught doing so.
    LoadArena([](Scene& scene) {
      GameObject* player = scene.FindWithTag("Player");
      auto* sword = scene.CreateObject("Sword", player)->AddComponent<Animator>();
      player->GetComponent<MovePlayer>()->swordAnim = sword;
    });
    player->SpeedFiring = 10.0f;
    Input::SetButton("Fire1", true);
    Aim({0.5f, 0.5f});
    // Stops in the very frame of the first shot, because the swing flag is cleared in the next
    // one. A fixed wait would usually read it too late. Rate 10 means half a second, so 40 frames
    // are enough.
    for (int frame = 0; frame < 40 && Shots() == 0; ++frame) Frames(1);
    std::vector<BulletScript*> shots = engine.ActiveScene()->FindObjectsOfType<BulletScript>();
    ASSERT_FALSE(shots.empty()) << cls;
    EXPECT_EQ(shots[0]->gameObject()->name, "Bullet" + std::to_string(cls)) << "the class's own shot";
    EXPECT_EQ(player->swordAnim->GetBool("Attack"), cls == 2) << cls;
    Frames(1);
    EXPECT_FALSE(player->swordAnim->GetBool("Attack")) << "the swing is one frame's";
    Input::SetButton("Fire1", false);
    player->TimerMultiAttack = 20.0f;
    player->UltraAttack();
    EXPECT_EQ(player->MA_water->activeSelf(), cls == 2) << cls;
    EXPECT_EQ(engine.ActiveScene()->FindWithTag("MA_death") != nullptr, cls != 2) << cls;
    EXPECT_FLOAT_EQ(player->TimerMultiAttack, 5.0f);
  }
}

TEST_F(MovePlayerTest, DeathShowsTheStatisticsAndConvertsTheExperience) {
  // Set before loading, as the waves in the statistics come from the director, which the fixture's
  // constructor leaves out.
  withDirector = true;
  pref::ComplexityInRun.Set(prefs, 1);
  pref::Crystals.Set(prefs, 10);
  LoadArena();
  Frames(1);
  director->SpawnNewWave();
  director->SpawnNewWave();
  player->countExp = 599;
  // Integer division gives 599 / 300 = 1, and difficulty 1 doubles it to 2, so 10 stored crystals
  // become 12. The experience is then set to zero, which keeps a later leave or restart from
  // paying it again.
  player->countKillsMobs = 12;
  player->countKillsBosses = 1;
  EXPECT_CALL(services, ReportScore(599, "leaderboard_the_best_players", ::testing::_));
  player->Health = -5;
  Frames(1);
  EXPECT_EQ(statistics->text, "Statistics\n\nWaves passed: 2\nTotal Experience: 599\nMob kill: 12\nKill bosses: 1");
  EXPECT_TRUE(deathPanel->activeSelf());
  EXPECT_EQ(player->Health, 0);
  EXPECT_EQ(player->countExp, 0);
  EXPECT_EQ(pref::Crystals.Get(prefs), 12) << "599 / 300 x (1 + 1)";
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_FALSE(playerObject->activeSelf());
  const auto deaths = Events("death");
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0]["wavesPassed"], 2);
  EXPECT_EQ(deaths[0]["countExp"], 599);
  EXPECT_EQ(deaths[0]["crystals"], 2);
  EXPECT_EQ(deaths[0]["leaderboard"], true);
}

TEST_F(MovePlayerTest, CrystalsAtRestartAndLeave) {
  // Crystals are whole 300s of experience times the difficulty plus one: 1000 on 4 gives 3 x 5 =
  // 15. A negative difficulty counts as 0, and the multiplier ends at 300, so 600 on the highest
  // int gives 2 x 300. The last row is 7158278 x 300 = 2147483400, which still fits an int.
  const struct {
    int exp, complexity, crystals;
    bool leave;
  } cases[] = {{299, 5, 0, false},
               {300, 0, 1, true},
               {900, 2, 9, false},
               {1000, 4, 15, true},
               // A stored difficulty out of range plays as its nearest end.
               {600, -1000000, 2, false},
               {900, -5, 3, true},
               {600, std::numeric_limits<int>::max(), 600, false},
               {std::numeric_limits<int>::max(), 300, 2147483400, false}};
  for (const auto& c : cases) {
    pref::Crystals.Set(prefs, 0);
    pref::ComplexityInRun.Set(prefs, c.complexity);
    LoadArena();
    Frames(1);
    player->countExp = c.exp;
    if (c.leave) {
      EXPECT_CALL(services, ReportScore(c.exp, ::testing::_, ::testing::_));
      player->Leave();
    } else {
      player->Respawn();
    }
    // The time scale is restored within the call itself, but the new scene is only there once a
    // frame has run.
    EXPECT_EQ(Time::timeScale, 1.0f);
    Frames(1);
    EXPECT_EQ(pref::Crystals.Get(prefs), c.crystals) << c.exp << " on " << c.complexity;
    EXPECT_EQ(engine.ActiveScene()->name(), c.leave ? "menu" : "Game");
    ::testing::Mock::VerifyAndClearExpectations(&services);
  }
}

// 600 on difficulty 1 pays 2 x 2 = 4 at the moment of death. Leaving from the death panel finds no
// experience left, so the stored 4 stays as it is.
TEST_F(MovePlayerTest, AfterADeathTheDeathPanelAddsNoMoreCrystals) {
  pref::ComplexityInRun.Set(prefs, 1);
  LoadArena();
  Frames(1);
  player->countExp = 600;
  player->Health = 0;
  Frames(1);
  EXPECT_EQ(pref::Crystals.Get(prefs), 4);
  player->Leave();
  Frames(1);
  EXPECT_EQ(pref::Crystals.Get(prefs), 4);
}

TEST_F(MovePlayerTest, TheAdvertDecisionAtEachDeath) {
  // With adverts switched off the counter is stored as -1. Once they are allowed again, the next
  // death only brings it back to 0 and shows nothing; the one after that starts from 0, as in the
  // first row, and shows an advert. The dungeon row shows one whatever the counter held.
  const struct {
    int noAds, countBefore;
    bool inDungeon;
    int shown, countAfter;
  } cases[] = {
      {0, 0, false, 1, 0},   // the first death shows one
      {0, -1, false, 0, 0},  // coming back from no adverts
      {1, 3, false, 0, -1},  // adverts switched off
      {0, 5, true, 1, 0},    // the dungeon shows one every death
      {1, 0, true, 0, -1},
  };
  int shown = 0;
  for (const auto& c : cases) {
    shown = InterstitialsShown();
    dungeon = c.inDungeon;
    pref::NoAds.Set(prefs, c.noAds);
    pref::CountDeathForAds.Set(prefs, c.countBefore);
    LoadArena();
    Frames(40);  // the advert has loaded
    player->Health = 0;
    Frames(1);
    EXPECT_EQ(InterstitialsShown(), shown + c.shown) << c.noAds << " " << c.countBefore << " " << c.inDungeon;
    EXPECT_EQ(pref::CountDeathForAds.Get(prefs), c.countAfter);
    Frames(200);  // the advert closes
  }
}

// Continuing fills the health, sets the energy to 21, above the 20.5 that refilling reaches, and
// keeps kills and potions. The second death comes after ten frames, still within the invulnerable
// phase, so that phase stops hits but not the death check.
TEST_F(MovePlayerTest, ContinueRevivesOnceAndASecondDeathDecidesAgain) {
  LoadArena();
  Frames(40);
  player->CountPotions = {2, 0, 1};
  player->countKillsMobs = 5;
  player->Health = 0;
  Frames(1);
  EXPECT_EQ(InterstitialsShown(), 1);
  player->ContinuePlayOnAds();
  EXPECT_EQ(player->Health, player->MaxHealth);
  EXPECT_FLOAT_EQ(player->TimerMultiAttack, 21.0f);
  EXPECT_FALSE(deathPanel->activeSelf());
  EXPECT_TRUE(playerObject->activeSelf());
  EXPECT_TRUE(player->isGod);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(player->countKillsMobs, 5);
  EXPECT_EQ(player->CountPotions[0], 2);
  Frames(10);
  pref::NoAds.Set(prefs, 1);
  player->Health = 0;
  Frames(1);
  EXPECT_TRUE(deathPanel->activeSelf());
  EXPECT_EQ(pref::CountDeathForAds.Get(prefs), -1) << "the second death took its own decision";
  EXPECT_EQ(Events("death").size(), 2u);
  EXPECT_EQ(Events("continue").size(), 1u);
}

TEST_F(MovePlayerTest, PauseSetsTheTimeScale) {
  LoadArena();
  std::string error;
  // The first call goes through the operation table by its text form, which shows that the name
  // and argument still resolve; renaming the method would break this. The argument is used as the
  // time scale itself, so 0 stops the game and 1 resumes it.
  ASSERT_TRUE(engine.Operations().Invoke(*OperationCall::Parse("MovePlayer.PauseGame(0)", &error),
                                         *engine.ActiveScene(), nullptr, &error))
      << error;
  EXPECT_EQ(Time::timeScale, 0.0f);
  player->PauseGame(1);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

// The three values are set by hand to the state a melee hit leaves behind, as acid starts no
// flash. The flash lasts 12 frames: 10 are about 0.17 s and 13 about 0.22 s.
TEST_F(MovePlayerTest, TheHurtFlashEndsAfterAFifthOfASecond) {
  LoadArena();
  Frames(1);
  player->isTakeDamage = true;
  player->RotationObject->SetActive(false);
  player->isDamage->SetActive(true);
  Frames(10);
  EXPECT_TRUE(player->isTakeDamage);
  Frames(3);
  EXPECT_FALSE(player->isTakeDamage);
  EXPECT_TRUE(player->RotationObject->activeSelf());
  EXPECT_FALSE(player->isDamage->activeSelf());
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

// Keeps the fixture's default of having a director, since the arena's summary includes the wave.
// The dungeon tests switch it off themselves.
class ArenaSummaryTest : public testing::ArenaFixture {
 protected:
  // The summary's end figure. A leave or a restart ends the run at the
  // frame's end: no frame runs between two of them.
  std::string End() {
    const std::string line = engine.Summary().Line();
    // When there is no end figure, find returns npos, and substr would throw for a start past the
    // end. Limiting it to the line's size gives an empty string, so the comparison fails with a
    // readable message.
    return line.substr(std::min(line.find("end="), line.size()));
  }
};

// The fall pays 300 / 300 x 2 = 2 crystals and clears the player's own total. The summary still
// adds the 7 gathered after the revival to the earlier 300 and shows 307, so it keeps its figures
// apart from the player's counters.
TEST_F(ArenaSummaryTest, TheSummaryCountsTheWholeRunAcrossItsLives) {
  pref::ComplexityInRun.Set(prefs, 1);
  engine.Summary().Clear();
  LoadArena();
  Frames(1);
  director->SpawnNewWave();
  player->CollectExp(300);
  player->CountKill(false);
  player->CountKill(true);
  player->Health = 0;
  Frames(1);
  player->ContinuePlayOnAds();
  player->CollectExp(7);
  EXPECT_EQ(engine.Summary().Line(), "scene=Game wave=1 exp=307 kills=1 bosses=1 crystals=2");
}

// How the run ended, as the Runs screen tells it: a leave or a restart
// after a fall is the fall's, one from the pause panel its own.
TEST_F(ArenaSummaryTest, ALeaveOrARestartSaysSo) {
  LoadArena();
  Frames(1);
  player->Leave();
  EXPECT_EQ(End(), "end=left");
  player->Respawn();
  EXPECT_EQ(End(), "end=restarted");
}

// The fall is remembered by the run: neither the leave nor the restart after it replaces the
// figure, whereas without a fall each writes its own.
TEST_F(ArenaSummaryTest, ALeaveOrARestartAfterAFallSaysTheRunEndedInIt) {
  LoadArena();
  Frames(1);
  player->Health = 0;
  Frames(1);
  player->Leave();
  EXPECT_EQ(End(), "end=died");
  player->Respawn();
  EXPECT_EQ(End(), "end=died");
}

TEST_F(ArenaSummaryTest, ADungeonRunAddsNoArenaFigures) {
  dungeon = true;
  withDirector = false;
  engine.Summary().Clear();
  LoadArena();
  Frames(1);
  player->CollectExp(7);
  EXPECT_EQ(engine.Summary().Line(), "scene=Game dungeon=1 exp=7 kills=0") << "the dungeon's own figures only";
}

// A potion's experience stays out of the arena's running total, but in the dungeon it does reach
// the summary. The amount is random, from 15 up, so the expected line is built from the player's
// own figure.
TEST_F(ArenaSummaryTest, TheDungeonReportsTheExperienceAPotionAdds) {
  dungeon = true;
  withDirector = false;
  LoadArena();
  Frames(1);
  player->CountPotions[MovePlayer::kExpPotion] = 1;
  player->PotionUse(MovePlayer::kExpPotion);
  EXPECT_GE(player->Exp, 15);
  EXPECT_EQ(engine.Summary().Line(), "scene=Game dungeon=1 exp=" + std::to_string(player->Exp) + " kills=0");
}

}  // namespace
}  // namespace gelbound
