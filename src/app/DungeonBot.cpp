#include "app/DungeonBot.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "app/ArenaBot.h"
#include "app/UiQuery.h"
#include "dungeon/Altar.h"
#include "dungeon/DebugSpawner.h"
#include "dungeon/EndDungeonControll.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/ui/Button.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "run/PotionScript.h"

namespace gelbound {

namespace {

constexpr double kTapEvery = 1.0;
// Enemies this near are fought before the way goes on.
constexpr float kFightReach = 14.0f;
// Bottles this near are fetched before the way goes on.
constexpr float kBottleReach = 9.0f;
// How far from its room's middle the fighter may kite.
constexpr float kRoomRadius = 3.5f;

Vector2 PositionOf(const Component& component) { return component.transform().position().xy(); }

template <class T>
const T* Nearest(const std::vector<T*>& candidates, Vector2 at, float reach) {
  const T* best = nullptr;
  float bestDistance = reach;
  for (const T* candidate : candidates) {
    const float d = (PositionOf(*candidate) - at).Magnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = candidate;
    }
  }
  return best;
}

// The altars from the start room eastwards.
std::vector<Altar*> AltarsInOrder(const Scene& scene) {
  std::vector<Altar*> altars = scene.FindObjectsOfType<Altar>();
  std::sort(altars.begin(), altars.end(),
            [](const Altar* a, const Altar* b) { return PositionOf(*a).x < PositionOf(*b).x; });
  return altars;
}

}  // namespace

bool DungeonBot::Plays(const Scene& scene) { return scene.FindObjectOfType<EndDungeonControll>() != nullptr; }

int DungeonBot::Tap(Scene& scene, const char* label, double now) {
  if (now < nextTap_) return 0;
  Button* button = FindPressableButton(scene, label);
  if (!button) return 0;
  nextTap_ = now + kTapEvery;
  button->Press();
  return 1;
}

void DungeonBot::WalkTo(Scene& scene, Vector2 from, Vector2 goal) {
  Vector2 way = goal - from;
  auto& navigation = scene.Service<NavigationWorld>();
  int x = 0;
  int y = 0;
  if (const FlowField* field = navigation.FieldTo(goal); field && navigation.grid().CellAt(from, x, y)) {
    const Vector2 step = field->Direction(x, y);
    if (step.Magnitude() > 0.5f) way = step;
  }
  ArenaBot::Walk(scene, way.Magnitude() > 1e-3f ? way.Normalized() : Vector2{});
}

int DungeonBot::Act(Scene& scene, double now) {
  const EndDungeonControll* exit = scene.FindObjectOfType<EndDungeonControll>();
  if (exit->Rewarded()) return Tap(scene, "EndDungeonControll.GoToMenu()", now);
  const MovePlayer* player = scene.FindObjectOfType<MovePlayer>();
  if (!player || player->Health <= 0) {
    // The death panel's way back: a death in the dungeon, only the menu in the test room.
    const int taps = Tap(scene, "EndDungeonControll.DieInDungeon()", now);
    return taps > 0 ? taps : Tap(scene, "EndDungeonControll.GoToMenu()", now);
  }

  const Vector2 at = PositionOf(*player);
  const std::vector<Altar*> altars = AltarsInOrder(scene);
  const auto next = std::find_if(altars.begin(), altars.end(), [](const Altar* a) { return !a->IsEnded(); });
  const Altar* current = next == altars.end() ? nullptr : *next;

  // The fight keeps to the room the player is in.
  const Altar* room = Nearest(altars, at, std::numeric_limits<float>::max());
  fighter_.SetRoom(room ? PositionOf(*room) : at, kRoomRadius);
  const int taps = fighter_.Act(scene, now);

  std::vector<MoveMob*> enemies;
  for (MoveMob* mob : scene.FindObjectsOfType<MoveMob>()) {
    if (mob->Health > 0) enemies.push_back(mob);
  }
  if ((current && current->isActive) || Nearest(enemies, at, kFightReach)) return taps;

  if (const PotionScript* bottle = Nearest(scene.FindObjectsOfType<PotionScript>(), at, kBottleReach)) {
    WalkTo(scene, at, PositionOf(*bottle));
  } else if (current) {
    WalkTo(scene, at, PositionOf(*current));
  } else if (const DebugSpawner* spawner = scene.FindObjectOfType<DebugSpawner>()) {
    // The test room: once every kind has come and gone, back to the menu.
    if (spawner->num >= static_cast<int>(spawner->Mobs.size()))
      return taps + Tap(scene, "EndDungeonControll.GoToMenu()", now);
    WalkTo(scene, at, spawner->SpawnPointsMobs.xy() - Vector2{6, 0});
  } else {
    WalkTo(scene, at, PositionOf(*exit));
  }
  return taps;
}

}  // namespace gelbound
