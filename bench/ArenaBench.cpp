#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ArenaFrames.h"
#include "arena/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/PrefKeys.h"
#include "render/SceneRenderer.h"
#include "run/BulletScript.h"
#include "run/ExpScriipt.h"
#include "run/Kislota.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/GameScenes.h"
#include "scenes/arena/ArenaLayout.h"

namespace gelbound {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The arena at its busiest: `enemies` chasing the player and `things`
// shots, acid and experience pickups alive, seeded. What leaves the scene
// (a shot at a wall, acid on the player, a pickup collected) is made again
// between frames, so every measured frame carries the same load. The
// enemies are scattered over the arena; with `inCrowd` every shot, acid and
// pickup is made on top of an enemy, otherwise anywhere in the arena.
class BusyArena {
 public:
  BusyArena(int enemies, int things, bool inCrowd) : inCrowd_(inCrowd), rng_(7) {
    Debug::SetEchoToStderr(false);
    Random::InitState(7);
    pref::ComplexityInRun.Set(prefs_, 1);
    RegisterGameOperations(engine_.Operations());
    RegisterGameScenes(engine_);
    engine_.LoadSceneNow("Game");
    engine_.Tick(kFrame);
    Scene& scene = *engine_.ActiveScene();
    director_ = scene.FindObjectOfType<GameManager>();
    player_ = scene.FindObjectOfType<MovePlayer>();
    director_->TergetWaveTimer = 1e9f;  // no waves but the bench's
    for (GameObject* kind : director_->Mobs) kind->GetComponent<MoveMob>()->Health = 1000000;
    acid_ = director_->Mobs[1]->GetComponent<MoveMob>()->Bullet;
    exp_ = director_->Mobs[0]->GetComponent<MoveMob>()->ExpObj;
    for (int i = 0; i < enemies; ++i) {
      Made(scene.Instantiate(director_->Mobs[static_cast<std::size_t>(i) % director_->Mobs.size()], Anywhere(), {}),
           enemies_);
    }
    // As a late wave has them: the player's few shots (at most five a second,
    // two seconds each, so 150 is many), and acid and pickups by the thousand.
    const int shots = things / 20;
    const int acid = things * 2 / 3;
    wanted_ = {enemies, shots, acid, things - shots - acid};
    TopUp();
    engine_.Tick(kFrame);
  }

  Engine& engine() { return engine_; }

  void Frame() {
    player_->Health = 1000000;  // the player outlives any bench
    engine_.Tick(kFrame);
  }

  // Makes again whatever left during the last frame.
  void TopUp() {
    Scene& scene = *engine_.ActiveScene();
    Forget(enemies_);
    Forget(shots_);
    Forget(acids_);
    Forget(pickups_);
    const float turn = std::uniform_real_distribution<float>(0.0f, 360.0f)(rng_);
    while (static_cast<int>(enemies_.size()) < wanted_[0]) {
      Made(scene.Instantiate(director_->Mobs[enemies_.size() % director_->Mobs.size()], Anywhere(), {}), enemies_);
    }
    while (static_cast<int>(shots_.size()) < wanted_[1]) {
      GameObject* shot = scene.Instantiate(player_->Bullets[shots_.size() % player_->Bullets.size()], Place(),
                                           Rotation{turn + static_cast<float>(shots_.size()) * 37.0f, false});
      shot->GetComponent<BulletScript>()->TargetDestroyTime = 1e9f;
      Made(shot, shots_);
    }
    while (static_cast<int>(acids_.size()) < wanted_[2]) {
      Made(scene.Instantiate(acid_, Place(), Rotation{turn + static_cast<float>(acids_.size()) * 53.0f, false}),
           acids_);
    }
    while (static_cast<int>(pickups_.size()) < wanted_[3]) Made(scene.Instantiate(exp_, Place(), {}), pickups_);
  }

 private:
  Vector3 Anywhere() {
    std::uniform_real_distribution<float> x(arena::kSpawnMin.x, arena::kSpawnMax.x);
    std::uniform_real_distribution<float> y(arena::kSpawnMin.y, arena::kSpawnMax.y);
    return {x(rng_), y(rng_), 0.0f};
  }
  // Where a shot, acid or pickup is made: on an enemy, or anywhere.
  Vector3 Place() {
    if (!inCrowd_ || enemies_.empty()) return Anywhere();
    const ObjectRef& enemy = enemies_[std::uniform_int_distribution<std::size_t>(0, enemies_.size() - 1)(rng_)];
    const Vector3 at = enemy ? enemy->transform.position() : Anywhere();
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
    return {at.x + jitter(rng_), at.y + jitter(rng_), 0.0f};
  }
  static void Made(GameObject* object, std::vector<ObjectRef>& into) { into.emplace_back(object); }
  static void Forget(std::vector<ObjectRef>& list) {
    std::erase_if(list, [](const ObjectRef& ref) { return !ref || ref->IsDestroyed(); });
  }

  MemoryPreferenceStore prefs_;
  DesktopDevice device_;
  Engine engine_{prefs_, device_};
  bool inCrowd_;
  std::mt19937 rng_;
  GameManager* director_ = nullptr;
  MovePlayer* player_ = nullptr;
  GameObject* acid_ = nullptr;
  GameObject* exp_ = nullptr;
  std::vector<ObjectRef> enemies_, shots_, acids_, pickups_;
  std::vector<int> wanted_;
};

void ArenaFrame(benchmark::State& state, bool inCrowd) {
  BusyArena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), inCrowd);
  WarmUp(arena, 30);
  TimeFrames(state, arena);
  // What the frames carried besides the bench's own things (effects,
  // pop-ups and the enemies' answers to hits), to read the figures by.
  const auto& objects = arena.engine().ActiveScene()->Objects();
  state.counters["objects"] = static_cast<double>(objects.size());
  // Those not kept for reuse (retired copies wait in the scene, switched off).
  state.counters["live"] = static_cast<double>(
      std::count_if(objects.begin(), objects.end(), [](const auto& o) { return !o->IsTemplate() && !o->IsRetired(); }));
  Time::timeScale = 1.0f;
}

// One whole simulated frame of "Game": the director, 500 enemies chasing
// over the flow field, 3,000 shots, acid and pickups, their physics steps
// and contacts, spread over the arena.
void BM_ArenaFrame(benchmark::State& state) { ArenaFrame(state, false); }
BENCHMARK(BM_ArenaFrame)->Args({500, 3000})->Args({2000, 3000})->Unit(benchmark::kMillisecond);

// The same with every shot, acid and pickup made inside the crowd, on top of
// an enemy (where every shot hits at once). The trigger grid should keep it
// within 1.5 times the spread frame.
void BM_ArenaFrameInCrowd(benchmark::State& state) { ArenaFrame(state, true); }
BENCHMARK(BM_ArenaFrameInCrowd)->Args({500, 3000})->Unit(benchmark::kMillisecond);

// Drawing that frame with the software renderer at 1280 x 720.
void ArenaDraw(benchmark::State& state, bool inCrowd) {
  BusyArena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), inCrowd);
  WarmUp(arena, 30);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SceneRenderer frame(renderer);
    frame.Art().PrepareAll();
    // The sized and turned copies are made a few dozen a frame: the timed
    // frames are the steady ones that follow.
    for (int i = 0; i < 60; ++i) frame.Draw(*arena.engine().ActiveScene());
    for (auto _ : state) {
      frame.Draw(*arena.engine().ActiveScene());
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  Time::timeScale = 1.0f;
}

void BM_ArenaDraw(benchmark::State& state) { ArenaDraw(state, false); }
BENCHMARK(BM_ArenaDraw)
    ->Args({500, 3000})
    ->Args({2000, 3000})
    ->Args({0, 0})
    ->Args({500, 0})
    ->Args({0, 3000})
    ->Unit(benchmark::kMillisecond);

// Drawing the frame with everything inside the crowd.
void BM_ArenaDrawInCrowd(benchmark::State& state) { ArenaDraw(state, true); }
BENCHMARK(BM_ArenaDrawInCrowd)->Args({500, 3000})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gelbound
