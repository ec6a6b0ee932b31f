/*
 * Times one engine tick of a hand-built arena holding walls, a player on a fixed stick, chasing
 * enemies and projectiles. The constructor loads the scene, which runs Build; Build leaves two
 * projectile templates in members, and TopUp clones from them, so no TopUp can come before the
 * load. WarmUp and TimeFrames then alternate Frame and TopUp, with only Frame on the clock.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ArenaFrames.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "run/BulletScript.h"
#include "run/DestroyWithTimer.h"
#include "run/Kislota.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "run/RunLayers.h"

namespace gelbound {
namespace {

// The arena's components alone, without the scene's art or HUD: a player
// walking in circles, `enemies` enemies chasing it on their agents, and
// `shots` projectiles in flight (half the player's, half acid), topped up
// between frames as walls, enemies and the player take them. What one
// simulated frame of the components costs, drawing apart.
class ComponentArena {
 public:
  ComponentArena(int enemies, int shots) : shots_(shots) {
    // Seeded before the load, because Build already draws the enemies' positions from Random.
    Random::InitState(7);
    // The callback keeps `this` and writes members through it, so the arena must stay where it was
    // constructed. `enemies` is captured by value, since the parameter ends with the constructor.
    engine_.RegisterScene("bench", [this, enemies](Scene& scene) { Build(scene, enemies); });
    engine_.LoadSceneNow("bench");
    // timeScale is static and outlives an arena, so it is set here whatever an earlier benchmark
    // left in it.
    Time::timeScale = 1.0f;
  }

  // A fixed step, so the simulated time does not depend on how fast the machine runs.
  void Frame() { engine_.Tick(1.0 / 60.0); }

  void TopUp() {
    Scene& scene = *engine_.ActiveScene();
    // Both kinds are counted together, and the loop goes on from that number. With 3000 wanted and
    // 2990 live, i runs from 2990 to 2999 and makes five of each kind, whichever kind was lost.
    const int live =
        static_cast<int>(scene.FindObjectsOfType<BulletScript>().size() + scene.FindObjectsOfType<Kislota>().size());
    for (int i = live; i < shots_; ++i) {
      const bool acid = i % 2 == 1;
      // Inside the border by 1.5 on every side: the inner faces are at x = ±18.5, y = 14.5 and y =
      // -15.5.
      const Vector3 at{Random::Range(-17.0f, 17.0f), Random::Range(-14.0f, 13.0f)};
      scene.Instantiate(acid ? acid_ : magic_, at, Rotation{Random::Range(0.0f, 360.0f), false});
    }
  }

 private:
  // `size` is the full extent about the centre: the right wall at x = 19, 1 wide, runs from 18.5
  // to 19.5.
  static void Wall(Scene& scene, Vector2 at, Vector2 size) {
    GameObject* wall = scene.CreateObject("Wall");
    wall->tag = "Ground";
    wall->layer = PhysicsLayer::Wall;
    wall->transform.SetPosition(at);
    wall->AddComponent<BoxCollider2D>()->size = size;
  }
  static GameObject* Shot(Scene& scene, const std::string& tag, int layer) {
    GameObject* t = scene.CreateTemplate(tag);
    t->tag = tag;
    t->layer = layer;
    auto* collider = t->AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.12f;
    return t;
  }

  void Build(Scene& scene, int enemies) {
    ApplyRunLayers(scene.Service<PhysicsWorld2D>());
    Wall(scene, {0, 15}, {38, 1});
    Wall(scene, {0, -16}, {38, 1});
    Wall(scene, {19, 0}, {1, 32});
    Wall(scene, {-19, 0}, {1, 32});
    Wall(scene, {6, 4}, {2, 6});
    Wall(scene, {-7, -5}, {6, 2});

    GameObject* player = scene.CreateObject("Player");
    player->tag = "Player";
    player->layer = PhysicsLayer::Player;
    player->AddComponent<Rigidbody2D>();
    player->AddComponent<CircleCollider2D>()->radius = 0.4f;
    auto* move = player->AddComponent<MovePlayer>();
    move->Defense = 100.0;  // the crowd never ends the run
    auto* stick = scene.CreateObject("Stick")->AddComponent<FixedJoystick>();
    stick->deadZone = 0.0f;
    stick->SetThumb({0.7f, 0.3f});
    move->MoveJoystick = {stick->gameObject()};

    magic_ = Shot(scene, "Magic", PhysicsLayer::PlayerProjectile);
    // Practically no expiry by time, so shots leave by hitting something.
    magic_->AddComponent<BulletScript>()->TargetDestroyTime = 1e9f;
    magic_->GetComponent<BulletScript>()->Damage = 0;
    magic_->GetComponent<BulletScript>()->SpeedMove = 4.0f;
    acid_ = Shot(scene, "Kislota", PhysicsLayer::EnemyProjectile);
    acid_->AddComponent<Kislota>()->SpeedMove = 4.0f;

    GameObject* mob = scene.CreateTemplate("Slime");
    mob->tag = "Enemy";
    mob->layer = PhysicsLayer::Enemy;
    mob->AddComponent<Rigidbody2D>();
    mob->AddComponent<CircleCollider2D>()->radius = 0.35f;
    auto* agent = mob->AddComponent<NavAgent>();
    agent->radius = 0.4f;
    auto* enemy = mob->AddComponent<MoveMob>();
    // TopUp replaces projectiles but not enemies, so these must outlast the run to keep the load
    // even.
    enemy->Health = 1 << 30;
    enemy->SpeedMove = 3.0f;
    enemy->MultiAttack = scene.CreateTemplate("Splash");  // a short-lived answer to every hit
    // 0.3 s is about 18 frames of 1/60 s, so splashes from old hits do not pile up without end.
    enemy->MultiAttack->AddComponent<DestroyWithTimer>()->TargetTime = 0.3f;
    for (int i = 0; i < enemies; ++i) {
      scene.Instantiate(mob, Vector3{Random::Range(-17.0f, 17.0f), Random::Range(-14.0f, 13.0f)}, Rotation{});
    }
  }

  MemoryPreferenceStore prefs_;
  DesktopDevice device_;
  // Declared after prefs_ and device_ because it is constructed from them, and members are
  // initialised in the order of declaration.
  Engine engine_{prefs_, device_};
  int shots_;
  // Templates made by the scene in Build; null until the scene is loaded.
  GameObject* magic_ = nullptr;
  GameObject* acid_ = nullptr;
};

void BM_ArenaComponents(benchmark::State& state) {
  ComponentArena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // Build makes no projectiles and WarmUp starts with a frame, so without this call the first
  // frame would have none in flight.
  arena.TopUp();
  WarmUp(arena, 60);  // the crowd gathers round the player
  TimeFrames(state, arena);
}
BENCHMARK(BM_ArenaComponents)->Args({500, 3000})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gelbound
