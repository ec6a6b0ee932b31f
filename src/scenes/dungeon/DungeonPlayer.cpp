/*
 * Extends the shared run player with what differs by class. Looks, hurt looks and shot templates
 * are made for all the classes and stored in lists indexed by class number, while the sword's
 * swing is made just for the class selected. The stats component is added last, because it takes
 * the finished shot list and the weapon's renderer. The caller gets the player's parts and that
 * component together.
 */
#include "scenes/dungeon/DungeonPlayer.h"

#include <string>

#include "dungeon/DungeonPlayerStats.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/SpriteRenderer.h"
#include "run/BulletScript.h"
#include "run/MovePlayer.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunTemplates.h"

namespace gelbound {

namespace {

namespace tpl = run_templates;

// Sizes the shot table and drives the loop that builds the looks, so a new class needs a row in
// kShots and pictures under its number.
constexpr int kClasses = 3;

struct ClassShot {
  const char* sprite;
  float size;
  float radius;
  float speed;     // the slash keeps its own; the others get the stats' SpeedBullet
  float lifetime;  // seconds
  const char* clip;
  float pitch;
};

// By class: the mage's bolt, the archer's arrow, the swordsman's slash, which
// flies a short way in front of the blade.
constexpr ClassShot kShots[kClasses] = {
    {"projectile/magic", 0.55f, 0.17f, 20.0f, 1.6f, "shot/lightning", 1.0f},
    {"projectile/arrow", 0.7f, 0.14f, 20.0f, 1.6f, "shot/ice", 1.3f},
    {"dungeon/swing", 1.5f, 0.6f, 9.0f, 0.22f, "hit", 0.8f},
};

// The class must be 0 to kClasses - 1, as it indexes the table unchecked. The slash has the
// shortest reach: 9.0 * 0.22 is about 2 units before its time runs out.
GameObject* ShotTemplate(Scene& scene, int cls) {
  const ClassShot& look = kShots[cls];
  GameObject* shot = scene.CreateTemplate("ClassShot" + std::to_string(cls));
  shot->tag = "Magic";
  shot->layer = PhysicsLayer::PlayerProjectile;
  AddPicture(shot, look.sprite, look.size, runkit::kShotLayer, 0);
  // A trigger, so the shot reports what it touches without being stopped or pushed by it.
  auto* trigger = shot->AddComponent<CircleCollider2D>();
  trigger->radius = look.radius;
  trigger->isTrigger = true;
  auto* bullet = shot->AddComponent<BulletScript>();
  bullet->SpeedMove = look.speed;
  bullet->TargetDestroyTime = look.lifetime;
  bullet->ShotSound = tpl::Sound(scene, look.clip, 0.5f);
  bullet->SetPitch = look.pitch;
  bullet->MagicDestroy = tpl::Effect(scene, "ClassShotEnd" + std::to_string(cls), "effect/hit", 0.5f, 0.15f,
                                     runkit::kShotLayer, Color::Rgb(255, 255, 255, 200));
  return shot;
}

// The blade's arc, shown by the "Attack" parameter the swordsman's shots
// set; a glint at rest.
Animator* SwordSwing(Scene& scene, GameObject* pivot) {
  // Hung on the aim pivot, so the arc turns with the aim and stays 0.8 out from it.
  GameObject* swing = scene.CreateObject("Swing", pivot);
  swing->transform.localPosition = {0.8f, 0.0f, 0.0f};
  SpriteRenderer* arc = AddPicture(swing, "dungeon/rest", 1.3f, runkit::kShotLayer, 1);
  auto* animator = swing->AddComponent<Animator>();
  animator->target = arc;
  animator->idle.frames = {"dungeon/rest"};
  Animator::Pose attack;
  attack.parameter = "Attack";
  attack.clip.frames = {"dungeon/swing"};
  // The pose is copied in here, so its parameter and frames have to be set before this line.
  animator->poses.push_back(attack);
  return animator;
}

}  // namespace

DungeonPlayer BuildDungeonPlayer(Scene& scene, Vector3 start, int selectedClass) {
  // The stats stay null until the component is added near the end.
  DungeonPlayer parts{BuildRunPlayer(scene, start), nullptr};
  MovePlayer& move = *parts.run.move;
  move.isDungeonPlayer = true;
  // One pass adds entry cls to three lists at once, which keeps a class's look, hurt look and shot
  // at the same index. The hurt looks hang under the player's hurt object, so they show only when
  // both it and they are active.
  for (int cls = 0; cls < kClasses; ++cls) {
    GameObject* look = scene.CreateObject("Look" + std::to_string(cls), parts.run.body);
    AddPicture(look, "class/" + std::to_string(cls), kRunPlayerSize, runkit::kPlayerLayer, 10);
    look->SetActive(false);
    move.allTexturs.push_back(look);
    GameObject* hurt = scene.CreateObject("HurtLook" + std::to_string(cls), parts.run.hurt);
    AddPicture(hurt, "hurt/class/" + std::to_string(cls), kRunPlayerSize, runkit::kPlayerLayer, 10);
    hurt->SetActive(false);
    move.allTextursDamage.push_back(hurt);
    move.Bullets.push_back(ShotTemplate(scene, cls));
  }
  // The mage's fire ring and the archer's frost nova; the swordsman's is the water ring (MA_water).
  move.MA_st = tpl::SpecialAttacks(scene);
  // Keeps the first two templates, so entry 0 goes with class 0 and entry 1 with class 1.
  // SpecialAttacks must return at least two, or this would pad the list with null pointers.
  move.MA_st.resize(2);
  // For the other classes swordAnim is left untouched.
  if (selectedClass == 2) move.swordAnim = SwordSwing(scene, parts.run.pivot);

  GameObject* weapon = scene.CreateObject("WeaponSelected", parts.run.pivot);
  weapon->transform.localPosition = {0.55f, 0.0f, 0.0f};
  auto* stats = parts.run.player->AddComponent<DungeonPlayerStats>();
  stats->WeaponSelected = AddPicture(weapon, "equipment/20", 0.6f, runkit::kPlayerLayer, 11);
  // Has to come after the loop: the assignment takes the shots already in the list.
  stats->FireBalls = move.Bullets;
  parts.stats = stats;
  return parts;
}

}  // namespace gelbound
