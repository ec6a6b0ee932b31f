#pragma once

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace gelbound {

class Animator;
class BulletScript;
class Collider2D;
class Collision2D;
class MovePlayer;
class NavAgent;
class Slider;

struct RangeInt {
  int x = 0;
  int y = 0;
};

// Every enemy and boss of both runs: chases the player, faces it, attacks
// in melee, by shooting or (a boss) by turns of spread and shot; takes the
// player's projectiles ("Magic") and special attacks ("MA_death"); at death
// drops experience, counts the kill and leaves its effect.
// The scene sets on each template: MultStats, MainTexture, SpeedMove,
// MinDistance, TargetDistance, isShooting, Rotation (child pivot), Bullet,
// Boss, isBossMove, ExpObj, MainBullet (its root carries Kislota), DeathObject,
// isDamage, RangePointsExp, SoundDamage, MultiAttack (every kind that can be
// hit), isOctopus, sliderHealth, isHaveMultiAnim (anim with an int "State"),
// isHideCollider, invertRotate, anim, HitDamageText, NumberMob (dungeon),
// AttackSound, tempBullet (the player's projectile template, for special
// attacks). The director or the altars write Health, Damage, SpeedShoot and
// isDungeon; the director writes Kind. A body with a collider on Enemy and,
// to chase, a NavAgent.
class MoveMob : public ComponentOf<MoveMob> {
 public:
  static constexpr float kHurtFlashSeconds = 0.2f;
  static constexpr float kCritNumberScale = 1.45f;  // how much larger a crit's pop-up number is drawn

  int MultStats = 1;
  int Health = 10;
  int Damage = 20;
  ObjectRef MainTexture;
  float SpeedMove = 5.0f;
  float MinDistance = 1.0f;
  float TargetDistance = 10.0f;
  bool isAttack = false;
  bool isShooting = false;
  float SpeedShoot = 0.5f;
  ObjectRef Rotation;
  GameObject* Bullet = nullptr;
  bool Boss = false;
  bool isBossMove = false;
  GameObject* ExpObj = nullptr;
  GameObject* MainBullet = nullptr;
  GameObject* DeathObject = nullptr;
  ObjectRef isDamage;
  RangeInt RangePointsExp;
  GameObject* SoundDamage = nullptr;
  GameObject* MultiAttack = nullptr;
  bool isOctopus = false;
  Ref<Slider> sliderHealth;
  bool isHaveMultiAnim = false;
  bool isHideCollider = false;
  bool invertRotate = false;
  Ref<Animator> anim;
  bool isDungeon = false;
  GameObject* HitDamageText = nullptr;
  int NumberMob = 0;
  GameObject* AttackSound = nullptr;
  BulletScript* tempBullet = nullptr;
  // The kind's index in the director's Mobs (or Bosses) list, for the event log; -1 unknown.
  int Kind = -1;

  void VisitRefs(RefVisitor& visit) override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnDestroy() override;

  void AttackToAttack();
  void BossAttack();

  // Read-outs for tests.
  float AttackTimer() const { return TimerAttack; }
  float BossAttackTimer() const { return TimerAttackBoss; }
  bool HasPlayer() const { return static_cast<bool>(Player); }

  static void RegisterOperations(OperationRegistry& registry);

 private:
  void Chase();
  void DieIfSlain();
  void Attack();
  void MeleeAttack(float dt);
  void ShooterAttack(float dt);
  void Touch(GameObject& other);
  void HitByProjectile(GameObject& projectile);
  void HitBySpecialAttack();
  void ShowHit(int damage, bool crit);
  bool PlayerInvulnerable() const;

  ObjectRef Player;
  Ref<MovePlayer> _pl;
  float distance = 0.0f;
  float TimerTakeDamage = 0.0f;
  bool isTakeDamage = false;
  float TimerAttack = 0.4f;
  float TimerAttackBoss = 0.0f;
  Ref<Collider2D> _collider;
  Vector3 PlayerPos;
  Ref<NavAgent> agent;
};

}  // namespace gelbound
