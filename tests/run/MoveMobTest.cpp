/*
 * Puts mobs into a loaded arena and checks what they do to the player, the scene and the recorded
 * events. The fixture builds one mob template; a test adjusts it, spawns copies and lets frames
 * pass, and a copy keeps the values the template held when it was spawned. A mob takes up its
 * starting values during its first frame, so a frame usually runs before it is hit or inspected.
 * Projectile hits go straight to the trigger handler, while strikes, shots, deaths and walking
 * come out of the frames themselves. Results are read from fields, counts by tag and events.
 */
#include "run/MoveMob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "arena/ArenaFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "profile/PrefKeys.h"
#include "run/DestroyWithTimer.h"

namespace gelbound {
namespace {

class MoveMobTest : public testing::ArenaFixture {
 protected:
  // This has to be settled in the constructor, because SetUp already loads the arena and a test
  // body would come too late.
  MoveMobTest() { withDirector = false; }

  void SetUp() override {
    LoadArena();
    Frames(1);
    mobTemplate = MakeMobTemplate(*engine.ActiveScene(), "Slime");
    MoveMob* m = mobTemplate->GetComponent<MoveMob>();
    m->MainTexture = Child(mobTemplate, "Body");
    m->isDamage = Child(mobTemplate, "Hurt", false);
    m->Rotation = Child(mobTemplate, "Pivot");
    // Objects made from these templates carry the tags that Count searches for. The templates
    // carry them too, yet several tests expect a count of zero before the first attack, so they
    // rely on the tag search passing templates over.
    m->MultiAttack = engine.ActiveScene()->CreateTemplate("Splash");
    m->MultiAttack->tag = "Splash";
    m->Bullet = engine.ActiveScene()->CreateTemplate("Acid");
    m->Bullet->tag = "Acid";
    m->ExpObj = engine.ActiveScene()->CreateTemplate("Exp");
    m->ExpObj->tag = "Exp";
    m->DeathObject = engine.ActiveScene()->CreateTemplate("Death");
    m->DeathObject->tag = "Death";
    // Half a second is 30 frames at 60 a second. The frame counts in the tests below are worked
    // out from this period, so changing it means working them out again.
    m->SpeedShoot = 0.5f;
  }

  // Changes made through this reference reach mobs spawned afterwards, not those already standing,
  // so a test can set up several kinds of mob one after the other.
  MoveMob& Template() { return *mobTemplate->GetComponent<MoveMob>(); }
  MoveMob* Spawn(Vector2 at) {
    return engine.ActiveScene()->Instantiate(mobTemplate, at, Rotation::Identity())->GetComponent<MoveMob>();
  }
  int Count(const std::string& tag) {
    return static_cast<int>(engine.ActiveScene()->FindGameObjectsWithTag(tag).size());
  }
  // The shot has no collider and is never moved; it only carries the tag and the three values for
  // the mob's trigger handler. Hit adds the collider.
  GameObject* Projectile(int damage, double critChance, double critDamage) {
    GameObject* shot = engine.ActiveScene()->CreateObject("Shot");
    shot->tag = "Magic";
    auto* bullet = shot->AddComponent<BulletScript>();
    bullet->Damage = damage;
    bullet->CritChance = critChance;
    bullet->CritDamage = critDamage;
    return shot;
  }
  // Calls the handler directly, so positions and the physics step play no part and the effects can
  // be checked as soon as it returns. Each call adds a collider of its own, which lets one shot be
  // handed to two mobs in turn.
  void Hit(MoveMob* mob, GameObject* other) {
    auto* collider = other->AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    mob->OnTriggerEnter2D(*collider);
  }
  // Picks out damage numbers by the object name and the leading minus sign, so other texts are
  // left out. Tests take back() as the newest number, which relies on the search returning objects
  // in the order they were made.
  std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (Text* t : engine.ActiveScene()->FindObjectsOfType<Text>()) {
      if (t->gameObject()->name == "text" && !t->text.empty() && t->text[0] == '-') texts.push_back(t->text);
    }
    return texts;
  }
  // How high the last pop-up number made is drawn.
  float LastPopupHeight() {
    float height = 0.0f;
    for (Text* t : engine.ActiveScene()->FindObjectsOfType<Text>()) {
      if (t->gameObject()->name == "text" && !t->text.empty() && t->text[0] == '-')
        height = t->gameObject()->GetComponent<WorldWidget>()->size.y;
    }
    return height;
  }

  GameObject* mobTemplate = nullptr;
};

// With a multiplier of 3, health goes from 10 to 30 and damage from 4 to 12. The multiplied damage
// is also written into the acid template, so acid made from it later hurts as much as the mob
// does.
TEST_F(MoveMobTest, CreationMultipliesTheStatsAndArmsItsAcid) {
  GameObject* acid = engine.ActiveScene()->CreateTemplate("MainAcid");
  auto* kislota = acid->AddComponent<Kislota>();
  Template().MainBullet = acid;
  Template().MultStats = 3;
  Template().Health = 10;
  Template().Damage = 4;
  Template().sliderHealth = Child(mobTemplate, "Bar")->AddComponent<Slider>();
  MoveMob* mob = Spawn({5, 0});
  Frames(1);
  EXPECT_EQ(mob->Health, 30);
  EXPECT_EQ(mob->Damage, 12);
  EXPECT_EQ(kislota->Damage, 12);
  EXPECT_FLOAT_EQ(mob->sliderHealth->maxValue, 30.0f);
  EXPECT_NE(mob->sliderHealth.get(), Template().sliderHealth.get()) << "its own bar";
  EXPECT_EQ(Template().Health, 10) << "the template keeps its value";
}

// After two frames the player is back, well within both the distance of 100 and melee reach, and
// the period is only 0.01 s. A mob that searched for its target again would strike almost at once,
// so 60 quiet frames show that it does not.
TEST_F(MoveMobTest, AnEnemyMadeWhileThePlayerIsAwayStaysIdle) {
  playerObject->SetActive(false);
  Template().MinDistance = 100.0f;
  Template().SpeedShoot = 0.01f;
  MoveMob* mob = Spawn({0.5f, 0});
  Frames(2);
  playerObject->SetActive(true);
  const int health = player->Health;
  Frames(60);
  EXPECT_FALSE(mob->HasPlayer());
  EXPECT_FALSE(mob->isAttack);
  EXPECT_EQ(player->Health, health);
}

// With buff 1 the raw 9 is halved and truncated to 4. The event still reports 9, the damage before
// the formula.
TEST_F(MoveMobTest, MeleeHitsThroughTheFormulaAndFlashesThePlayer) {
  player->bufID = 1;
  Template().Damage = 9;
  MoveMob* mob = Spawn({0.5f, 0});
  Frames(1);
  EXPECT_TRUE(mob->isAttack);
  // The first strike comes once the timer, starting at 0.4, passes 0.5.
  int frames = 1;
  while (player->Health == 250 && frames < 60) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(player->Health, 250 - 4);
  EXPECT_TRUE(player->isTakeDamage);
  EXPECT_FALSE(player->RotationObject->activeSelf());
  EXPECT_TRUE(player->isDamage->activeSelf());
  const auto hits = Events("playerHit");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]["source"], "melee");
  EXPECT_EQ(hits[0]["raw"], 9);
}

// The timer starts at 0.4, so a plain pause on leaving would keep that value. The exact zero shows
// that a mob which comes back must wait a whole period before it strikes.
TEST_F(MoveMobTest, LeavingReachResetsTheMeleeTimer) {
  MoveMob* mob = Spawn({0.5f, 0});
  Frames(3);
  EXPECT_GT(mob->AttackTimer(), 0.4f);
  mob->transform().SetPosition({5, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(mob->AttackTimer(), 0.0f);
}

// The octopus counts two frames' worth of time per frame and the boss one, hence the two different
// limits. Neither timer may build up during the phase, or an attack would fall on the player the
// moment it ended.
TEST_F(MoveMobTest, InvulnerabilityHoldsEveryAttackTimer) {
  Template().isOctopus = true;
  MoveMob* octopus = Spawn({0.5f, 0});
  Template().isOctopus = false;
  Template().isShooting = true;
  Template().Boss = true;
  MoveMob* boss = Spawn({5, 0});
  Frames(1);
  player->isGod = true;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    EXPECT_LE(octopus->AttackTimer(), 2.0f * static_cast<float>(kFrame) + 1e-6f);
    EXPECT_LE(boss->BossAttackTimer(), static_cast<float>(kFrame) + 1e-6f);
  }
  EXPECT_EQ(Count("Splash"), 0);
  // The octopus has to go first: at its double rate it would make a splash after about 15 frames
  // and spoil the boss's count of zero.
  engine.ActiveScene()->Destroy(octopus->gameObject());
  player->isGod = false;
  // The period is 30 frames, so 27 frames are too few for an attack and the 5 after them bring the
  // total to 32, which is enough.
  Frames(27);
  EXPECT_EQ(Count("Splash") + Count("Acid"), 0) << "a boss waits a whole period after the phase";
  Frames(5);
  EXPECT_GE(Count("Splash") + Count("Acid"), 1);
}

// The mob stands within melee reach on purpose. A plain mob there would strike the player, so the
// untouched health shows that the spread takes the place of the strike instead of joining it.
TEST_F(MoveMobTest, AnOctopusAttacksWithItsSpreadAtTwiceTheRate) {
  Template().isOctopus = true;
  Spawn({0.5f, 0});
  Frames(17);  // 17 frames x 2 > 0.5 s
  EXPECT_EQ(Count("Splash"), 1);
  EXPECT_EQ(player->Health, 250) << "never a direct strike";
}

TEST_F(MoveMobTest, ShootersFireInRangeAndBossesOnlyByTurns) {
  Template().isShooting = true;
  Template().TargetDistance = 10.0f;
  MoveMob* shooter = Spawn({5, 0});
  MoveMob* far = Spawn({15, 0});
  // The near mob starts at 0.4 and so fires after about 6 frames; its next shot would need some 30
  // more, which leaves exactly one acid within 31.
  Frames(31);
  EXPECT_EQ(Count("Acid"), 1);
  EXPECT_FLOAT_EQ(far->AttackTimer(), 0.4f) << "out of range the timer stands";
  (void)shooter;

  // The shooter's acid and both mobs are cleared, and a frame is run to complete the removal, so
  // that the counts below belong to the boss alone.
  for (GameObject* o : engine.ActiveScene()->FindGameObjectsWithTag("Acid")) engine.ActiveScene()->Destroy(o);
  engine.ActiveScene()->Destroy(shooter->gameObject());
  engine.ActiveScene()->Destroy(far->gameObject());
  Frames(1);
  Template().Boss = true;
  Template().isBossMove = false;
  Spawn({20, 0});  // out of range: bosses attack at any distance
  // Ten seconds hold at most 20 periods of half a second. The lower limit of 15 leaves room for
  // the frame each period overshoots by, and the choice between spread and acid is only compared,
  // not counted exactly, because it is random.
  Frames(60 * 10);
  const int attacks = Count("Acid") + Count("Splash");
  EXPECT_GE(attacks, 15);
  EXPECT_LE(attacks, 20);
  EXPECT_GT(Count("Splash"), Count("Acid")) << "four spreads in five";
}

// Three mobs are set up in turn from one template: a boss on the move, a shooter with an infinite
// period and a melee mob with the same period. At half a second, 600 frames would have room for
// about 20 attacks from each.
TEST_F(MoveMobTest, ABossOnTheMoveAndAnEndlessPeriodNeverAttack) {
  Template().isShooting = true;
  Template().Boss = true;
  Template().isBossMove = true;
  Spawn({3, 0});
  Template().isBossMove = false;
  Template().Boss = false;
  Template().SpeedShoot = std::numeric_limits<float>::infinity();
  Spawn({3, 1});
  Template().isShooting = false;
  Spawn({0.5f, 0});
  Frames(600);
  EXPECT_EQ(Count("Acid") + Count("Splash"), 0);
  EXPECT_EQ(player->Health, 250);
}

TEST_F(MoveMobTest, ProjectileHitsCritAsTheirChanceSays) {
  const float plain = popupTemplate->transform.Find("text")->gameObject()->GetComponent<WorldWidget>()->size.y;
  // The extra damage is the truncated percentage of the shot's damage: 50% of 10 gives 5 and a
  // total of 15, while 33% gives 3.3, cut to 3, and a total of 13. In the third row a crit would
  // show as -60, so the chance of 0 is really put to the test.
  const struct {
    double chance, critDamage;
    int damage;
    std::string popup;
    bool larger;  // a crit's number stands out
  } cases[] = {
      {100.0, 50.0, 10, "-15", true},  // always a crit
      {100.0, 33.0, 10, "-13", true},  // trunc(3.3)
      {0.0, 500.0, 10, "-10", false},  // never (but for a roll of exactly 0)
      {100.0, 0.0, 7, "-7", false},    // a crit that adds nothing looks like none
  };
  for (const auto& c : cases) {
    Template().Health = 100;
    MoveMob* mob = Spawn({3, 0});
    Frames(1);
    GameObject* shot = Projectile(c.damage, c.chance, c.critDamage);
    Hit(mob, shot);
    EXPECT_TRUE(shot->IsDestroyed());
    EXPECT_EQ(PopupTexts().back(), c.popup);
    EXPECT_EQ(LastPopupHeight() > plain, c.larger) << c.popup;
    EXPECT_EQ(mob->Health, 100 + std::stoi(c.popup));
    EXPECT_FALSE(mob->MainTexture->activeSelf());
    EXPECT_TRUE(mob->isDamage->activeSelf());
    EXPECT_EQ(pref::ach(1).Get(prefs), 1) << "first blood";
    engine.ActiveScene()->Destroy(mob->gameObject());
    Frames(1);
  }
  EXPECT_EQ(Count("Splash"), 4) << "every hit answered with the spread";
}

// The second hit comes before any frame has run, while the spent shot can still be reached. The
// mob must therefore notice that the shot is already destroyed; otherwise one shot would cost both
// mobs 10 health.
TEST_F(MoveMobTest, AShotIsSpentOnTheFirstEnemyItMeets) {
  MoveMob* a = Spawn({3, 0});
  MoveMob* b = Spawn({3, 0.1f});
  Frames(1);
  GameObject* shot = Projectile(10, 0, 0);
  Hit(a, shot);
  Hit(b, shot);
  EXPECT_EQ(a->Health, 0);
  EXPECT_EQ(b->Health, 10);
}

TEST_F(MoveMobTest, SpecialAttacksTakeAThirdAndCritOnTheWhole) {
  GameObject* fireball = MakeBulletTemplate(*engine.ActiveScene(), "Fireball");
  BulletScript* bullet = fireball->GetComponent<BulletScript>();
  Template().tempBullet = bullet;
  // A third of the damage is taken by integer division, then a crit adds its percentage of the
  // whole damage. For 31 with 10% that is 10 + 3 = 13; for 2 with 100% it is 0 + 2 = 2, so a weak
  // shot can hurt through its crit alone.
  const struct {
    int damage;
    double chance, critDamage;
    int taken;
  } cases[] = {{10, 0, 0, 3}, {10, 100, 50, 8}, {2, 100, 100, 2}, {31, 100, 10, 13}};
  for (const auto& c : cases) {
    bullet->Damage = c.damage;
    bullet->CritChance = c.chance;
    bullet->CritDamage = c.critDamage;
    Template().Health = 50;
    MoveMob* mob = Spawn({3, 0});
    Frames(1);
    GameObject* ultra = engine.ActiveScene()->CreateObject("Ultra");
    ultra->tag = "MA_death";
    Hit(mob, ultra);
    EXPECT_EQ(mob->Health, 50 - c.taken) << c.damage << " " << c.chance;
    EXPECT_FALSE(ultra->IsDestroyed()) << "the special attack stays";
    EXPECT_TRUE(mob->MainTexture->activeSelf()) << "no hurt flash";
    engine.ActiveScene()->Destroy(mob->gameObject());
    engine.ActiveScene()->Destroy(ultra);
    Frames(1);
  }
}

// Health is set to 0 directly, so death comes from the check in the mob's own frame and not from a
// hit. Pickups and effects of the first pass stay in the scene, which is why the drop is measured
// as a difference and the effects add up to 2.
TEST_F(MoveMobTest, DeathDropsExperienceCountsTheKillAndLeavesItsEffect) {
  Template().RangePointsExp = {2, 4};
  Template().Kind = 3;
  for (const bool boss : {false, true}) {
    Template().Boss = boss;
    Template().isShooting = boss;
    MoveMob* mob = Spawn({4, 2});
    Frames(1);
    mob->Health = 0;
    const int before = Count("Exp");
    Frames(1);
    const int dropped = Count("Exp") - before;
    EXPECT_GE(dropped, 2);
    EXPECT_LE(dropped, 4);
    for (GameObject* e : engine.ActiveScene()->FindGameObjectsWithTag("Exp")) {
      EXPECT_NEAR(e->transform.position().x, 4.0f, 1.0001f);
      EXPECT_NEAR(e->transform.position().y, 2.0f, 1.0001f);
    }
    EXPECT_EQ(Count("Death"), boss ? 2 : 1);
    const auto deaths = Events("enemyDeath");
    EXPECT_EQ(deaths.back()["kind"], 3);
    EXPECT_EQ(deaths.back()["boss"], boss);
    EXPECT_EQ(deaths.back()["pickups"], dropped);
  }
  EXPECT_EQ(player->countKillsMobs, 1);
  EXPECT_EQ(player->countKillsBosses, 1);
}

// The number shown is the full 12 of the blow, not the 5 health the mob had left, and two frames
// after it the kill has been counted just once.
TEST_F(MoveMobTest, AKillingBlowShowsItsNumberAndTheEnemyStillFinishesItsFrame) {
  Template().Health = 5;
  Template().Damage = 6;
  MoveMob* mob = Spawn({0.5f, 0});
  Frames(30);  // almost time to strike
  GameObject* shot = Projectile(12, 0, 0);
  Hit(mob, shot);
  Frames(2);
  EXPECT_EQ(PopupTexts().back(), "-12");
  EXPECT_EQ(player->countKillsMobs, 1);
  EXPECT_EQ(player->Health, 250 - 6) << "the strike of its last frame landed";
}

// A storm of shots on a crowd in one frame: one louder hit sound, no more
// pop-up numbers than can be shown (the newest), and the splashes and
// numbers of a steady storm made from the same objects again and again.
TEST_F(MoveMobTest, AStormOfHitsIsHeardOnceAndKeepsNoMoreObjectsThanItShows) {
  Scene& scene = *engine.ActiveScene();
  GameObject* sound = scene.CreateTemplate("Sound hit");
  auto* source = sound->AddComponent<AudioSource>();
  source->clip = NamedClip("hit");
  source->volume = 0.6f;
  source->playOnAwake = true;
  Template().SoundDamage = sound;
  Template().MultiAttack->AddComponent<DestroyWithTimer>()->TargetTime = 0.2f;
  GameObject* popup = scene.CreateTemplate("Damage");
  popup->AddComponent<DestroyWithTimer>()->TargetTime = 0.8f;
  scene.CreateObject("text", popup)->AddComponent<Text>();
  Template().HitDamageText = popup;
  // The health is large enough to outlast every shot here, since a death would end the storm
  // early.
  Template().Health = std::numeric_limits<int>::max() / 2;
  MoveMob* mob = Spawn({6, 0});
  Frames(1);
  const std::size_t plays = engine.Audio().TotalPlays();
  const int storm = static_cast<int>(WorldWidget::kMostPopups) + 60;
  // Each shot does a different damage, from 1 up to the storm's size, so a number tells which hit
  // made it. The limit plus 60 hits means numbers 1 to 60 are dropped and 61 is the oldest still
  // shown.
  for (int i = 1; i <= storm; ++i) Hit(mob, Projectile(i, 0, 0));
  Frames(1);
  EXPECT_EQ(engine.Audio().TotalPlays(), plays + 1);
  EXPECT_FLOAT_EQ(engine.Audio().Recorded().back().volume, 2.0f * 0.6f);
  std::vector<std::string> shown = PopupTexts();
  ASSERT_EQ(shown.size(), WorldWidget::kMostPopups);
  std::sort(shown.begin(), shown.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) > std::stoi(b); });
  EXPECT_EQ(shown.front(), "-61") << "the oldest numbers made way";
  EXPECT_EQ(shown.back(), "-" + std::to_string(storm));
  EXPECT_EQ(Count("Splash"), storm);

  std::size_t objects = 0;
  for (int frame = 0; frame < 120; ++frame) {
    for (int i = 0; i < 4; ++i) Hit(mob, Projectile(1, 0, 0));
    Frames(1);
    // By frame 60 a full second has passed, longer than the 0.2 s of a splash and the 0.8 s of a
    // number, so objects come and go at the same rate. Counting sooner would catch the scene while
    // it was still filling up.
    if (frame == 60) objects = scene.Objects().size();
  }
  EXPECT_EQ(scene.Objects().size(), objects) << "a steady storm makes no new objects";
  EXPECT_NEAR(static_cast<int>(PopupTexts().size()), 4 * 48, 4) << "each number lives its 0.8 s";
}

class DungeonMoveMobTest : public MoveMobTest {
 protected:
  DungeonMoveMobTest() { dungeon = true; }
};

// The mob's number is used as an index into the exit's drop list: 6 sets entry 6 and leaves the
// others false. The whole list is compared, so a stray mark fails as well.
TEST_F(DungeonMoveMobTest, ADungeonEnemyMarksItsDropAtTheExit) {
  Template().isDungeon = true;
  Template().NumberMob = 6;
  MoveMob* mob = Spawn({3, 0});
  Frames(1);
  mob->Health = -1;
  Frames(1);
  std::vector<bool> marked(EndDungeonControll::kDropKinds, false);
  marked[6] = true;
  EXPECT_EQ(exit->Drop, marked);
}

// The inversion applies to the body alone. The hurt image goes on mirroring for a mob to the right
// of the player, and the pivot there turns to 180 degrees, straight at the player.
TEST_F(MoveMobTest, FacingFollowsThePlayerAndInvertRotateSwapsTheBodyOnly) {
  for (const bool invert : {false, true}) {
    Template().invertRotate = invert;
    MoveMob* left = Spawn({-3, 0});  // the player is to its right
    MoveMob* right = Spawn({3, 0});
    Frames(1);
    EXPECT_EQ(left->MainTexture->transform.localRotation.mirrored, invert);
    EXPECT_EQ(right->MainTexture->transform.localRotation.mirrored, !invert);
    EXPECT_FALSE(left->isDamage->transform.localRotation.mirrored);
    EXPECT_TRUE(right->isDamage->transform.localRotation.mirrored);
    EXPECT_NEAR(right->Rotation->transform.rotation().angle, 180.0f, 0.01f);
    engine.ActiveScene()->Destroy(left->gameObject());
    engine.ActiveScene()->Destroy(right->gameObject());
    Frames(1);
  }
}

TEST_F(MoveMobTest, AHidingSlimeIsSolidOnlyWhileItAttacksAndAnimatesItsState) {
  Template().isHideCollider = true;
  Template().isHaveMultiAnim = true;
  mobTemplate->AddComponent<CapsuleCollider2D>();
  Template().anim = mobTemplate->AddComponent<Animator>();
  MoveMob* mob = Spawn({3, 0});
  Frames(1);
  auto* collider = mob->GetComponent<CapsuleCollider2D>();
  EXPECT_TRUE(collider->isTrigger);
  EXPECT_EQ(mob->anim->GetInteger("State"), 0);
  mob->transform().SetPosition({0.5f, 0});
  Frames(1);
  EXPECT_FALSE(collider->isTrigger);
  EXPECT_EQ(mob->anim->GetInteger("State"), 1);
}

// At speed 2 the first 60 frames bring the mob from 6 to about 4. The next three seconds would be
// enough for 6 more units, so it arrives and ends up attacking.
TEST_F(MoveMobTest, EnemiesWalkToThePlayerAtTheirSpeed) {
  mobTemplate->layer = PhysicsLayer::Enemy;
  mobTemplate->AddComponent<Rigidbody2D>();
  mobTemplate->AddComponent<CircleCollider2D>()->radius = 0.3f;
  mobTemplate->AddComponent<NavAgent>();
  Template().SpeedMove = 2.0f;
  MoveMob* mob = Spawn({6, 0});
  Frames(60);
  const float x = mob->transform().position().x;
  EXPECT_NEAR(x, 4.0f, 0.3f) << "two units in a second";
  EXPECT_FLOAT_EQ(mob->GetComponent<NavAgent>()->speed, 2.0f);
  EXPECT_FALSE(mob->GetComponent<NavAgent>()->updateRotation);
  Frames(180);
  EXPECT_LT(mob->transform().position().x, 1.2f);
  EXPECT_TRUE(mob->isAttack);
}

// A fifth of a second is 12 frames, so the checks stand on either side of it: 11 frames are about
// 0.18 s and 13 about 0.22 s.
TEST_F(MoveMobTest, TheHurtFlashEndsAfterAFifthOfASecond) {
  Template().Health = 100;
  MoveMob* mob = Spawn({3, 0});
  Frames(1);
  Hit(mob, Projectile(1, 0, 0));
  Frames(11);
  EXPECT_FALSE(mob->MainTexture->activeSelf());
  Frames(2);
  EXPECT_TRUE(mob->MainTexture->activeSelf());
  EXPECT_FALSE(mob->isDamage->activeSelf());
}

}  // namespace
}  // namespace gelbound
