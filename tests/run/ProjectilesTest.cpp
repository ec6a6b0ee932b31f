/*
 * Plays projectiles, pickups, timed effects and the follow camera in a loaded arena frame by
 * frame, at sixty frames to the second, and checks where things are and what they leave behind.
 * Helpers build templates, tests instantiate them and let frames pass, then count surviving
 * objects by tag and played sounds by clip. An object that ends itself may be gone after those
 * frames, so its component pointers are read only while it should still exist. The last test needs
 * no arena: it applies the run's layer rules to a bare physics world and looks up pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../physics/PhysicsScene.h"
#include "arena/ArenaFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "run/BulletSpawner.h"
#include "run/CameraFollow.h"
#include "run/DestroyWithTimer.h"
#include "run/ExpScriipt.h"
#include "run/MA_controll.h"
#include "run/MA_water.h"
#include "run/MoveObject.h"

namespace gelbound {
namespace {

class ProjectilesTest : public testing::ArenaFixture {
 protected:
  // The constructor runs before SetUp, so the flag is already false when LoadArena runs.
  ProjectilesTest() { withDirector = false; }
  void SetUp() override {
    LoadArena();
    Frames(1);
  }
  Scene& S() { return *engine.ActiveScene(); }
  // The position is the wall's centre: a wall at (3, 0) sized (1, 4) has its near face at x = 2.5.
  // The collider is solid, unlike the trigger colliders on the acid, eggs and pickups.
  GameObject* Wall(Vector2 at, Vector2 size) {
    GameObject* wall = S().CreateObject("Wall");
    wall->tag = "Ground";
    wall->layer = PhysicsLayer::Wall;
    wall->transform.SetPosition(at);
    wall->AddComponent<BoxCollider2D>()->size = size;
    return wall;
  }
  // The tag is what Count finds, so each copy an ending shot leaves adds one. The template itself
  // is not counted: the fake acid test expects 0 "Splash" while that template exists.
  GameObject* Effect(const std::string& tag) {
    GameObject* t = S().CreateTemplate(tag);
    t->tag = tag;
    return t;
  }
  // A sound template: what it plays is heard, no object is made for it.
  GameObject* Sound(const std::string& clip) {
    GameObject* t = S().CreateTemplate("Sound " + clip);
    auto* source = t->AddComponent<AudioSource>();
    source->clip = NamedClip(clip);
    source->playOnAwake = true;
    return t;
  }
  int Count(const std::string& tag) { return static_cast<int>(S().FindGameObjectsWithTag(tag).size()); }
  // Counts over everything recorded so far, not just the last frame, so a sound played twice by
  // mistake shows up as 2.
  int Plays(const std::string& clip) {
    const auto& plays = engine.Audio().Recorded();
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const AudioPlay& p) { return p.clip == clip; }));
  }
  // Angles are in degrees: 0 flies right, 90 up, 180 left and 270 down. The returned component
  // belongs to the new copy, not to the template, so changing it leaves other shots as they were.
  template <class C>
  C* Shot(GameObject* tmpl, Vector2 at, float angle = 0.0f) {
    return S().Instantiate(tmpl, at, Rotation{angle, false})->GetComponent<C>();
  }
  GameObject* AcidTemplate() {
    GameObject* t = S().CreateTemplate("Acid");
    t->tag = "Kislota";
    t->layer = PhysicsLayer::EnemyProjectile;
    t->AddComponent<CircleCollider2D>()->isTrigger = true;
    t->GetComponent<CircleCollider2D>()->radius = 0.1f;
    t->AddComponent<Kislota>()->KislotaDestroy = Effect("Splash");
    return t;
  }
};

TEST_F(ProjectilesTest, AShotThatHitsNothingGoesAfterItsLifetimeAndLeavesItsEffect) {
  GameObject* bullet = MakeBulletTemplate(S(), "Fire");
  bullet->GetComponent<BulletScript>()->MagicDestroy = Effect("Puff");
  bullet->GetComponent<BulletScript>()->ShotSound = Sound("whoosh");
  BulletScript* shot = Shot<BulletScript>(bullet, {0, 5}, 90.0f);
  Frames(60);
  EXPECT_NEAR(shot->transform().position().y, 5.0f + 10.0f * 1.0f, 0.25f) << "10 units a second along its aim";
  EXPECT_EQ(Plays("whoosh"), 1);
  // 121 frames in all, one past two seconds, by which time the shot must have run out.
  Frames(61);
  EXPECT_EQ(Count("Magic"), 0);
  EXPECT_EQ(Count("Puff"), 1);
}

TEST_F(ProjectilesTest, AShotEndsAtAWallAndLeavesTheWallStanding) {
  Wall({3, 0}, {1, 4});
  GameObject* bullet = MakeBulletTemplate(S(), "Fire");
  bullet->GetComponent<BulletScript>()->MagicDestroy = Effect("Puff");
  Shot<BulletScript>(bullet, {0, 0});
  // At 10 units a second the shot meets the wall's face at 2.5 after about 15 frames. Thirty
  // frames are well short of its lifetime, so its end here comes from the wall and not from
  // expiry.
  Frames(30);
  EXPECT_EQ(Count("Magic"), 0);
  EXPECT_EQ(Count("Puff"), 1);
  EXPECT_EQ(Count("Ground"), 1);
}

TEST_F(ProjectilesTest, AShotHurtsTheEnemyItFliesIntoButNeverThePlayer) {
  GameObject* mob = MakeMobTemplate(S(), "Slime");
  mob->layer = PhysicsLayer::Enemy;
  mob->AddComponent<Rigidbody2D>();
  mob->AddComponent<CircleCollider2D>()->radius = 0.4f;
  mob->GetComponent<MoveMob>()->Health = 100;
  mob->GetComponent<MoveMob>()->MinDistance = 0.0f;
  MoveMob* enemy = S().Instantiate(mob, Vector3(4, 0), Rotation::Identity())->GetComponent<MoveMob>();
  GameObject* bullet = MakeBulletTemplate(S(), "Fire");
  bullet->GetComponent<BulletScript>()->Damage = 30;
  Shot<BulletScript>(bullet, {-1, 0});  // starts inside the player, flies at the enemy
  // The gap of 5 units takes about 30 frames at 10 units a second, and the rest is slack.
  Frames(40);
  // 100 - 30 = 70 proves exactly one hit; a second would leave 40.
  EXPECT_EQ(enemy->Health, 70);
  EXPECT_EQ(player->Health, 250);
  EXPECT_EQ(Count("Magic"), 0);
}

TEST_F(ProjectilesTest, AcidEndsAtAWallOrASpecialAttackAndExpiresAfterFiveSeconds) {
  GameObject* acid = AcidTemplate();
  Wall({-3, 8}, {1, 4});
  GameObject* ultra = S().CreateObject("Ultra");
  ultra->tag = "MA_death";
  ultra->layer = PhysicsLayer::SpecialAttack;
  ultra->transform.SetPosition({3, 8});
  ultra->AddComponent<CircleCollider2D>()->isTrigger = true;
  Shot<Kislota>(acid, {0, 8}, 180.0f);  // into the wall
  Shot<Kislota>(acid, {0, 8}, 0.0f);    // into the special attack
  Kislota* slow = Shot<Kislota>(acid, {0, -8}, 0.0f);
  // Set on this copy alone, so the other two keep the template's speed. With nothing in its way,
  // only its age can end this one.
  slow->SpeedMove = 0.1f;
  Frames(30);
  EXPECT_EQ(Count("Kislota"), 1);
  EXPECT_EQ(Count("Splash"), 2);
  EXPECT_EQ(Count("MA_death"), 1) << "the special attack stays";
  // Brings the total to 302 frames, two past the five seconds, and the expiry adds the third
  // splash.
  Frames(5 * 60 - 30 + 2);
  EXPECT_EQ(Count("Kislota"), 0);
  EXPECT_EQ(Count("Splash"), 3);
}

TEST_F(ProjectilesTest, FakeAcidNeverMovesNeverExpiresAndLeavesNothing) {
  GameObject* acid = AcidTemplate();
  acid->GetComponent<Kislota>()->isFake = true;
  // This wall spans x from 0 to 1, so acid at x = 0 overlaps it from the start; real acid would
  // end there.
  Wall({0.5f, 5}, {1, 1});
  Kislota* fake = Shot<Kislota>(acid, {0, 5});
  // Six seconds, one more than real acid lives.
  Frames(6 * 60);
  EXPECT_EQ(fake->transform().position(), Vector3(0, 5));
  EXPECT_FALSE(fake->gameObject()->IsDestroyed());
  // Removal from outside must not leave a splash either; the next frame gives it time to take
  // effect.
  S().Destroy(fake->gameObject());
  Frames(1);
  EXPECT_EQ(Count("Splash"), 0);
}

TEST_F(ProjectilesTest, AHatchingShotTurnsIntoItsEnemyAfterASecondOrAtTheFirstWall) {
  GameObject* mob = MakeMobTemplate(S(), "Spawnling");
  GameObject* egg = S().CreateTemplate("Egg");
  egg->tag = "Egg";
  egg->layer = PhysicsLayer::EnemyProjectile;
  egg->AddComponent<CircleCollider2D>()->isTrigger = true;
  egg->GetComponent<CircleCollider2D>()->radius = 0.1f;
  egg->AddComponent<BulletSpawner>()->Mob = mob;
  Wall({0, -3}, {4, 1});
  Shot<BulletSpawner>(egg, {0, 5}, 90.0f);       // open air
  Shot<BulletSpawner>(egg, {0, -1.5f}, 270.0f);  // a wall 1 unit away
  // The lower egg is 1 unit above the wall's top at y = -2.5 and hatches there well within 20
  // frames, while the upper one is still flying.
  Frames(20);
  ASSERT_EQ(S().FindObjectsOfType<MoveMob>().size(), 1u);
  EXPECT_LT(S().FindObjectsOfType<MoveMob>()[0]->transform().position().y, -2.0f);
  Frames(40);
  EXPECT_EQ(S().FindObjectsOfType<MoveMob>().size(), 1u) << "not yet a second";
  // Frame 62 is just past one second. The upper egg has climbed from 5 to about 10, so its speed
  // is 5 units a second.
  Frames(2);
  ASSERT_EQ(S().FindObjectsOfType<MoveMob>().size(), 2u);
  EXPECT_NEAR(S().FindObjectsOfType<MoveMob>()[1]->transform().position().y, 10.0f, 0.3f);
  EXPECT_EQ(Count("Egg"), 0);
}

TEST_F(ProjectilesTest, ExperienceFliesToThePlayerFromAnywhereAndIsWorthSeven) {
  GameObject* exp = S().CreateTemplate("Exp");
  exp->tag = "Exp";
  exp->layer = PhysicsLayer::Pickup;
  exp->AddComponent<CircleCollider2D>()->isTrigger = true;
  exp->AddComponent<ExpScriipt>()->Speed = 20.0f;
  exp->GetComponent<ExpScriipt>()->ShotSound = Sound("ding");
  S().Instantiate(exp, Vector3(18, -14), Rotation::Identity());
  S().Instantiate(exp, Vector3(-2, 1), Rotation::Identity());
  // The far pickup starts some 23 units out and the near one about 2, so they arrive in different
  // frames. Each adds 7 to both Exp and countExp, giving 14.
  Frames(3 * 60);
  EXPECT_EQ(Count("Exp"), 0);
  EXPECT_EQ(player->Exp, 14);
  EXPECT_EQ(player->countExp, 14);
  EXPECT_EQ(Plays("ding"), 2) << "collected in two frames, heard twice";
  EXPECT_EQ(Events("pickup").size(), 2u);
}

TEST_F(ProjectilesTest, AnEffectGrowsAndTurnsForItsTimeThenGoesOrFreezes) {
  // Only an effect that is finite and set to destroy goes away. A finite one without destroy
  // freezes, and an endless one ignores destroy.
  const struct {
    bool infinity, destroy;
    bool goneAfter;
  } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    GameObject* o = S().CreateObject("Effect");
    // Tells whether the object still exists without touching it; the raw pointer must not be used
    // once the effect has removed itself.
    const ObjectRef alive = o;
    auto* effect = o->AddComponent<MA_controll>();
    effect->TargetTime = 1.0f;
    effect->isInfinity = c.infinity;
    effect->isDestroy = c.destroy;
    // Half a second: scale grows by 1 a second, from 1 to 1.5, and the turn is 100 degrees a
    // second, giving 50. Depth does not grow.
    Frames(30);
    EXPECT_NEAR(o->transform.localScale.x, 1.5f, 0.02f);
    EXPECT_FLOAT_EQ(o->transform.localScale.z, 1.0f);
    EXPECT_NEAR(o->transform.localRotation.angle, 50.0f, 1.0f);
    // Now 1.5 seconds in, past the target time of 1.
    Frames(60);
    EXPECT_EQ(!alive, c.goneAfter) << c.infinity << c.destroy;
    if (!c.goneAfter) {
      const float scale = o->transform.localScale.x;
      Frames(10);
      EXPECT_EQ(o->transform.localScale.x > scale, c.infinity) << "an endless effect keeps growing";
      S().Destroy(o);
    }
    // Lets the removal finish before the next case starts.
    Frames(1);
  }
}

TEST_F(ProjectilesTest, EffectsRideOnTheirParent) {
  GameObject* rider = Child(playerObject, "Rider");
  rider->AddComponent<MA_controll>()->isChilder = true;
  auto* water = Child(playerObject, "Water")->AddComponent<MA_water>();
  // An offset from the parent: with the player at (5, 5) the water belongs at (5, 6).
  water->_pos = {0.0f, 1.0f, 0.0f};
  playerObject->transform.SetPosition({5, 5});
  Frames(3);
  EXPECT_EQ(rider->transform.position(), playerObject->transform.position());
  EXPECT_EQ(water->transform().position(), playerObject->transform.position() + Vector3(0, 1));
  EXPECT_GT(water->transform().localRotation.angle, 4.0f);
}

TEST_F(ProjectilesTest, TimedRemovalPopUpsRiseAndTheCameraCatchesUp) {
  GameObject* popup = S().CreateObject("Popup");
  auto* timer = popup->AddComponent<DestroyWithTimer>();
  timer->TargetTime = 0.5f;
  popup->AddComponent<MoveObject>()->SpeedMove = 2.0f;
  Frames(15);
  // Progress is a share of the target time, not seconds: 15 frames are 0.25 of 0.5 seconds. The
  // pop-up has risen 2 x 0.25 = 0.5 by then.
  EXPECT_NEAR(timer->Progress(), 0.5f, 0.02f);
  EXPECT_NEAR(popup->transform.position().y, 0.5f, 0.05f);
  Frames(16);
  EXPECT_FALSE(S().Find("Popup"));

  GameObject* camera = S().CreateObject("Camera");
  camera->transform.SetPosition({0, 0, -10});
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->Player = playerObject;
  follow->Speed = 5.0f;
  // The camera takes its offset from where both stand in this first frame, so it must be placed
  // before the frame runs.
  Frames(1);
  EXPECT_EQ(follow->offset, Vector3(0, 0, -10) - playerObject->transform.position());
  const Vector3 rest = camera->transform.position();
  Frames(10);
  EXPECT_EQ(camera->transform.position(), rest) << "still at its offset: it stands";
  playerObject->transform.SetPosition({4, 0});
  Frames(1);
  const float firstStep = camera->transform.position().x - rest.x;
  // The share of the gap closed depends on the gap itself: 4 x 0.02 x 5 = 0.4, so the first step
  // is 1.6. The cap at 1 keeps a distant camera from overshooting.
  EXPECT_NEAR(firstStep, 4.0f * std::min(1.0f, 4.0f * 0.02f * 5.0f), 0.05f);
  Frames(120);
  EXPECT_NEAR(camera->transform.position().x, 4.0f, 0.15f) << "the closer, the slower it closes in";
  EXPECT_FLOAT_EQ(camera->transform.position().z, -10.0f);
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

// Each pair is looked up in one order only. Player shots ignoring the player is what lets the
// enemy test fire from inside the player, and an invulnerable player still collects pickups and
// bumps into enemies while enemy projectiles pass through.
TEST(ArenaLayersTest, WhoTouchesWhom) {
  testing::PhysicsScene physics;
  ApplyRunLayers(physics.world());
  using L = PhysicsLayer;
  const struct {
    int a, b;
    bool touch;
  } pairs[] = {
      {L::EnemyProjectile, L::Player, true},
      {L::EnemyProjectile, L::InvulnerablePlayer, false},
      {L::EnemyProjectile, L::Wall, true},
      {L::EnemyProjectile, L::SpecialAttack, true},
      {L::EnemyProjectile, L::Enemy, false},
      {L::PlayerProjectile, L::Enemy, true},
      {L::PlayerProjectile, L::Wall, true},
      {L::PlayerProjectile, L::Player, false},
      {L::PlayerProjectile, L::EnemyProjectile, false},
      {L::PlayerProjectile, L::PlayerProjectile, false},
      {L::SpecialAttack, L::Enemy, true},
      {L::SpecialAttack, L::Wall, false},
      {L::Pickup, L::Player, true},
      {L::Pickup, L::InvulnerablePlayer, true},
      {L::Pickup, L::Enemy, false},
      {L::Enemy, L::Enemy, true},
      {L::Enemy, L::InvulnerablePlayer, true},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(physics.world().layers().Collides(p.a, p.b), p.touch) << L::Name(p.a) << " " << L::Name(p.b);
  }
}

}  // namespace
}  // namespace gelbound
