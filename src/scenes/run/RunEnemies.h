#pragma once

#include <vector>

#include "platform/core/Translation.h"

namespace gelbound {

class BulletScript;
class GameObject;
class Scene;

// What every enemy kind shares: the templates it drops, shows and sounds.
struct EnemyCommons {
  GameObject* expPoint = nullptr;
  GameObject* hitPopup = nullptr;
  GameObject* hitSound = nullptr;
  GameObject* biteSound = nullptr;
  GameObject* hitSplash = nullptr;  // the small answer of an ordinary enemy to a hit
  GameObject* acidSound = nullptr;
  GameObject* acidSplash = nullptr;
  BulletScript* tempBullet = nullptr;  // the player's shot, for special-attack damage
};

// The common templates of the enemies, made in `scene`; `tempBullet` is the
// player's shot whose damage the special attacks deal.
EnemyCommons BuildEnemyCommons(Scene& scene, BulletScript* tempBullet);

struct EnemyRoster {
  std::vector<GameObject*> mobs;    // kind 0 the most numerous
  std::vector<GameObject*> bosses;  // in the order they come: waves 10, 20, 30, 40
};

// The arena's enemy kinds and bosses as templates, with every field their
// Part leaves to the scene.
EnemyRoster BuildEnemyRoster(Scene& scene, const EnemyCommons& commons);

// The names shown over the bosses, by boss index.
inline constexpr const char* kBossNames[4] = {N_("Slime King"), N_("Horned Tyrant"), N_("Hollow Wraith"),
                                              N_("Deep Matriarch")};

}  // namespace gelbound
