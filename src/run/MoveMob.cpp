/*
 * Runs one enemy's life from frame to frame. Each Update first measures the way to the player,
 * then settles a death, then advances the attack timers, so the later steps work with that frame's
 * distance. Damage comes in through physics contacts, which lower Health and leave the death
 * itself to Update. The enemy hurts the player by calling MovePlayer directly in melee, or attacks
 * through spawned templates.
 */
#include "run/MoveMob.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WorldWidget.h"
#include "profile/EarnAchievement.h"
#include "run/BulletScript.h"
#include "run/Kislota.h"
#include "run/MovePlayer.h"
#include "run/RunEnding.h"
#include "run/RunObjects.h"

namespace gelbound {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr int kFirstBloodAchievement = 1;

void Mirror(const ObjectRef& object, bool mirrored) {
  if (object) object->transform.SetLocalEulerAngles({0.0f, mirrored ? 180.0f : 0.0f, 0.0f});
}

// A hit's crit bonus: `percent` of `base`, truncated toward zero, when the roll comes up.
int CritBonus(const BulletScript& bullet, int base) {
  const float roll = Random::Range(0.0f, 100.0f);
  if (!(bullet.CritChance >= roll)) return 0;
  // A base of 15 with CritDamage 50 gives 7.5, so the bonus is 7.
  return static_cast<int>(std::trunc(bullet.CritDamage * base / 100.0));
}

}  // namespace

void MoveMob::VisitRefs(RefVisitor& visit) {
  visit(MainTexture, Rotation, isDamage, sliderHealth, anim, Player, _pl, _collider, agent);
}

void MoveMob::Start() {
  // Stats written before Start are scaled here, ahead of the acid's damage and the slider's
  // maximum that copy them: Health 10 with MultStats 3 makes a bar of 30.
  Health *= MultStats;
  Damage *= MultStats;
  isAttack = false;
  if (GameObject* player = GetScene().FindWithTag("Player")) {
    Player = player;
    _pl = player->GetComponent<MovePlayer>();
  }
  agent = GetComponent<NavAgent>();
  if (agent) {
    agent->updateRotation = false;
    agent->updateUpAxis = false;
    agent->speed = SpeedMove;
  }
  if (Kislota* acid = MainBullet ? MainBullet->GetComponent<Kislota>() : nullptr) acid->Damage = Damage;
  if (sliderHealth) sliderHealth->maxValue = static_cast<float>(Health);
  _collider = GetComponent<Collider2D>();
}

void MoveMob::Update() {
  // Made while the player was away (dead): it stays idle for good.
  if (!Player || !_pl) return;
  Chase();
  DieIfSlain();
  Attack();
}

void MoveMob::Chase() {
  const Vector3 playerAt = Player->transform.position();
  const Vector3 here = transform().position();
  if (agent) agent->SetDestination(playerAt);
  distance = Vector3::Distance(here, playerAt);
  const bool playerToTheRight = playerAt.x > here.x;
  // Without invertRotate the picture is mirrored when the player is to the left, with it when the
  // player is to the right; the hurt picture ignores that flag.
  Mirror(MainTexture, playerToTheRight == invertRotate);
  Mirror(isDamage, !playerToTheRight);
  isAttack = distance <= MinDistance;
  PlayerPos = playerAt - here;
  if (Rotation) Rotation->transform.SetEulerAngles({0.0f, 0.0f, std::atan2(PlayerPos.y, PlayerPos.x) * kRadToDeg});
  if (isTakeDamage) TimerTakeDamage += Time::deltaTime;
  if (TimerTakeDamage > kHurtFlashSeconds) {
    isTakeDamage = false;
    TimerTakeDamage = 0.0f;
    runkit::SetShown(MainTexture, true);
    runkit::SetShown(isDamage, false);
  }
  if (sliderHealth) sliderHealth->SetValueWithoutNotify(static_cast<float>(Health));
}

void MoveMob::DieIfSlain() {
  // The destroyed check keeps one death from being counted and paid out twice.
  if (Health > 0 || gameObject()->IsDestroyed()) return;
  if (isDungeon) {
    if (RunEnding* ending = GetScene().FindObjectOfType<RunEnding>(true)) ending->MarkDrop(NumberMob);
  }
  // The integer range leaves out its upper end, hence the + 1: limits of 1 and 3 give 1, 2 or 3
  // pickups.
  const int pickups = Random::Range(RangePointsExp.x, RangePointsExp.y + 1);
  const Vector3 here = transform().position();
  for (int i = 0; i < pickups; ++i) {
    const float x = Random::Range(here.x - 1.0f, here.x + 1.0f);
    const float y = Random::Range(here.y - 1.0f, here.y + 1.0f);
    runkit::Spawn(GetScene(), ExpObj, {x, y, 0.0f});
  }
  _pl->CountKill(Boss);
  GetEngine().Events().Emit("enemyDeath", {{"kind", Kind}, {"boss", Boss}, {"pickups", pickups}});
  GetScene().Destroy(gameObject());
}

// Needs _pl, which Update has checked before any attack code runs.
bool MoveMob::PlayerInvulnerable() const { return _pl->isGod; }

void MoveMob::Attack() {
  if (PlayerInvulnerable()) {
    // Charge does not build up while the player is invulnerable, so an enemy has to wait a full
    // SpeedShoot afterwards.
    TimerAttack = 0.0f;
    TimerAttackBoss = 0.0f;
  }
  const float dt = Time::deltaTime;
  if (isShooting)
    ShooterAttack(dt);
  else
    MeleeAttack(dt);
}

void MoveMob::MeleeAttack(float dt) {
  if (isHaveMultiAnim && anim) anim->SetInteger("State", isAttack ? 1 : 0);
  if (isHideCollider && _collider) _collider->isTrigger = !isAttack;
  // Leaving reach throws away the charge, so a strike needs an unbroken stay longer than
  // SpeedShoot.
  TimerAttack = isAttack ? TimerAttack + dt : 0.0f;
  if (TimerAttack > SpeedShoot && !isOctopus && !PlayerInvulnerable()) {
    TimerAttack = 0.0f;
    runkit::PlaySound(AttackSound);
    // The flag starts the hurt flash that MovePlayer times; the two SetShown calls below swap the
    // pictures for it.
    _pl->isTakeDamage = true;
    _pl->TakeHit(Damage, "melee");
    runkit::SetShown(_pl->RotationObject, false);
    runkit::SetShown(_pl->isDamage, true);
  }
  if (isOctopus) {
    // In reach this adds to the step above, two dt a frame, so a SpeedShoot of 1 is passed in
    // about half a second; out of reach the reset leaves a single dt.
    TimerAttack += dt;
    if (TimerAttack > SpeedShoot && !PlayerInvulnerable()) {
      TimerAttack = 0.0f;
      AttackToAttack();
    }
  }
}

void MoveMob::ShooterAttack(float dt) {
  // Unlike the melee charge, this one is kept when the player goes out of range.
  if (distance < TargetDistance) TimerAttack += dt;
  if (TimerAttack > SpeedShoot && !Boss && !PlayerInvulnerable()) {
    TimerAttack = 0.0f;
    if (Rotation) runkit::Spawn(GetScene(), Bullet, Rotation->transform.position(), Rotation->transform.rotation());
  }
  if (!Boss) return;
  TimerAttackBoss += dt;
  if (TimerAttackBoss > SpeedShoot && !PlayerInvulnerable() && !isBossMove) {
    TimerAttackBoss = 0.0f;
    // Rolls 0 to 4, so on average four turns in five bring the spread and one the shot.
    if (Random::Range(0, 5) != 0)
      AttackToAttack();
    else
      BossAttack();
  }
}

void MoveMob::AttackToAttack() {
  const gelbound::Rotation aim = Rotation ? Rotation->transform.rotation() : gelbound::Rotation::Identity();
  runkit::Spawn(GetScene(), MultiAttack, transform().position(), aim);
}

void MoveMob::BossAttack() {
  const gelbound::Rotation aim = Rotation ? Rotation->transform.rotation() : gelbound::Rotation::Identity();
  runkit::Spawn(GetScene(), Bullet, transform().position(), aim);
}

void MoveMob::OnCollisionEnter2D(const Collision2D& collision) { Touch(*collision.gameObject); }

void MoveMob::OnTriggerEnter2D(Collider2D& other) { Touch(*other.gameObject()); }

void MoveMob::Touch(GameObject& other) {
  if (other.CompareTag("Magic"))
    HitByProjectile(other);
  else if (other.CompareTag("MA_death"))
    HitBySpecialAttack();
}

void MoveMob::HitByProjectile(GameObject& projectile) {
  // A shot is spent on the first enemy it meets, even when two meet it in one step.
  if (projectile.IsDestroyed()) return;
  // Each projectile hit provokes a MultiAttack in return, whatever the attack timers say.
  AttackToAttack();
  EarnAchievement(Prefs(), kFirstBloodAchievement);
  runkit::PlaySound(SoundDamage);
  isTakeDamage = true;
  int d = 0;
  int bonus = 0;
  if (const BulletScript* bullet = projectile.GetComponent<BulletScript>()) {
    bonus = CritBonus(*bullet, bullet->Damage);
    d = bullet->Damage + bonus;
  }
  Health -= d;
  ShowHit(d, bonus > 0);
  runkit::SetShown(MainTexture, false);
  runkit::SetShown(isDamage, true);
  GetScene().Destroy(&projectile);
}

void MoveMob::HitBySpecialAttack() {
  // The damage is worked out from tempBullet, as the touching effect is not passed in. It is a
  // third in whole numbers plus the crit on the full value: 20 with CritDamage 50 gives 6 + 10 =
  // 16.
  if (!tempBullet) return;
  const int full = tempBullet->Damage;
  const int bonus = CritBonus(*tempBullet, full);
  const int d = full / 3 + bonus;
  Health -= d;
  ShowHit(d, bonus > 0);
  EarnAchievement(Prefs(), kFirstBloodAchievement);
}

void MoveMob::ShowHit(int damage, bool crit) {
  GameObject* popup =
      runkit::SpawnPopup(GetScene(), HitDamageText, transform().position(), "-" + std::to_string(damage));
  // A crit's number stands out by its size: a look of the drawing, no rule.
  if (Transform* text = crit && popup ? popup->transform.Find("text") : nullptr) {
    if (auto* widget = text->gameObject()->GetComponent<WorldWidget>()) widget->size = widget->size * kCritNumberScale;
  }
}

void MoveMob::OnDestroy() {
  // Nothing is spawned while the scene unloads, as the effect would land in a scene being torn
  // down.
  if (!GetScene().IsUnloading()) runkit::Spawn(GetScene(), DeathObject, transform().position());
}

void MoveMob::RegisterOperations(OperationRegistry& registry) {
  registry.Class<MoveMob>("MoveMob")
      .Op("AttackToAttack", &MoveMob::AttackToAttack)
      .Op("BossAttack", &MoveMob::BossAttack);
}

}  // namespace gelbound
