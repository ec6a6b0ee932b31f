/*
 * Checks what the physics world tells objects about their contacts and how it keeps bodies,
 * transforms and colliders in agreement. A typical test places objects through the fixture's
 * helpers, runs steps of 0.02 s, and compares what the contact logs recorded with counts worked
 * out from speeds and sizes. Later groups cover how contacts end, colliders carried on child
 * objects, and the walls that navigation sees. Two stress tests change a scene at random from a
 * fixed seed and validate its bookkeeping after each frame.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsLayer.h"

namespace gelbound::testing {
namespace {

// The helpers build the usual actors and keep a pointer to the log they attach. The object lives
// in the scene, so a log pointer is good only as long as its object is.
class PhysicsWorld2DTest : public ::testing::Test {
 protected:
  // A dynamic body tagged "Player" and its log.
  GameObject* Player(Vector2 at, Vector2 velocity, int layer = PhysicsLayer::Player) {
    GameObject* p = s.Make("Player", at, layer);
    s.Add<Rigidbody2D>(p)->velocity = velocity;
    s.Add<CircleCollider2D>(p)->radius = 0.5f;
    playerLog = s.Add<ContactLog>(p);
    return p;
  }
  // A bodiless solid box.
  GameObject* Wall(Vector2 at, Vector2 size, int layer = PhysicsLayer::Wall) {
    GameObject* w = s.Make("Ground", at, layer);
    s.Add<BoxCollider2D>(w)->size = size;
    wallLog = s.Add<ContactLog>(w);
    return w;
  }
  // A bodiless trigger circle, moved along +x by code each step.
  GameObject* Projectile(const std::string& tag, Vector2 at, float speed, int layer) {
    GameObject* b = s.Make(tag, at, layer);
    auto* c = s.Add<CircleCollider2D>(b);
    c->radius = 0.1f;
    c->isTrigger = true;
    // The projectile has no body, so its Mover shifts the transform in FixedUpdate and the physics
    // world has to pick the new place up from there.
    s.Add<Mover>(b)->speed = speed;
    return b;
  }

  PhysicsScene s;
  // Both logs belong to the latest Player or Wall made. A second call replaces the pointer, so a
  // test that needs the earlier log must copy it first.
  ContactLog* playerLog = nullptr;
  ContactLog* wallLog = nullptr;
};

TEST_F(PhysicsWorld2DTest, SolidContactReachesBothSidesOnceWithTheOtherTag) {
  GameObject* player = Player({0, 0}, {3, 0});
  Wall({2, 0}, {1, 4});
  Collider2D* ownCollider = player->GetComponent<Collider2D>();
  playerLog->onCollision = [&](const Collision2D& c) {
    // In a contact report, otherCollider is the listener's own collider, while gameObject and
    // rigidbody describe the other side. The wall has no body, hence the null.
    EXPECT_EQ(c.otherCollider, ownCollider);
    EXPECT_EQ(c.rigidbody, nullptr);
    // The wall's near face is at 2 - 0.5 = 1.5, and with a radius of 0.5 the player's centre comes
    // to rest at x = 1.
    EXPECT_NEAR(c.point.x, 1.5f, 0.05f);
  };
  s.Step(50);  // pressed against the wall the whole time after the first touch
  EXPECT_EQ(playerLog->collisions, std::vector<std::string>{"Ground"});
  EXPECT_EQ(wallLog->collisions, std::vector<std::string>{"Player"});
  EXPECT_TRUE(playerLog->triggers.empty());
  EXPECT_LT(player->transform.position().x, 1.0f + 0.02f);  // stopped by it

  // Leaving and coming back is a new beginning.
  player->GetComponent<Rigidbody2D>()->velocity = {-3, 0};
  // At 0.06 m a step, 20 steps take the player 1.2 m away from the wall, and the 30 steps that
  // follow could cover 1.8 m, enough to touch it again.
  s.Step(20);
  player->GetComponent<Rigidbody2D>()->velocity = {3, 0};
  s.Step(30);
  EXPECT_EQ(playerLog->collisions.size(), 2u);
  EXPECT_EQ(wallLog->collisions.size(), 2u);
}

TEST_F(PhysicsWorld2DTest, TriggerMovedByCodeHitsASolidOnceAndBothHear) {
  GameObject* enemy = s.Make("Enemy", {3, 0}, PhysicsLayer::Enemy);
  // The solid side is kinematic and the projectile has no body, so the contact must be found
  // without a dynamic body on either side.
  s.Add<Rigidbody2D>(enemy)->bodyType = RigidbodyType2D::Kinematic;
  s.Add<CapsuleCollider2D>(enemy)->size = {1, 2};
  ContactLog* enemyLog = s.Add<ContactLog>(enemy);
  GameObject* bullet = Projectile("Magic", {0, 0}, 5.0f, PhysicsLayer::PlayerProjectile);
  ContactLog* bulletLog = s.Add<ContactLog>(bullet);

  s.Step(25);  // 0.1 m per step: touches at x = 2.4, passes through by x = 3.6
  EXPECT_EQ(enemyLog->triggers, std::vector<std::string>{"Magic"});
  EXPECT_EQ(bulletLog->triggers, std::vector<std::string>{"Enemy"});
  // One trigger in the pair is enough to make it a trigger contact for both, so the solid enemy
  // hears no collision.
  EXPECT_TRUE(enemyLog->collisions.empty());
  EXPECT_NEAR(bullet->transform.position().x, 2.5f, 1e-3f);
}

TEST_F(PhysicsWorld2DTest, LayerMatrixKeepsAcidOffTheInvulnerablePlayer) {
  s.world().IgnoreLayerCollision(PhysicsLayer::InvulnerablePlayer, PhysicsLayer::EnemyProjectile);
  struct Case {
    int playerLayer;
    std::size_t hits;
  };
  for (const Case c : {Case{PhysicsLayer::Player, 1}, Case{PhysicsLayer::InvulnerablePlayer, 0}}) {
    // Each case plays at its own height, ten times its layer number, so the first projectile,
    // which flies on, can't reach the second player.
    GameObject* player = Player({0, static_cast<float>(c.playerLayer) * 10}, {0, 0}, c.playerLayer);
    Projectile("Kislota", {-2, static_cast<float>(c.playerLayer) * 10}, 5.0f, PhysicsLayer::EnemyProjectile);
    // The circles meet when their centres are 0.6 apart, that is after 1.4 m or about 14 steps, so
    // 20 leave room to spare.
    s.Step(20);
    EXPECT_EQ(playerLog->triggers.size(), c.hits) << "layer " << c.playerLayer;
    s.scene().Destroy(player);
  }
}

TEST_F(PhysicsWorld2DTest, LayerChangeReachesBox2DWhileTouching) {
  // Ignoring the pair changes nothing yet, because the player still starts on its own layer and
  // has to be stopped by the wall first.
  s.world().IgnoreLayerCollision(PhysicsLayer::InvulnerablePlayer, PhysicsLayer::Wall);
  GameObject* player = Player({0, 0}, {3, 0});
  Wall({2, 0}, {1, 4});
  s.Step(20);
  ASSERT_EQ(playerLog->collisions.size(), 1u);
  player->layer = PhysicsLayer::InvulnerablePlayer;  // walks through the wall now
  // The wall has stopped the player, so it needs its speed back. From x = 1, 40 steps of 0.06 m
  // lead to about 3.4, clear of the wall's far side, where the centre must pass 3.
  player->GetComponent<Rigidbody2D>()->velocity = {3, 0};
  s.Step(40);
  EXPECT_GT(player->transform.position().x, 3.0f);
  EXPECT_EQ(playerLog->collisions.size(), 1u);
}

TEST_F(PhysicsWorld2DTest, DisabledTriggerIsOutAndBeginsAgainWhenEnabled) {
  GameObject* altar = s.Make("Altar", {0, 0}, PhysicsLayer::Area);
  auto* area = s.Add<BoxCollider2D>(altar);
  area->size = {4, 4};
  area->isTrigger = true;
  ContactLog* altarLog = s.Add<ContactLog>(altar);
  // Switches the area off from inside its own callback, while the contact is being reported. The
  // player must still hear that contact.
  altarLog->onTrigger = [&](Collider2D&) { area->SetEnabled(false); };
  GameObject* player = Player({-5, 0}, {5, 0});

  // The player touches the area's edge at x = -2.5 after about 25 steps and is at -2 after 30, so
  // it still overlaps when the area comes back on.
  s.Step(30);  // walks in and stays inside
  player->GetComponent<Rigidbody2D>()->velocity = {};
  s.Step(10);
  EXPECT_EQ(altarLog->triggers.size(), 1u);
  EXPECT_EQ(playerLog->triggers, std::vector<std::string>{"Altar"});

  // Without the callback the area stays on, and the player standing in it counts as a new
  // beginning.
  altarLog->onTrigger = nullptr;
  area->SetEnabled(true);
  s.Step(5);
  EXPECT_EQ(altarLog->triggers.size(), 2u);
}

TEST_F(PhysicsWorld2DTest, ColliderSwitchesBetweenSolidAndPassThrough) {
  GameObject* enemy = s.Make("Enemy", {2, 0}, PhysicsLayer::Enemy);
  // A static body, so the player's push can't move the enemy, and only the collider's isTrigger
  // decides whether it blocks.
  s.Add<Rigidbody2D>(enemy)->bodyType = RigidbodyType2D::Static;
  auto* body = s.Add<CapsuleCollider2D>(enemy);
  body->size = {1, 2};
  body->isTrigger = true;  // lets the player through while not attacking
  GameObject* player = Player({0, 0}, {3, 0});
  s.Step(50);
  EXPECT_GT(player->transform.position().x, 2.5f);
  EXPECT_EQ(playerLog->triggers, std::vector<std::string>{"Enemy"});
  EXPECT_TRUE(playerLog->collisions.empty());

  // Nothing slowed the player as it passed through, so it still moves at 3 m/s. Another 30 steps
  // would carry it to x = 1.8, but the solid capsule, whose near side is at 1.5, holds it at 1.
  player->transform.SetPosition(Vector2{0, 0});
  body->isTrigger = false;  // attacking: solid
  s.Step(30);
  EXPECT_LT(player->transform.position().x, 1.0f + 0.02f);
  EXPECT_EQ(playerLog->collisions, std::vector<std::string>{"Enemy"});
}

TEST_F(PhysicsWorld2DTest, ObjectDestroyedOrSwitchedOffByACallbackHearsNoMore) {
  // One projectile reaching two enemies in the same step: the first enemy
  // removes it, so the second is not hit and the projectile hears no more.
  std::vector<ContactLog*> enemies;
  // The projectile is later put at y = 0.15, only 0.15 from both centres and well within the
  // touching distance of 0.4 + 0.1, so both contacts arise in the same step.
  for (float y : {0.0f, 0.3f}) {
    GameObject* e = s.Make("Enemy", {1, y}, PhysicsLayer::Enemy);
    s.Add<CircleCollider2D>(e)->radius = 0.4f;
    enemies.push_back(s.Add<ContactLog>(e));
  }
  GameObject* bullet = Projectile("Magic", {0, 0.15f}, 0.0f, PhysicsLayer::PlayerProjectile);
  int bulletHeard = 0;  // the bullet is gone once the step's frame ends
  s.Add<ContactLog>(bullet)->onTrigger = [&](Collider2D&) { ++bulletHeard; };
  for (ContactLog* e : enemies) e->onTrigger = [&](Collider2D& other) { s.scene().Destroy(other.gameObject()); };
  bullet->transform.SetPosition(Vector2{1, 0.15f});
  s.Step();
  // Which enemy is told first is left open, so only the sum is checked.
  EXPECT_EQ(enemies[0]->triggers.size() + enemies[1]->triggers.size(), 1u);
  EXPECT_EQ(bulletHeard, 1);

  // Switched off by the other side's callback: no call on its own side.
  GameObject* pickup = Projectile("Exp", {5, 0}, 0.0f, PhysicsLayer::Pickup);
  ContactLog* pickupLog = s.Add<ContactLog>(pickup);
  Player({8, 0}, {});
  pickupLog->onTrigger = [&](Collider2D& other) { other.gameObject()->SetActive(false); };
  // The pickup starts 3 m away and is placed on the player by code, so the contact begins in the
  // one step below.
  pickup->transform.SetPosition(Vector2{8, 0});
  s.Step();
  EXPECT_EQ(pickupLog->triggers, std::vector<std::string>{"Player"});
  EXPECT_TRUE(playerLog->triggers.empty());
}

TEST_F(PhysicsWorld2DTest, ObjectMadeInACallbackTakesPartFromTheNextStep) {
  GameObject* player = Player({0, 0}, {});
  GameObject* pickupTemplate = s.scene().CreateTemplate("Exp");
  pickupTemplate->tag = "Exp";
  auto* c = pickupTemplate->AddComponent<CircleCollider2D>();
  c->isTrigger = true;
  GameObject* first = Projectile("Exp", {0, 0}, 0.0f, PhysicsLayer::Pickup);
  ContactLog* firstLog = s.Add<ContactLog>(first);
  int made = 0;
  firstLog->onTrigger = [&](Collider2D&) {
    // The counter limits this to one new pickup, so the player's count can grow by only one in the
    // second step.
    if (made++ == 0) s.scene().Instantiate(pickupTemplate, Vector3{0, 0}, Rotation{});
  };
  s.Step();
  EXPECT_EQ(playerLog->triggers.size(), 1u);
  s.Step();
  EXPECT_EQ(playerLog->triggers.size(), 2u);  // the new pickup, one step later
  (void)player;
}

TEST_F(PhysicsWorld2DTest, CodeMovesBodiesBeforeTheStepAndBodiesMoveTransformsAfter) {
  GameObject* player = Player({0, 0}, {2, 0});
  s.Step(50);
  // 50 steps make one second, so 2 m/s gives 2 m. The velocity has to come through unchanged, with
  // no damping or gravity.
  EXPECT_NEAR(player->transform.position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(player->GetComponent<Rigidbody2D>()->velocity.x, 2.0f, 1e-4f);

  // Put by code right next to a wall: the next step starts from there.
  Wall({10, 0}, {1, 4});
  player->GetComponent<Rigidbody2D>()->velocity = {};
  // The player's edge is at 9.55, which is 0.05 inside the wall's face at 9.5. The z of 5 has to
  // survive the step, because the physics is flat and writes back only the place in the plane.
  player->transform.SetPosition(Vector3{9.05f, 0, 5});
  s.Step();
  EXPECT_EQ(playerLog->collisions, std::vector<std::string>{"Ground"});
  EXPECT_NEAR(player->transform.position().x, 9.0f, 0.06f);
  EXPECT_EQ(player->transform.position().z, 5.0f);
}

TEST_F(PhysicsWorld2DTest, GrowingColliderDoesNotBeginItsContactAgain) {
  // A special attack widening each step over an enemy it already touches.
  GameObject* attack = s.Make("MA_death", {0, 0});
  s.Add<Rigidbody2D>(attack)->bodyType = RigidbodyType2D::Kinematic;
  // The radii add up to 1.5 and the centres are 1.2 apart, so the two overlap from the first step
  // on.
  s.Add<CircleCollider2D>(attack)->radius = 1.0f;
  ContactLog* attackLog = s.Add<ContactLog>(attack);
  GameObject* enemy = s.Make("Enemy", {1.2f, 0});
  s.Add<Rigidbody2D>(enemy);
  s.Add<CircleCollider2D>(enemy)->radius = 0.5f;
  for (int i = 0; i < 20; ++i) {
    // The collider's size follows the transform's scale, so its shape changes on each of the 20
    // steps, from a radius of 1 to 1.2. A contact that was dropped and made again would show up as
    // a second entry.
    attack->transform.localScale = attack->transform.localScale + Vector3{0.01f, 0.01f, 0};
    s.Step();
  }
  EXPECT_EQ(attackLog->collisions, std::vector<std::string>{"Enemy"});
}

TEST_F(PhysicsWorld2DTest, OverlayDataListsEveryColliderWithItsLayer) {
  Player({0, 0}, {});
  Wall({5, 0}, {1, 1});
  Projectile("Magic", {9, 0}, 0.0f, PhysicsLayer::PlayerProjectile);
  // Asked before any step has run, so colliders must be listed as soon as they are added. The
  // indices below rely on the order in which the objects were made.
  const std::vector<ColliderView> views = s.world().Colliders();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].layer, PhysicsLayer::Player);
  EXPECT_FALSE(views[0].isStatic);
  EXPECT_TRUE(views[1].isStatic);
  EXPECT_EQ(views[1].shape.kind(), ColliderShape::Kind::Box);
  EXPECT_TRUE(views[2].isTrigger);
  EXPECT_EQ(PhysicsLayer::Name(views[2].layer), "PlayerProjectile");
  // Only the wall counts: the player has a body, and the projectile, though it has none, is a
  // trigger.
  EXPECT_EQ(s.world().StaticSolidShapes().size(), 1u);
}

}  // namespace
}  // namespace gelbound::testing

namespace gelbound::testing {
namespace {

using Events = std::vector<std::string>;

// Adds an acid area to the base fixture. These tests read a log's full event list, so an extra,
// missing or misplaced end shows as well as a beginning.
class ContactEndTest : public PhysicsWorld2DTest {
 protected:
  // A bodiless trigger box of acid and its log.
  GameObject* Acid(Vector2 at, Vector2 size = {2, 2}) {
    GameObject* a = s.Make("Acid", at, PhysicsLayer::Area);
    auto* box = s.Add<BoxCollider2D>(a);
    box->size = size;
    box->isTrigger = true;
    acidLog = s.Add<ContactLog>(a);
    return a;
  }
  ContactLog* acidLog = nullptr;
};

TEST_F(ContactEndTest, ATriggerStaysEachStepWhileOverlappingAndExitsWhenLeft) {
  Acid({0, 0});
  GameObject* player = Player({-3, 0}, {5, 0});  // 0.1 m a step, inside from x = -1.5 to 1.5
  s.Step(60);
  EXPECT_GT(player->transform.position().x, 2.0f);
  for (ContactLog* log : {playerLog, acidLog}) {
    const std::string other = log == playerLog ? "Acid" : "Player";
    EXPECT_EQ(log->Changes(), (Events{"enter " + other, "exit " + other}));
    // The player covers 3 m inside at 0.1 m a step, which gives 30 steps plus the one at the
    // start. The tolerance of 1 allows for rounding at either edge.
    EXPECT_NEAR(log->Count("stay " + other), 31, 1) << "one a step while inside, the first step included";
    EXPECT_EQ(log->events[1], "stay " + other) << "the first stay follows the enter";
  }
}

TEST_F(ContactEndTest, ASolidContactEndsOnceWhenTheBodiesPart) {
  GameObject* player = Player({0, 0}, {3, 0});
  Wall({2, 0}, {1, 4});
  s.Step(40);
  player->GetComponent<Rigidbody2D>()->velocity = {-3, 0};
  s.Step(20);
  // The lists are compared whole, so 40 steps that included pressing against the wall must add no
  // second hit and no early end.
  EXPECT_EQ(playerLog->events, (Events{"hit Ground", "left Ground"}));
  EXPECT_EQ(wallLog->events, (Events{"hit Player", "left Player"}));
}

TEST_F(ContactEndTest, SwitchingOffEitherSideEndsTheContactAtOnce) {
  GameObject* acid = Acid({0, 0});
  GameObject* player = Player({0, 0}, {});
  s.Step();
  ASSERT_EQ(playerLog->Changes(), Events{"enter Acid"});

  acid->SetActive(false);  // the acid dries up: the player heard it leave, the acid hears nothing
  // No step has run since SetActive, so the exit must be delivered within that call.
  EXPECT_EQ(playerLog->Changes(), (Events{"enter Acid", "exit Acid"}));
  EXPECT_EQ(acidLog->Changes(), Events{"enter Player"});
  acid->SetActive(true);
  s.Step();
  EXPECT_EQ(playerLog->Changes(), (Events{"enter Acid", "exit Acid", "enter Acid"}));

  // Only the collider switched off: its own object hears the exit too.
  player->GetComponent<Collider2D>()->SetEnabled(false);
  // The first exit is missing here because the acid's own object was switched off at the time. The
  // second enter comes from switching it on again.
  EXPECT_EQ(acidLog->Changes(), (Events{"enter Player", "enter Player", "exit Player"}));
  EXPECT_EQ(playerLog->Changes().back(), "exit Acid");
  // Further steps must not report the same end a second time.
  s.Step(3);
  EXPECT_EQ(playerLog->Count("exit Acid"), 2);
}

TEST_F(ContactEndTest, ADestroyedSideIsHeardLeavingWhileItIsStillWhole) {
  for (bool destroyAcid : {true, false}) {
    SCOPED_TRACE(destroyAcid ? "the acid goes" : "the player goes");
    // The second round plays 20 m away, out of reach of the player that survives the first.
    GameObject* acid = Acid({destroyAcid ? 0.0f : 20.0f, 0});
    GameObject* player = Player({destroyAcid ? 0.0f : 20.0f, 0}, {});
    ContactLog* survivor = destroyAcid ? playerLog : acidLog;
    ContactLog* dying = destroyAcid ? acidLog : playerLog;
    std::string heardTag;
    // Reads the tag during the callback, which works only if the leaving object still exists when
    // its exit is reported.
    survivor->onTriggerExit = [&](Collider2D& other) { heardTag = other.gameObject()->tag; };
    s.Step();
    s.scene().Destroy(destroyAcid ? acid : player);
    EXPECT_EQ(survivor->Count(destroyAcid ? "exit Acid" : "exit Player"), 0) << "the object stays to the frame's end";
    s.Step(3);
    EXPECT_EQ(heardTag, destroyAcid ? "Acid" : "Player");
    EXPECT_EQ(survivor->Changes().size(), 2u) << "one enter, one exit";
    (void)dying;
  }
}

TEST_F(ContactEndTest, AnObjectDestroyedBetweenTwoStepsOfAFrameEndsItsContactsOnce) {
  GameObject* acid = Acid({0, 0});
  Player({0, 0}, {});
  s.Step();
  // Destroyed in a FixedUpdate of a frame of three steps: two more steps run before the end of the frame.
  struct DestroyIn : ComponentOf<DestroyIn> {
    GameObject* target = nullptr;
    // Acts in the first of the frame's three steps and clears the target, so Destroy is called
    // once and the later steps run with the object already marked.
    void FixedUpdate() override {
      if (target) GetScene().Destroy(target);
      target = nullptr;
    }
  };
  s.Make("Killer", {50, 50})->AddComponent<DestroyIn>()->target = acid;
  s.Frame(3 * Time::fixedDeltaTime);
  // Two more frames, in which a repeated exit would show after the object is really gone.
  s.Step(2);
  EXPECT_EQ(playerLog->Changes(), (Events{"enter Acid", "exit Acid"}));
}

TEST_F(ContactEndTest, ASideThatLeavesInItsOwnEnterIsHeardEnteringThenLeaving) {
  GameObject* acid = Acid({0, 0});
  acidLog->onTrigger = [&](Collider2D&) { acid->GetComponent<Collider2D>()->SetEnabled(false); };
  Player({0, 0}, {});
  s.Step(3);
  // The collider is already off by the time the contact is over, yet the player must get the pair
  // in order: an exit without its enter would upset code that counts what it stands in.
  EXPECT_EQ(playerLog->Changes(), (Events{"enter Acid", "exit Acid"}));
  EXPECT_EQ(playerLog->Count("stay Acid"), 0);
}

TEST_F(ContactEndTest, RebuildingAColliderNeitherEndsNorBeginsItsContact) {
  GameObject* attack = s.Make("MA_death", {0, 0});
  s.Add<Rigidbody2D>(attack)->bodyType = RigidbodyType2D::Kinematic;
  s.Add<CircleCollider2D>(attack)->radius = 1.0f;
  ContactLog* attackLog = s.Add<ContactLog>(attack);
  GameObject* enemy = s.Make("Enemy", {1.2f, 0});
  s.Add<Rigidbody2D>(enemy)->mass = 1000.0f;
  s.Add<CircleCollider2D>(enemy)->radius = 0.5f;
  for (int i = 0; i < 10; ++i) {
    attack->transform.localScale = attack->transform.localScale + Vector3{0.01f, 0.01f, 0};
    s.Step();
  }
  // Compares all events, not just the beginnings, so a "left Enemy" caused by exchanging the shape
  // would fail the test.
  EXPECT_EQ(attackLog->events, Events{"hit Enemy"});
}

}  // namespace
}  // namespace gelbound::testing

namespace gelbound::testing {
namespace {

TEST_F(PhysicsWorld2DTest, CollidersOnChildrenOfABodyAreThatBodysShape) {
  Wall({4, 0}, {1, 4});
  GameObject* enemy = s.Make("Enemy", {0, 0}, PhysicsLayer::Enemy);
  auto* body = s.Add<Rigidbody2D>(enemy);
  body->velocity = {2, 0};
  // The hitbox sits two levels below the body. Its collider must look up through the pivot, which
  // has no body of its own, to find the one that carries it.
  GameObject* pivot = s.scene().CreateObject("Rotation", enemy);
  GameObject* hitbox = s.scene().CreateObject("hitbox", pivot);
  hitbox->tag = "Hitbox";
  hitbox->layer = PhysicsLayer::Enemy;
  hitbox->transform.localPosition = {1, 0};
  auto* box = s.Add<BoxCollider2D>(hitbox);
  box->size = {0.5f, 0.5f};
  ContactLog* hitboxLog = s.Add<ContactLog>(hitbox);
  s.Step();
  // Read after the first step, when the real wall is in the world, so a later difference could
  // only come from the moving hitbox.
  const std::uint64_t walls = s.world().staticVersion();

  s.Step(60);
  EXPECT_EQ(box->attachedRigidbody(), body);
  EXPECT_EQ(s.world().staticVersion(), walls) << "a hitbox carried by a body is no wall";
  EXPECT_EQ(s.world().StaticSolidShapes().size(), 1u);
  // The hitbox, a metre ahead of the body, meets the wall's face at 3.5 and stops it.
  EXPECT_NEAR(enemy->transform.position().x, 3.5f - 1.25f, 0.05f);
  // The contact names the child that holds the collider, not the object with the body, and the
  // child's own log hears it.
  EXPECT_EQ(wallLog->collisions, std::vector<std::string>{"Hitbox"});
  EXPECT_EQ(hitboxLog->collisions, std::vector<std::string>{"Ground"});

  // Turning the pivot turns the hitbox about the body: now it guards the body's top.
  pivot->transform.localRotation = Rotation{90.0f};
  body->velocity = {};
  body->bodyType = RigidbodyType2D::Kinematic;  // holds its ground
  GameObject* player = Player({2.25f, 3}, {0, -2});
  s.Step(60);
  // A quarter turn moves the hitbox from beside the body to 1 above it. Its top is then at 1.25,
  // and the player's radius adds 0.5.
  EXPECT_NEAR(player->transform.position().y, 1.0f + 0.25f + 0.5f, 0.05f);
  EXPECT_EQ(playerLog->collisions, std::vector<std::string>{"Hitbox"});

  // Without the body the hitbox stands alone: a wall where it is.
  body->SetEnabled(false);
  s.Step();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(s.world().StaticSolidShapes().size(), 2u);
}

TEST_F(PhysicsWorld2DTest, ATriggerOnABodyIgnoresThatBodysOtherColliders) {
  GameObject* enemy = s.Make("Enemy", {0, 0}, PhysicsLayer::Enemy);
  s.Add<Rigidbody2D>(enemy);
  s.Add<CircleCollider2D>(enemy)->radius = 0.5f;
  GameObject* reach = s.scene().CreateObject("reach", enemy);
  auto* area = s.Add<CircleCollider2D>(reach);
  // The trigger fully covers the body's own solid circle, so only their shared body keeps the two
  // from making a contact.
  area->radius = 2.0f;
  area->isTrigger = true;
  ContactLog* reachLog = s.Add<ContactLog>(reach);
  s.Step(3);
  EXPECT_TRUE(reachLog->events.empty());
}

}  // namespace
}  // namespace gelbound::testing

namespace gelbound::testing {
namespace {

// An arena's churn: enemies with bodies, child hitboxes and agents made,
// destroyed, switched off, moved between parents and stripped of bodies,
// frame after frame; the books hold after every frame.
TEST(PhysicsBooksTest, HoldThroughSpawningDyingAndReparenting) {
  PhysicsScene s;
  // A fixed seed repeats the same run, so the frame number in a failure leads back to the same
  // state.
  Random::InitState(77);
  GameObject* enemyTemplate = s.scene().CreateTemplate("Enemy");
  enemyTemplate->AddComponent<Rigidbody2D>();
  enemyTemplate->AddComponent<CircleCollider2D>()->radius = 0.4f;
  enemyTemplate->AddComponent<NavAgent>()->SetDestination({0, 0});
  GameObject* hitbox = s.scene().CreateObject("hitbox", s.scene().CreateObject("Rotation", enemyTemplate));
  hitbox->transform.localPosition = {0.6f, 0};
  auto* area = hitbox->AddComponent<BoxCollider2D>();
  area->size = {0.3f, 0.3f};
  area->isTrigger = true;
  GameObject* wall = s.Make("Wall", {0, 6});
  s.Add<BoxCollider2D>(wall)->size = {10, 1};

  // References rather than plain pointers, because destroyed enemies stay in the list and get()
  // must then yield null.
  std::vector<ObjectRef> enemies;
  for (int frame = 0; frame < 120; ++frame) {
    const Vector3 at{Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)};
    enemies.push_back(s.scene().Instantiate(enemyTemplate, at, Rotation{}));
    GameObject* some = enemies[static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemies.size())))].get();
    if (some) {
      switch (frame % 5) {
        case 0: s.scene().Destroy(some); break;
        case 1: some->SetActive(!some->activeSelf()); break;
        case 2: some->GetComponent<Rigidbody2D>()->SetEnabled(false); break;
        case 3: {
          // The hitbox moves to another enemy, or to the root.
          GameObject* other = enemies.front().get();
          Transform* pivot = some->transform.Find("Rotation");
          // A pivot that has already given its hitbox away has no child left, so picking the same
          // enemy again changes nothing.
          if (pivot && pivot->childCount() > 0) {
            pivot->GetChild(0)->SetParent(other && other != some ? &other->transform : nullptr);
          }
          break;
        }
        case 4: some->GetComponent<Collider2D>()->isTrigger = !some->GetComponent<Collider2D>()->isTrigger; break;
      }
    }
    s.Step();
    // An empty string means the scene's records agree. The assert stops at the first bad frame,
    // before later changes can hide its cause.
    ASSERT_EQ(Engine::ValidateScene(s.scene()), "") << "frame " << frame;
  }
}

}  // namespace
}  // namespace gelbound::testing

namespace gelbound::testing {
namespace {

// Enemies walking with hitboxes on child pivots change no wall, so the
// walkers' shared flow field is built once, not every step.
TEST_F(PhysicsWorld2DTest, HitboxesOnWalkingEnemiesLeaveNavigationsWallsAlone) {
  Wall({0, 3}, {6, 1});
  for (float x : {-4.0f, 4.0f}) {
    GameObject* enemy = s.Make("Enemy", {x, -3}, PhysicsLayer::Enemy);
    s.Add<Rigidbody2D>(enemy);
    s.Add<CircleCollider2D>(enemy)->radius = 0.4f;
    // Both walkers share one destination, so a single flow field serves them as long as the walls
    // stay the same.
    s.Add<NavAgent>(enemy)->SetDestination({0, 6});
    GameObject* hitbox = s.scene().CreateObject("hitbox", s.scene().CreateObject("Rotation", enemy));
    hitbox->transform.localPosition = {0.6f, 0};
    // Left solid on purpose for this check: a hitbox mistaken for a wall would change the walls as
    // the enemy walks and force new fields.
    s.Add<BoxCollider2D>(hitbox)->size = {0.3f, 0.3f};
  }
  s.scene().Service<NavigationWorld>().SetArea({-10, -10}, {10, 10});
  s.Step(50);
  EXPECT_EQ(s.scene().Service<NavigationWorld>().fieldsBuilt(), 1);
}

// The first agent of a scene, switched on by a contact: the navigation
// world is made in the middle of the physics step and walks it from then on.
TEST_F(PhysicsWorld2DTest, AWorldMadeByAContactCallbackTakesPartAtOnce) {
  GameObject* walker = s.Make("Walker", {0, 0});
  Player({0, 0}, {});
  auto* area = s.Add<CircleCollider2D>(walker);
  area->isTrigger = true;
  // Runs while the step is reporting contacts. Adding the agent brings the navigation world into
  // being at that moment, so the scene gains a service halfway through its step.
  s.Add<ContactLog>(walker)->onTrigger = [&](Collider2D&) { walker->AddComponent<NavAgent>()->SetDestination({5, 0}); };
  ASSERT_EQ(s.scene().FindService<NavigationWorld>(), nullptr);
  s.Step(30);
  EXPECT_NE(s.scene().FindService<NavigationWorld>(), nullptr);
  EXPECT_GT(walker->transform.position().x, 1.0f);
  EXPECT_EQ(Engine::ValidateScene(s.scene()), "");
}

}  // namespace
}  // namespace gelbound::testing

namespace gelbound::testing {
namespace {

// Does something rough to one side or the other of every contact it hears:
// what a crowd of pickups, projectiles and areas does in a busy step.
class Rough : public ComponentOf<Rough> {
 public:
  GameObject* spawn = nullptr;  // a template
  // One list shared by all copies and owned by the test, which reads its length at the end.
  std::vector<std::string>* heard = nullptr;

  void OnCollisionEnter2D(const Collision2D& c) override { Act(*c.collider, "hit"); }
  void OnCollisionExit2D(const Collision2D& c) override { Act(*c.collider, "left"); }
  void OnTriggerEnter2D(Collider2D& other) override { Act(other, "enter"); }
  void OnTriggerStay2D(Collider2D& other) override { Act(other, "stay"); }
  void OnTriggerExit2D(Collider2D& other) override { Act(other, "exit"); }

 private:
  void Act(Collider2D& other, const char* what) {
    // Written down before acting, so the entry names the other object as it was when the contact
    // was reported.
    heard->push_back(std::string(what) + " " + other.gameObject()->name);
    // Four of the twelve draws do nothing, so some contacts live on to report stays and ordinary
    // ends.
    switch (Random::Range(0, 12)) {
      case 0: GetScene().Destroy(other.gameObject()); break;
      case 1: GetScene().Destroy(gameObject()); break;
      case 2: other.gameObject()->SetActive(false); break;
      case 3: other.SetEnabled(false); break;
      case 4: other.isTrigger = !other.isTrigger; break;
      case 5:
        // Spawns only on an enter. A stay comes on each step, and spawning there too would let the
        // crowd grow without need.
        if (std::string_view(what) == "enter") GetScene().Instantiate(spawn, other.transform().position(), Rotation{});
        break;
      case 6: other.transform().SetParent(&transform()); break;
      case 7: transform().SetParent(nullptr); break;
      default: break;
    }
  }
};

TEST(PhysicsBooksTest, HoldWhenContactCallbacksTearTheSceneApart) {
  PhysicsScene s;
  Random::InitState(5);
  std::vector<std::string> heard;
  GameObject* spawn = s.scene().CreateTemplate("spawn");
  spawn->AddComponent<Rigidbody2D>();
  spawn->AddComponent<CircleCollider2D>()->radius = 0.3f;
  auto* rough = spawn->AddComponent<Rough>();
  rough->spawn = spawn;
  rough->heard = &heard;
  int made = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // Kept at a crowd of some 40, new ones where the old ones are.
    while (s.scene().FindObjectsOfType<Rough>().size() < 40) {
      GameObject* o =
          s.scene().Instantiate(spawn, Vector3{Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)}, Rotation{});
      o->GetComponent<Collider2D>()->isTrigger = made % 2 == 0;
      // The two remainders mix the kinds: of six in a row, the first is a trigger without an
      // active body, the second a solid with one, the fourth a solid without. The counter goes up
      // here, after its last use for this object.
      if (made++ % 3 == 0) o->GetComponent<Rigidbody2D>()->SetEnabled(false);
    }
    // Everything crowds to the middle, and the triggers drift through it.
    for (const auto& object : s.scene().Objects()) {
      if (object->IsTemplate()) continue;
      // Points from the object to the origin and grows with distance. An object at (1, 0) with a
      // body gets a velocity of (-1, 0); one without is shifted by 0.05 plus a random sideways
      // drift.
      const Vector2 towards = object->transform.position().xy() * -1.0f;
      if (auto* body = object->GetComponent<Rigidbody2D>(); body && body->IsEnabled()) {
        body->velocity = towards;
      } else {
        object->transform.Translate(towards * 0.05f + Vector2{Random::Range(-0.2f, 0.2f), 0});
      }
    }
    // Frames differ in how many steps they hold, and some hold none, so changes made between
    // frames can also meet a frame end without a step.
    s.Frame(Random::Range(0, 3) * Time::fixedDeltaTime);
    ASSERT_EQ(Engine::ValidateScene(s.scene()), "") << "frame " << frame;
  }
  // With 500 contacts and twelve equally likely draws, each act comes up about 40 times, except
  // the spawn, which also needs an enter.
  EXPECT_GT(heard.size(), 500u) << "the crowd met often enough to try every rough act";
}

}  // namespace
}  // namespace gelbound::testing
