/*
 * Builds a walled floor with obstacles, one target walking an ellipse and a crowd that chases it.
 * On each physics step DemoTarget places its object from a growing angle, while each DemoChaser
 * passes the target's present position to the NavAgent beside it. The two are tied only by the
 * target reference, which is set while the scene is built.
 */
#include "scenes/demo/CrowdDemo.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"

namespace gelbound {

namespace {

constexpr int kCrowd = 150;
constexpr float kHalfWidth = 20.0f;
constexpr float kHalfHeight = 12.0f;

void AddWall(Scene& scene, Vector2 centre, Vector2 size) {
  GameObject* wall = scene.CreateObject("Wall");
  wall->tag = "Ground";
  wall->layer = PhysicsLayer::Wall;
  wall->transform.localPosition = centre;
  wall->AddComponent<BoxCollider2D>()->size = size;
  auto* sprite = wall->AddComponent<SpriteRenderer>();
  sprite->sprite = "wall/stone";
  sprite->size = size;
}

}  // namespace

// With the default radii the mean is 11, so a speed of 3 turns the angle by about 0.27 radians a
// second and a lap takes about 23 seconds. The true pace varies along the ellipse.
void DemoTarget::FixedUpdate() {
  // The way round an ellipse is roughly its mean radius times the angle.
  angle_ += Time::deltaTime * speed / ((radiusX + radiusY) / 2.0f);
  transform().SetPosition({radiusX * std::cos(angle_), radiusY * std::sin(angle_)});
}

void DemoChaser::FixedUpdate() {
  // The destination is renewed on every step because the target keeps moving. The object must also
  // carry a NavAgent.
  if (target) GetComponent<NavAgent>()->SetDestination(target->transform.position());
}

void BuildCrowdDemoScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->AddComponent<Camera>()->orthographicSize = kHalfHeight + 1.0f;

  GameObject* floor = scene.CreateObject("Floor");
  auto* floorSprite = floor->AddComponent<SpriteRenderer>();
  floorSprite->sprite = "floor/stone";
  floorSprite->size = {2 * kHalfWidth, 2 * kHalfHeight};
  floorSprite->sortingOrder = -10;

  // The walls are centred on the floor's edges. The extra unit of length carries the top and
  // bottom walls to x = 20.5 on both sides, level with the outer faces of the side walls, which
  // closes the corners.
  AddWall(scene, {0, kHalfHeight}, {2 * kHalfWidth + 1, 1});
  AddWall(scene, {0, -kHalfHeight}, {2 * kHalfWidth + 1, 1});
  AddWall(scene, {kHalfWidth, 0}, {1, 2 * kHalfHeight});
  AddWall(scene, {-kHalfWidth, 0}, {1, 2 * kHalfHeight});
  // Pillars and a long wall in the middle for the crowd to find its way round.
  AddWall(scene, {0, 0}, {16, 1});
  AddWall(scene, {-9, 6}, {1, 5});
  AddWall(scene, {9, -6}, {1, 5});

  GameObject* target = scene.CreateObject("Target");
  target->tag = "Player";
  target->layer = PhysicsLayer::Player;
  target->AddComponent<DemoTarget>();
  auto* targetSprite = target->AddComponent<SpriteRenderer>();
  targetSprite->sprite = "class/0";
  targetSprite->sortingOrder = 5;

  const char* kinds[] = {"slime/green/small", "slime/blue/small", "slime/red/small", "slime/purple/small"};
  for (int i = 0; i < kCrowd; ++i) {
    GameObject* slime = scene.CreateObject("Slime");
    slime->tag = "Enemy";
    slime->layer = PhysicsLayer::Enemy;
    // The crowd starts below the long middle wall: x lies between -18 and 18, y between -10 and
    // -2.
    slime->transform.localPosition = {Random::Range(-kHalfWidth + 2, kHalfWidth - 2),
                                      Random::Range(-kHalfHeight + 2, -2.0f)};
    slime->AddComponent<Rigidbody2D>();
    slime->AddComponent<CircleCollider2D>()->radius = 0.35f;
    auto* agent = slime->AddComponent<NavAgent>();
    agent->speed = Random::Range(2.0f, 3.5f);
    // Slightly more than the collider's 0.35, and half of the sprite's width.
    agent->radius = 0.4f;
    agent->updateRotation = false;
    slime->AddComponent<DemoChaser>()->target = target;
    auto* sprite = slime->AddComponent<SpriteRenderer>();
    sprite->sprite = kinds[i % 4];
    sprite->size = {0.8f, 0.8f};
  }
}

}  // namespace gelbound
