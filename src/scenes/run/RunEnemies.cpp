#include "scenes/run/RunEnemies.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldWidget.h"
#include "run/BulletSpawner.h"
#include "run/DestroyWithTimer.h"
#include "run/MoveMob.h"
#include "scenes/run/AttackTelegraph.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunTemplates.h"

namespace gelbound {

namespace {

namespace tpl = run_templates;

enum class Attack { Melee, Acid, Spawner, Octopus };

// One enemy kind as the scene sets it up. Sizes are world units; an
// ordinary slime is about 0.8 to 1.2, the player 1.
struct Kind {
  const char* name;
  const char* sprite;
  const char* attackSprite;  // the "State" 1 pose of a kind with two (empty: none)
  float size;
  float speed;
  int multStats;
  Attack attack;
  float minDistance;
  float targetDistance;
  int debuf;  // of its acid
  const char* acidSprite;
  bool hideCollider;
  RangeInt exp;
  float mass;
  Color deathTint;
};

// Kind 0 is the crowd; each later kind joins five waves after the one before.
const Kind kKinds[] = {
    {"Slime",
     "slime/green/small",
     "",
     0.8f,
     3.0f,
     1,
     Attack::Melee,
     0.85f,
     10,
     0,
     "",
     false,
     {1, 2},
     1.0f,
     Color::Rgb(107, 214, 107, 220)},
    {"Spitter",
     "enemy/spitter",
     "",
     1.0f,
     2.2f,
     1,
     Attack::Acid,
     0.9f,
     8,
     0,
     "acid/0",
     false,
     {1, 3},
     1.0f,
     Color::Rgb(240, 150, 60, 220)},
    {"Biter",
     "enemy/biter",
     "enemy/biter/attack",
     1.0f,
     3.3f,
     1,
     Attack::Melee,
     0.95f,
     10,
     0,
     "",
     false,
     {2, 3},
     1.2f,
     Color::Rgb(90, 160, 240, 220)},
    {"Puddle",
     "enemy/puddle",
     "",
     1.1f,
     3.6f,
     1,
     Attack::Melee,
     0.95f,
     10,
     0,
     "",
     true,
     {1, 3},
     0.8f,
     Color::Rgb(150, 230, 200, 220)},
    {"Frostling",
     "enemy/frost",
     "",
     1.0f,
     2.0f,
     1,
     Attack::Acid,
     0.9f,
     9,
     1,
     "acid/1",
     false,
     {2, 3},
     1.2f,
     Color::Rgb(110, 190, 255, 220)},
    {"Brood",
     "enemy/brood",
     "",
     1.1f,
     1.6f,
     1,
     Attack::Spawner,
     0.9f,
     9,
     0,
     "acid/spawn",
     false,
     {2, 4},
     1.5f,
     Color::Rgb(170, 110, 200, 220)},
    {"Octopus",
     "enemy/octopus",
     "",
     1.0f,
     2.6f,
     1,
     Attack::Octopus,
     1.8f,
     10,
     0,
     "acid/0",
     false,
     {2, 4},
     1.2f,
     Color::Rgb(230, 110, 140, 220)},
    {"Toadstool",
     "enemy/toxic",
     "",
     1.0f,
     2.0f,
     1,
     Attack::Acid,
     0.9f,
     9,
     2,
     "acid/2",
     false,
     {2, 3},
     1.2f,
     Color::Rgb(200, 60, 160, 220)},
    {"Brute",
     "slime/red/large",
     "",
     1.5f,
     1.6f,
     3,
     Attack::Melee,
     1.15f,
     10,
     0,
     "",
     false,
     {4, 6},
     4.0f,
     Color::Rgb(255, 96, 96, 220)},
};

struct Boss {
  const char* sprite;
  float size;
  float speed;
  float attackPeriod;
  int damage;
  std::vector<float> angles;  // its spread, from its aim at the player
  std::vector<float> speeds;  // by drop, repeating
};

// `count` copies of `value`, then `count` of `then`: the speeds of a volley in two waves.
std::vector<float> TwoSpeeds(int count, float value, float then) {
  std::vector<float> speeds(static_cast<std::size_t>(count), value);
  speeds.insert(speeds.end(), static_cast<std::size_t>(count), then);
  return speeds;
}

std::vector<float> Spiral() {
  std::vector<float> angles;
  for (int arm = 0; arm < 4; ++arm) {
    for (int step = 0; step < 3; ++step) angles.push_back(arm * 90.0f + step * 14.0f);
  }
  return angles;
}

std::vector<float> DoubleRing() {
  std::vector<float> angles = tpl::Ring(8);
  const std::vector<float> inner = tpl::Ring(8, 22.5f);
  angles.insert(angles.end(), inner.begin(), inner.end());
  return angles;
}

// Every boss answers a hit with its whole spread, so each is a full circle
// with gaps to slip through, slow enough to read: one even ring for the
// slime king, a ring of alternately fast and slow drops for the tyrant,
// two staggered rings for the wraith, a four-armed spiral for the matriarch.
std::vector<Boss> Bosses() {
  return {
      {"boss/0", 2.4f, 1.6f, 1.7f, 20, tpl::Ring(12), {4.5f}},
      {"boss/2", 2.4f, 1.9f, 1.6f, 24, tpl::Ring(10), {5.5f, 3.8f}},
      {"boss/3", 2.6f, 1.7f, 1.5f, 28, DoubleRing(), TwoSpeeds(8, 5.0f, 3.4f)},
      {"boss/1", 2.8f, 1.5f, 1.4f, 32, Spiral(), {3.4f, 4.4f, 5.4f}},
  };
}

GameObject* Child(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite, float size,
                  int order) {
  GameObject* child = scene.CreateObject(name, parent);
  if (!sprite.empty()) AddPicture(child, sprite, size, runkit::kBodyLayer, order);
  return child;
}

Slider* HealthBar(Scene& scene, GameObject* enemy, float width, float above, Color fill, bool boss) {
  GameObject* bar = scene.CreateObject("HealthBar", enemy);
  auto* slider = bar->AddComponent<Slider>();
  slider->maxValue = 10;
  slider->SetValueWithoutNotify(10);
  bar->AddComponent<Image>()->color = fill;
  // A boss's health shows in the fixed bar at the top of the view (BossBars),
  // never on its sprite, where it would slide under the HUD.
  if (boss) return slider;
  auto* widget = bar->AddComponent<WorldWidget>();
  widget->size = {width, 0.1f};
  widget->offset = {0.0f, above};
  widget->hideWhenFull = true;  // a crowd shows the bars of the hurt only
  widget->sortingLayer = runkit::kWidgetLayer;
  return slider;
}

// The common body of every enemy: a pushable body with a capsule, a
// navigation agent, the body and hurt pictures, the aim pivot, a health bar.
MoveMob* Body(Scene& scene, const std::string& name, const std::string& sprite, float size, float mass,
              const EnemyCommons& commons, Color deathTint) {
  GameObject* enemy = scene.CreateTemplate(name);
  enemy->tag = "Enemy";
  enemy->layer = PhysicsLayer::Enemy;
  enemy->AddComponent<Rigidbody2D>()->mass = mass;
  // As wide as it is tall, the capsule is a circle: one fixture in Box2D's
  // pair search instead of three, which counts in a packed crowd.
  auto* capsule = enemy->AddComponent<CapsuleCollider2D>();
  capsule->size = {size * 0.66f, size * 0.66f};
  auto* agent = enemy->AddComponent<NavAgent>();
  agent->radius = size * 0.42f;
  auto* mob = enemy->AddComponent<MoveMob>();
  mob->MainTexture = Child(scene, enemy, "Body", sprite, size, 0);
  GameObject* hurt = Child(scene, enemy, "Hurt", "hurt/" + sprite, size, 0);
  // The white flash of a hit lands with a squash: wider and lower while it lasts.
  hurt->GetComponent<SpriteRenderer>()->squash = {1.14f, 0.86f};
  hurt->SetActive(false);
  mob->isDamage = hurt;
  mob->Rotation = Child(scene, enemy, "Rotation", "", size, 0);
  mob->sliderHealth = HealthBar(scene, enemy, 0.9f, size * 0.6f, Color::Rgb(235, 70, 70), size >= 2.0f);
  mob->ExpObj = commons.expPoint;
  mob->HitDamageText = commons.hitPopup;
  mob->SoundDamage = commons.hitSound;
  mob->AttackSound = commons.biteSound;
  mob->tempBullet = commons.tempBullet;
  GameObject* death =
      tpl::Effect(scene, name + " remains", "effect/death", size * 1.2f, 0.6f, runkit::kGroundLayer, deathTint);
  auto* squish = death->AddComponent<AudioSource>();
  squish->clip = NamedClip("squish");
  squish->volume = 0.6f;
  squish->playOnAwake = true;
  mob->DeathObject = death;
  return mob;
}

// An aim marker on the pivot: a dark arrow that shows where a shooter is
// about to spit, in no colour an acid has, glowing just before it does.
void AimMarker(Scene& scene, MoveMob& mob, float size) {
  GameObject* marker = Child(scene, mob.Rotation.get(), "Muzzle", "ui/arrow/right", size * 0.3f, 1);
  marker->transform.localPosition = {size * 0.55f, 0.0f, 0.0f};
  auto* telegraph = marker->AddComponent<AttackTelegraph>();
  telegraph->mob = &mob;
  telegraph->marker = marker->GetComponent<SpriteRenderer>();
  telegraph->marker->color = telegraph->calm;
}

MoveMob* MakeKind(Scene& scene, const Kind& kind, const EnemyCommons& commons, GameObject* hatchling) {
  MoveMob* mob = Body(scene, kind.name, kind.sprite, kind.size, kind.mass, commons, kind.deathTint);
  mob->MultStats = kind.multStats;
  mob->SpeedMove = kind.speed;
  mob->MinDistance = kind.minDistance;
  mob->TargetDistance = kind.targetDistance;
  mob->RangePointsExp = kind.exp;
  mob->isHideCollider = kind.hideCollider;
  mob->MultiAttack = commons.hitSplash;
  switch (kind.attack) {
    case Attack::Melee: break;
    case Attack::Acid: {
      mob->isShooting = true;
      const tpl::AcidLook look{kind.acidSprite, 0.42f, 6.5f, kind.debuf, 10};
      mob->Bullet = tpl::Acid(scene, std::string(kind.name) + " acid", look, commons.acidSound, commons.acidSplash);
      mob->MainBullet = mob->Bullet;
      AimMarker(scene, *mob, kind.size);
      break;
    }
    case Attack::Spawner: {
      mob->isShooting = true;
      GameObject* spawn = scene.CreateTemplate(std::string(kind.name) + " spawn");
      spawn->layer = PhysicsLayer::EnemyProjectile;
      AddPicture(spawn, kind.acidSprite, 0.5f, runkit::kDangerLayer, 0);
      auto* collider = spawn->AddComponent<CircleCollider2D>();
      collider->radius = 0.2f;
      collider->isTrigger = true;
      auto* spawner = spawn->AddComponent<BulletSpawner>();
      spawner->SpeedMove = 4.0f;
      spawner->Mob = hatchling;
      spawner->ShotSound = commons.acidSound;
      spawner->SetPitch = 0.8f;
      mob->Bullet = spawn;
      AimMarker(scene, *mob, kind.size);
      break;
    }
    case Attack::Octopus: {
      mob->isOctopus = true;
      const tpl::AcidLook look{kind.acidSprite, 0.36f, 4.0f, 0, 6};
      mob->MultiAttack =
          tpl::Spread(scene, "Octopus ink", look, tpl::Ring(6, 30), {}, commons.acidSound, commons.acidSplash);
      break;
    }
  }
  if (*kind.attackSprite) {
    auto* anim = mob->gameObject()->AddComponent<Animator>();
    anim->target = mob->MainTexture->GetComponent<SpriteRenderer>();
    anim->idle.frames = {kind.sprite};
    anim->poses.push_back({"State", 1, {{kind.attackSprite}, 8.0f, true}});
    mob->anim = anim;
    mob->isHaveMultiAnim = true;
  }
  return mob;
}

MoveMob* MakeBoss(Scene& scene, int index, const Boss& boss, const EnemyCommons& commons) {
  const std::string name = kBossNames[index];
  MoveMob* mob = Body(scene, name, boss.sprite, boss.size, 20.0f, commons, Color::Rgb(255, 200, 120, 230));
  mob->Boss = true;
  mob->isShooting = true;
  mob->SpeedMove = boss.speed;
  mob->SpeedShoot = boss.attackPeriod;
  mob->Damage = boss.damage;
  mob->MinDistance = boss.size * 0.6f;
  mob->TargetDistance = 14.0f;
  mob->RangePointsExp = {20, 30};
  const std::string sprite = "acid/boss/" + std::to_string(index);
  const tpl::AcidLook shot{sprite, 0.9f, 5.0f, 0, boss.damage};
  mob->Bullet = tpl::Acid(scene, name + " shot", shot, commons.acidSound, commons.acidSplash);
  mob->MainBullet = mob->Bullet;
  const tpl::AcidLook drop{sprite, 0.45f, 4.5f, 0, 8};
  mob->MultiAttack =
      tpl::Spread(scene, name + " spread", drop, boss.angles, boss.speeds, commons.acidSound, commons.acidSplash);
  AimMarker(scene, *mob, boss.size * 0.6f);
  return mob;
}

}  // namespace

EnemyCommons BuildEnemyCommons(Scene& scene, BulletScript* tempBullet) {
  EnemyCommons commons;
  commons.expPoint = tpl::ExpPickup(scene, tpl::Sound(scene, "pickup", 0.35f));
  commons.hitPopup = tpl::Popup(scene, "EnemyDamage", tpl::kDealtNumber, 0.5f, runkit::kWidgetLayer);
  commons.hitSound = tpl::Sound(scene, "hit", 0.6f);
  commons.biteSound = tpl::Sound(scene, "hit", 0.9f);
  commons.hitSplash = tpl::Effect(scene, "HitSplash", "effect/splat", 0.9f, 0.2f, runkit::kShotLayer);
  commons.acidSound = tpl::Sound(scene, "spit", 0.5f);
  commons.acidSplash = tpl::Effect(scene, "AcidSplash", "effect/acidpop", 0.5f, 0.2f, runkit::kDangerLayer);
  commons.tempBullet = tempBullet;
  return commons;
}

EnemyRoster BuildEnemyRoster(Scene& scene, const EnemyCommons& commons) {
  EnemyRoster roster;
  for (const Kind& kind : kKinds) {
    GameObject* hatchling = roster.mobs.empty() ? nullptr : roster.mobs.front();
    roster.mobs.push_back(MakeKind(scene, kind, commons, hatchling)->gameObject());
  }
  const std::vector<Boss> bosses = Bosses();
  for (int i = 0; i < static_cast<int>(bosses.size()); ++i)
    roster.bosses.push_back(MakeBoss(scene, i, bosses[i], commons)->gameObject());
  return roster;
}

}  // namespace gelbound
