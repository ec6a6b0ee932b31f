#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "run/PlayerArms.h"

namespace gelbound {

class Animator;
class AudioSource;
class Collider2D;
class Collision2D;
class InterAd;
class Image;
class Joystick;
class RunEnding;
class Slider;
class Text;

// The player character of both runs: set-up from the lobby's choices,
// joystick movement and aim, firing, the per-frame upkeep (HUD, energy,
// regeneration, the invulnerable phase, the debuff, the hurt flash, the
// lasting special attacks), acid hits, potions, the special attack, death
// with its crystals, and continue, restart, leave. What differs between the
// runs is what it is armed with (PlayerArms, chosen by isDungeonPlayer) and
// how the run ends (the scene's RunEnding, which restart, leave and the
// death's own part go through).
//
// The scene sets (layout lists are indexed by ID_Platform, which is 1, so
// they need two entries; entry 0 may stay empty):
//   isDungeonPlayer, Defense, MaxEnergy, EnergyRegen, CountPotions (three),
//   bufID (left at a value other than -1, the lobby's buff is read);
//   MeCamera, AC, MoveJoystick and RotationJoystick (one per joystick kind,
//   each carrying a DynamicJoystick, FixedJoystick or VariableJoystick),
//   RotationObject, isDamage, RotationMagic, PointOfShot, Bullets (projectile
//   templates by element, or by class in the dungeon), allTexturs,
//   allTextursDamage, allBufsImg (picture ids), BufImg, DebufImg, expText,
//   HealthUI, Energy, MA_st (templates), MA_water and MA_lightning (hidden
//   children), HitRegenerationText and hitDamageText (templates with a child
//   "text"), swordAnim (dungeon), damage and step clips, audioSource;
//   ButtonsPotionsUI, textsCountPotions, audioSourceBottle, SoundBottlePickup,
//   SoundBottleDrink, DeahtPanel, StatisticText, interAd (the interstitial
//   advert).
// The object is tagged "Player", on PhysicsLayer::Player, with a dynamic
// Rigidbody2D; it meets acid ("Kislota") and potions ("potion").
class MovePlayer : public ComponentOf<MovePlayer> {
 public:
  static constexpr int kArenaStartHealth = PlayerArms::kArenaStartHealth;
  static constexpr float kInvulnerableSeconds = 3.0f;
  static constexpr float kDebuffSeconds = 5.0f;
  static constexpr float kHurtFlashSeconds = 0.2f;
  static constexpr float kRegenSeconds = 5.0f;
  static constexpr float kLastingAttackSeconds = 8.0f;
  static constexpr float kStepSeconds = 0.3f;
  // A full energy bar holds this much over MaxEnergy.
  static constexpr float kFullBarExtra = 0.5f;
  // The potions by id, and the share of MaxHealth a health potion gives back.
  static constexpr int kHealthPotion = 0;
  static constexpr int kEnergyPotion = 1;
  static constexpr int kExpPotion = 2;
  static constexpr int kHealthPotionShare = 4;

  // Stats and run counters.
  bool isDungeonPlayer = false;
  int MaxHealth = 100;
  int Health = 100;
  float SpeedMove = 1.0f;
  int SpeedRegen = 10;
  int MaxEnergy = 20;
  int EnergyRegen = 1;
  double Defense = 0.0;
  float SpeedFiring = 1.0f;
  // Three counts of experience: `Exp` is what the player holds to spend on
  // in-run upgrades (and the dungeon's exit pays from); `countExp` what has
  // been picked up since the last death, converted into crystals and posted
  // at the next one; the run's total over every life is runExp_ below.
  int Exp = 0;
  int countExp = 0;
  int countKillsMobs = 0;
  int countKillsBosses = 0;
  float TimerMultiAttack = 20.0f;  // current energy
  int element = -1;
  int bufID = -1;
  std::vector<int> CountPotions{0, 0, 0};
  std::uint8_t ID_Platform = 1;
  // Read by the enemies: no strikes while invulnerable; set by a melee hit.
  bool isGod = false;
  bool isTakeDamage = false;

  // Scene references.
  std::vector<ObjectRef> MeCamera;
  ObjectRef AC;
  std::vector<ObjectRef> MoveJoystick;
  std::vector<ObjectRef> RotationJoystick;
  ObjectRef RotationObject;
  ObjectRef isDamage;
  ObjectRef RotationMagic;
  ObjectRef PointOfShot;
  std::vector<GameObject*> Bullets;
  std::vector<ObjectRef> allTexturs;
  std::vector<ObjectRef> allTextursDamage;
  std::vector<std::string> allBufsImg;
  std::vector<Ref<Image>> BufImg;
  std::vector<ObjectRef> DebufImg;
  std::vector<Ref<Text>> expText;
  std::vector<Ref<Slider>> HealthUI;
  std::vector<Ref<Slider>> Energy;
  std::vector<GameObject*> MA_st;
  ObjectRef MA_water;
  ObjectRef MA_lightning;
  GameObject* HitRegenerationText = nullptr;
  GameObject* hitDamageText = nullptr;
  Ref<Animator> swordAnim;
  AudioClip damage;
  AudioClip step;
  Ref<AudioSource> audioSource;
  std::vector<ObjectRef> ButtonsPotionsUI;
  std::vector<Ref<Text>> textsCountPotions;
  Ref<AudioSource> audioSourceBottle;
  AudioClip SoundBottlePickup;
  AudioClip SoundBottleDrink;
  std::vector<ObjectRef> DeahtPanel;
  std::vector<Ref<Text>> StatisticText;
  Ref<InterAd> interAd;

  void VisitRefs(RefVisitor& visit) override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // Bound to buttons and reached by scripts and the console.
  void PauseGame(int value);
  void PotionUse(int id);
  void UltraAttack();
  void ContinuePlayOnAds();
  void Respawn();
  void Leave();
  void ShowTextDamage(int damage);
  void AddTotalExpToLeaderBoard();

  // A hit of `raw` damage through the player damage formula; `source` names
  // it in the event log ("melee", "acid").
  void TakeHit(int raw, const char* source);
  // An experience pickup: to the spendable and the total experience.
  void CollectExp(int amount);
  // An enemy of this run died.
  void CountKill(bool boss);
  // Turns countExp into crystals (300 experience each, times the difficulty
  // plus one) and returns how many it added.
  int AwardCrystals();
  // The crystals the experience since the last death would turn into now.
  int PendingCrystals() const;

  // Read-outs of the private state for the HUD and tests.
  bool IsDebuffed() const { return debuf; }
  std::uint8_t DebuffId() const { return debufId; }
  Vector2 AimVector() const { return MousePos; }
  bool AimsWithMoveStick() const { return isMove; }
  int SelectedClassIndex() const { return SelectedClass; }
  float FiringTimer() const { return TimerFiring; }
  int RunExp() const { return runExp_; }
  int RunCrystals() const { return runCrystals_; }

  static void RegisterOperations(OperationRegistry& registry);

 private:
  void SetUp();
  void ReadJoysticks();
  void Fire();
  void Regenerate();
  void HurtFlashEnds();
  void KeepLastingAttack(const ObjectRef& attack, float& timer);
  void Touch(GameObject& other);
  void HitByAcid(GameObject& acid);
  void PickUpPotion(GameObject& potion);
  void ShowPotionCount(int id);
  void Die();
  void DecideAdvert();
  void ShowInterstitial();
  void EarnExpAchievements();
  RunEnding* Ending();
  void ReportRun();
  bool ShotDue();

  int SelectedClass = 0;
  int correctCrystalsCount = 300;
  int countDeathForAds = 0;
  bool setDeath = false;

  int idJoysticks = 0;
  Vector2 MoveJoy;
  Vector2 MousePos;
  float flepperX = 0.0f;
  bool isMove = true;
  float timerStep = 0.0f;
  float TimerFiring = 0.0f;
  float TimerRegen = 0.0f;
  float TimerTakeDamage = 0.0f;
  float godTimer = 0.0f;
  bool debuf = false;
  std::uint8_t debufId = 0;
  float timerDebuf = 0.0f;
  float Timer_MA_water = 0.0f;
  float Timer_MA_lightning = 0.0f;

  PlayerArms arms_;
  Ref<RunEnding> ending_;  // found in the scene at the run's start
  // The run as the headless summary reports it: experience over every life, crystals earned.
  int runExp_ = 0;
  int runCrystals_ = 0;
};

}  // namespace gelbound
