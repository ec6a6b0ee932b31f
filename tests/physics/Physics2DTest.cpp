/*
 * Checks the scene queries (circle and box overlaps, raycasts, nearest collider) and two ways of
 * pushing a body from code: a swept move and an impulse. The query tests share a fixture that lays
 * out three objects and runs one step, and their expected numbers come from those outlines. The
 * body tests build their own scene and follow positions step by step, at 0.02 s a step.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayer.h"

namespace gelbound::testing {
namespace {

// An arena corner: a wall, an enemy with a body, a trigger pickup, each on its layer.
class Physics2DTest : public ::testing::Test {
 protected:
  // The tests below rely on these outlines: the wall's near face at x = 5 - 1 = 4, the capsule's
  // lower end at y = 3 - 1 = 2, the pickup's near edge at x = -2 + 0.25 = -1.75. Moving or
  // resizing an object shifts the distances they expect.
  Physics2DTest() {
    wall = s.Make("Wall", {5, 0}, PhysicsLayer::Wall);
    s.Add<BoxCollider2D>(wall)->size = {2, 10};
    enemy = s.Make("Enemy", {0, 3}, PhysicsLayer::Enemy);
    s.Add<Rigidbody2D>(enemy);
    s.Add<CapsuleCollider2D>(enemy)->size = {1, 2};
    pickup = s.Make("Exp", {-2, 0}, PhysicsLayer::Pickup);
    auto* c = s.Add<CircleCollider2D>(pickup);
    c->radius = 0.25f;
    c->isTrigger = true;
    s.Step();
  }
  // Sorted, so that no test depends on the order in which a query returns its colliders.
  static std::vector<std::string> Tags(const std::vector<Collider2D*>& found) {
    std::vector<std::string> tags;
    for (const Collider2D* c : found) tags.push_back(c->gameObject()->tag);
    std::sort(tags.begin(), tags.end());
    return tags;
  }

  PhysicsScene s;
  GameObject* wall = nullptr;
  GameObject* enemy = nullptr;
  GameObject* pickup = nullptr;
};

TEST_F(Physics2DTest, OverlapsFindSolidsAndTriggersOnTheAskedLayers) {
  using Tags = std::vector<std::string>;
  const std::uint32_t all = Physics2D::kAllLayers;
  // The enemy's lower end is exactly 2 from the origin, so a mere touch counts as an overlap; so
  // does the wall at 4 in the next query.
  EXPECT_EQ(this->Tags(Physics2D::OverlapCircle(s.scene(), {0, 0}, 2.0f, all)), (Tags{"Enemy", "Exp"}));
  EXPECT_EQ(this->Tags(Physics2D::OverlapCircle(s.scene(), {0, 0}, 4.0f, all)), (Tags{"Enemy", "Exp", "Wall"}));
  EXPECT_EQ(this->Tags(Physics2D::OverlapCircle(s.scene(), {0, 0}, 4.0f, Physics2D::LayerBit(PhysicsLayer::Enemy))),
            Tags{"Enemy"});
  EXPECT_TRUE(Physics2D::OverlapCircle(s.scene(), {0, -5}, 1.0f, all).empty());
  // A long thin box: along x it reaches the wall and the pickup, turned 90 degrees only the enemy.
  EXPECT_EQ(this->Tags(Physics2D::OverlapBox(s.scene(), {0, 0}, {9, 0.2f}, 0.0f, all)), (Tags{"Exp", "Wall"}));
  EXPECT_EQ(this->Tags(Physics2D::OverlapBox(s.scene(), {0, 0}, {9, 0.2f}, 90.0f, all)), Tags{"Enemy"});

  // Queries see transforms where code put them, and no object being destroyed.
  enemy->transform.SetPosition(Vector2{0, -5});
  // No step has run since the move, so the query itself has to take in the new position.
  EXPECT_EQ(this->Tags(Physics2D::OverlapCircle(s.scene(), {0, -5}, 1.0f, all)), Tags{"Enemy"});
  s.scene().Destroy(enemy);
  EXPECT_TRUE(Physics2D::OverlapCircle(s.scene(), {0, -5}, 1.0f, all).empty());
}

TEST_F(Physics2DTest, RaycastMeetsTheFirstOutlineWithItsNormal) {
  const auto hit = Physics2D::Raycast(s.scene(), {0, 0}, {1, 0}, 100.0f, Physics2D::kAllLayers);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject(), wall);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
  EXPECT_NEAR(hit->point.x, 4.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

  // Up into the enemy's capsule (its round end at y = 2), and past the trigger behind us.
  const auto up = Physics2D::Raycast(s.scene(), {0.2f, 0}, {0, 3}, 10.0f, Physics2D::kAllLayers);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->collider->gameObject(), enemy);
  // At x = 0.2 the arc of radius 0.5 around (0, 2.5) is met at 2.5 - sqrt(0.21), about 2.042, not
  // at its tip.
  EXPECT_NEAR(up->point.y, 2.0f + 0.5f - std::sqrt(0.25f - 0.04f), 1e-3f);
  EXPECT_LT(up->normal.y, 0.0f);
  const auto back = Physics2D::Raycast(s.scene(), {0, 0}, {-1, 0}, 10.0f, Physics2D::kAllLayers);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->collider->gameObject(), pickup);
  EXPECT_NEAR(back->distance, 1.75f, 1e-4f);

  EXPECT_FALSE(Physics2D::Raycast(s.scene(), {0, 0}, {1, 0}, 3.9f, Physics2D::kAllLayers)) << "out of reach";
  EXPECT_FALSE(Physics2D::Raycast(s.scene(), {0, 0}, {1, 0}, 100.0f, Physics2D::LayerBit(PhysicsLayer::Enemy)));
  EXPECT_FALSE(Physics2D::Raycast(s.scene(), {0, 0}, {0, 0}, 100.0f, Physics2D::kAllLayers));
  // A ray starting inside a solid hits at once, with distance 0 and a normal pointing back against
  // the ray.
  const auto inside = Physics2D::Raycast(s.scene(), {5, 0}, {1, 0}, 1.0f, Physics2D::kAllLayers);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->distance, 0.0f);
  EXPECT_EQ(inside->normal, (Vector2{-1, 0}));
}

TEST_F(Physics2DTest, NearestIsTheClosestOutlineWithinReach) {
  EXPECT_EQ(Physics2D::Nearest(s.scene(), {0, 0}, 10.0f, Physics2D::kAllLayers)->gameObject(), pickup);
  // The inverted bit leaves out only the pickup's layer, so the enemy at 2 wins over the wall at
  // 4.
  EXPECT_EQ(Physics2D::Nearest(s.scene(), {0, 0}, 10.0f, ~Physics2D::LayerBit(PhysicsLayer::Pickup))->gameObject(),
            enemy);
  EXPECT_EQ(Physics2D::Nearest(s.scene(), {0, 0}, 1.5f, Physics2D::LayerBit(PhysicsLayer::Wall)), nullptr);
  EXPECT_EQ(Physics2D::Nearest(s.scene(), {4.5f, 0}, 0.0f, Physics2D::kAllLayers)->gameObject(), wall)
      << "inside is distance 0";
}

TEST(RigidbodyMoveTest, MovePositionSweepsThroughOneStepAndKeepsTheVelocity) {
  PhysicsScene s;
  GameObject* wall = s.Make("Wall", {3, 0});
  s.Add<BoxCollider2D>(wall)->size = {1, 4};
  GameObject* boss = s.Make("Boss", {0, 0});
  auto* body = s.Add<Rigidbody2D>(boss);
  body->bodyType = RigidbodyType2D::Kinematic;
  body->velocity = {0, 1};
  s.Add<CircleCollider2D>(boss)->radius = 0.5f;
  s.Step();
  // The target's y is where the first step left the boss, 1 * 0.02. Ending exactly there shows
  // that the body's own velocity isn't added during the swept step.
  body->MovePosition({-2, 0.02f});
  s.Step();
  EXPECT_NEAR(boss->transform.position().x, -2.0f, 1e-4f);
  EXPECT_NEAR(boss->transform.position().y, 0.02f, 1e-4f);
  EXPECT_EQ(body->velocity, (Vector2{0, 1}));
  s.Step();
  EXPECT_NEAR(boss->transform.position().y, 0.04f, 1e-4f) << "then on at its own velocity";

  // A dynamic body is stopped by the wall on its way, and touches it.
  GameObject* player = s.Make("Player", {0, -5});
  auto* playerBody = s.Add<Rigidbody2D>(player);
  s.Add<CircleCollider2D>(player)->radius = 0.5f;
  ContactLog* log = s.Add<ContactLog>(player);
  // The wall's near face is now at x = 1, so the player's centre stops at 0.5, although its target
  // lies beyond the far face.
  wall->transform.SetPosition(Vector2{1.5f, -5});
  s.Step();
  playerBody->MovePosition({3, -5});
  s.Step();
  EXPECT_LT(player->transform.position().x, 0.5f + 0.05f);
  EXPECT_EQ(log->collisions, std::vector<std::string>{"Wall"});
}

TEST(RigidbodyMoveTest, AnImpulseChangesADynamicVelocityByItsMass) {
  PhysicsScene s;
  struct Case {
    RigidbodyType2D type;
    float mass;
    Vector2 expected;
  };
  // The change is impulse over mass: {2, -1} / 2 gives {1, -0.5}. A mass of 0 counts as 1, and a
  // kinematic body takes no impulse.
  for (const Case c : {Case{RigidbodyType2D::Dynamic, 2.0f, {1, -0.5f}}, Case{RigidbodyType2D::Dynamic, 0.0f, {2, -1}},
                       Case{RigidbodyType2D::Kinematic, 2.0f, {}}}) {
    auto* body = s.Add<Rigidbody2D>(s.Make("Enemy", {0, 0}));
    body->bodyType = c.type;
    body->mass = c.mass;
    body->AddImpulse({2, -1});
    EXPECT_EQ(body->velocity, c.expected);
    s.Step(10);
    EXPECT_NEAR(body->transform().position().x, c.expected.x * 0.2f, 1e-4f);
  }
}

}  // namespace
}  // namespace gelbound::testing
