/*
 * Drives the player through a run: input, movement, firing, timed states, potions, special
 * attacks, death and return. FixedUpdate reads the sticks and sets the velocity, and Update uses
 * the direction it stored to aim and fire, ages the timers and finally checks for death. Hits,
 * pickups and kills arrive from physics contacts and from other objects' calls, changing counters
 * that ReportRun passes on to RunEnding. SetUp has to run first, since it picks the weapon and
 * stick indices the rest looks up. Death freezes time and deactivates the object until
 * ContinuePlayOnAds brings it back.
 */
#include "run/MovePlayer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/EarnAchievement.h"
#include "profile/PrefKeys.h"
#include "profile/SaturatingInt.h"
#include "profile/StoredDifficulty.h"
#include "profile/StoredHead.h"
#include "run/Kislota.h"
#include "run/PlayerDamage.h"
#include "run/PotionScript.h"
#include "run/RunEnding.h"
#include "run/RunObjects.h"
#include "services/adverts/InterAd.h"
#include "services/gameservices/GPGSIds.h"

namespace gelbound {

namespace {

constexpr float kRadToDeg = 57.29578f;
// The potion works below this charge, in the same units as TimerMultiAttack: 19 becomes 23, while
// 20 is refused.
constexpr float kEnergyPotionLimit = 20.0f;
constexpr float kEnergyPotionGain = 4.0f;
constexpr float kContinueEnergy = 21.0f;
constexpr float kUltraCost = 15.0f;
// The dungeon's SpeedFiring is shots per this many seconds.
constexpr float kDungeonFiringSeconds = 5.0f;
// An experience potion gives a whole number from the first to below the second.
constexpr int kExpPotionLeast = 15;
constexpr int kExpPotionBeyond = 31;
// The volumes the player's sounds play at.
constexpr float kStepVolume = 0.5f;
constexpr float kHurtVolume = 1.0f;
constexpr float kPickupVolume = 1.0f;
constexpr float kDrinkVolume = 2.0f;

// The joystick on `stick`, tried as the three kinds in the order dynamic,
// fixed, variable; the aim stick is read as the kind the move stick is.
template <class Kind>
bool ReadAs(GameObject& moveStick, GameObject* aimStick, Vector2& move, Vector2& aim) {
  const auto* moveJoystick = moveStick.GetComponent<Kind>();
  if (!moveJoystick) return false;
  move = moveJoystick->Direction();
  // A missing aim stick, or one of another kind, reads as zero, which ReadJoysticks takes as not
  // aiming.
  const auto* aimJoystick = aimStick ? aimStick->GetComponent<Kind>() : nullptr;
  aim = aimJoystick ? aimJoystick->Direction() : Vector2{};
  return true;
}

void SetBar(Slider* bar, float value, float maximum) {
  if (!bar) return;
  bar->maxValue = maximum;
  bar->SetValueWithoutNotify(value);
}

void Face(const ObjectRef& object, bool mirrored) {
  if (object) object->transform.SetLocalEulerAngles({0.0f, mirrored ? 180.0f : 0.0f, 0.0f});
}

// Whether `weapon` is the one the run gives that special attack to.
bool Gives(int attackWeapon, int weapon) { return attackWeapon != PlayerArms::kNone && attackWeapon == weapon; }

}  // namespace

void MovePlayer::VisitRefs(RefVisitor& visit) {
  visit(MeCamera, AC, MoveJoystick, RotationJoystick, RotationObject, isDamage, RotationMagic, PointOfShot);
  visit(allTexturs, allTextursDamage, BufImg, DebufImg, expText, HealthUI, Energy, MA_water, MA_lightning);
  visit(swordAnim, audioSource, ButtonsPotionsUI, textsCountPotions, audioSourceBottle, DeahtPanel, StatisticText);
  visit(interAd, ending_);
}

void MovePlayer::Start() { SetUp(); }

void MovePlayer::SetUp() {
  PreferenceStore& prefs = Prefs();
  setDeath = false;
  ID_Platform = 1;
  countDeathForAds = pref::CountDeathForAds.Exists(prefs) ? pref::CountDeathForAds.Get(prefs) : 0;

  if (GameObject* camera = runkit::Entry(MeCamera, ID_Platform)) camera->SetActive(true);
  runkit::SetShown(AC, true);

  idJoysticks = pref::joystick.Get(prefs);
  if (GameObject* stick = runkit::Entry(MoveJoystick, idJoysticks)) stick->SetActive(true);
  if (GameObject* stick = runkit::Entry(RotationJoystick, idJoysticks)) stick->SetActive(true);

  // The arms come before the looks and the buff icon, which are chosen by arms_.weapon and the
  // buff it hands back.
  arms_ = PlayerArms::ForRun(isDungeonPlayer, bufID, prefs);
  element = arms_.element;
  SelectedClass = arms_.selectedClass;
  bufID = arms_.buff;
  // A start health of zero or less leaves the value Health already had.
  if (arms_.startHealth > 0) Health = arms_.startHealth;

  if (Slider* bar = runkit::Entry(Energy, ID_Platform)) bar->maxValue = static_cast<float>(MaxEnergy);
  TimerMultiAttack = static_cast<float>(MaxEnergy);

  if (GameObject* look = runkit::Entry(allTexturs, arms_.weapon)) look->SetActive(true);
  if (GameObject* look = runkit::Entry(allTextursDamage, arms_.weapon)) look->SetActive(true);

  if (bufID != -1) {
    Image* icon = runkit::Entry(BufImg, ID_Platform);
    if (icon && bufID >= 0 && static_cast<std::size_t>(bufID) < allBufsImg.size()) {
      icon->sprite = allBufsImg[static_cast<std::size_t>(bufID)];
      icon->gameObject()->SetActive(true);
    }
  }
  Exp = 0;
  ReportRun();
}

void MovePlayer::FixedUpdate() {
  const float h = Time::deltaTime;
  // The timer also runs while standing, so after a pause the first movement can sound at once.
  timerStep += h;
  if (timerStep > kStepSeconds && (Input::GetAxis("Horizontal") != 0.0f || Input::GetAxis("Vertical") != 0.0f)) {
    timerStep = 0.0f;
    if (audioSource) audioSource->PlayOneShot(step, kStepVolume);
  }
  ReadJoysticks();
  // Debuff 1 halves the speed while it lasts: SpeedMove 5 moves the body at 2.5.
  const float slow = debuf && debufId == 1 ? 2.0f : 1.0f;
  const float s = SpeedMove / slow;
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->velocity = transform().right() * (s * MoveJoy.x) + transform().up() * (s * MoveJoy.y);
  }
}

void MovePlayer::ReadJoysticks() {
  GameObject* moveStick = runkit::Entry(MoveJoystick, idJoysticks);
  if (!moveStick) return;
  GameObject* aimStick = runkit::Entry(RotationJoystick, idJoysticks);
  Vector2 move;
  Vector2 aim;
  if (!ReadAs<DynamicJoystick>(*moveStick, aimStick, move, aim) &&
      !ReadAs<FixedJoystick>(*moveStick, aimStick, move, aim) &&
      !ReadAs<VariableJoystick>(*moveStick, aimStick, move, aim)) {
    return;  // no stick of any kind: the last values stay
  }
  // Aiming counts when both axes are off zero. Otherwise the look follows the movement, and isMove
  // keeps Fire from shooting.
  if (aim.x != 0.0f && aim.y != 0.0f) {
    MousePos = aim;
    isMove = false;
    flepperX = aim.x;
  } else {
    MousePos = move;
    isMove = true;
    flepperX = move.x;
  }
  MoveJoy = move;
}

void MovePlayer::Update() {
  const float dt = Time::deltaTime;
  EarnExpAchievements();

  // ContinuePlayOnAds starts this state; when the time is up, the layer and the flag are put back
  // together.
  if (isGod) godTimer += dt;
  if (godTimer > kInvulnerableSeconds) {
    gameObject()->layer = PhysicsLayer::Player;
    isGod = false;
    godTimer = 0.0f;
  }
  if (debuf) timerDebuf += dt;
  if (timerDebuf > kDebuffSeconds) {
    debuf = false;
    timerDebuf = 0.0f;
    // Debuff ids start at 1 and icons at 0, so id 1 uses entry 0.
    if (GameObject* icon = runkit::Entry(DebufImg, debufId - 1)) icon->SetActive(false);
  }

  if (Text* text = runkit::Entry(expText, ID_Platform)) text->text = Placed(Tr("EXP: %1"), {std::to_string(Exp)});
  SetBar(runkit::Entry(HealthUI, ID_Platform), static_cast<float>(Health), static_cast<float>(MaxHealth));
  SetBar(runkit::Entry(Energy, ID_Platform), TimerMultiAttack, static_cast<float>(MaxEnergy));

  if (RotationMagic) {
    // Turns the stored direction into degrees from the x axis: (1, 1) gives 45, (0, -1) gives -90.
    RotationMagic->transform.SetEulerAngles({0.0f, 0.0f, std::atan2(MousePos.y, MousePos.x) * kRadToDeg});
  }
  Face(RotationObject, flepperX < 0.0f);
  Face(isDamage, flepperX < 0.0f);

  if (TimerMultiAttack < static_cast<float>(MaxEnergy)) {
    TimerMultiAttack += dt * static_cast<float>(EnergyRegen);
  } else {
    // A full charge is held at one fixed value, so regeneration and potions cannot pile up beyond
    // it.
    TimerMultiAttack = static_cast<float>(MaxEnergy) + kFullBarExtra;
  }

  Fire();
  KeepLastingAttack(MA_water, Timer_MA_water);
  KeepLastingAttack(MA_lightning, Timer_MA_lightning);
  HurtFlashEnds();
  Regenerate();
  // Checked after Regenerate, so health regained in this frame can still prevent the death.
  if (Health <= 0) Die();
}

bool MovePlayer::ShotDue() {
  const float dt = Time::deltaTime;
  if (arms_.firing == FiringRule::ShotsPerFiveSeconds) {
    // SpeedFiring counts shots here, so more is faster: 10 gives a period of 0.5 s. Under the
    // other rule it is the period itself.
    const float period = kDungeonFiringSeconds / SpeedFiring;
    if (TimerFiring < period) {
      TimerFiring += dt;
      // Ends the swing that Fire started; the flag goes down on the first frame of waiting.
      if (swordAnim) swordAnim->SetBool("Attack", false);
    }
    return TimerFiring >= period;
  }
  // Counting on up to the period itself (not only below it) lets the timer
  // pass a period it lands on exactly, so the gun cannot stall.
  if (TimerFiring <= SpeedFiring) TimerFiring += dt;
  return TimerFiring > SpeedFiring;
}

void MovePlayer::Fire() {
  // ShotDue stands first because it also advances the timer, which must go on while the button is
  // up.
  if (!ShotDue() || !Input::GetButton("Fire1")) return;
  // Holding fire without aiming fires nothing, and the rest of the frame
  // (regeneration, the lasting attacks, the hurt flash, the death check) runs on.
  if ((MousePos.x == 0.0f && MousePos.y == 0.0f) || isMove) return;
  // Reset once a shot goes off, so a ready shot waits without loss until the player aims and
  // fires.
  TimerFiring = 0.0f;
  GameObject* bullet = runkit::Entry(Bullets, arms_.weapon);
  const Vector3 muzzle = PointOfShot ? PointOfShot->transform.position() : transform().position();
  const Rotation aim = RotationMagic ? RotationMagic->transform.rotation() : Rotation::Identity();
  runkit::Spawn(GetScene(), bullet, muzzle, aim);
  if (swordAnim && Gives(arms_.swingingWeapon, arms_.weapon)) swordAnim->SetBool("Attack", true);
}

void MovePlayer::KeepLastingAttack(const ObjectRef& attack, float& timer) {
  if (!runkit::IsShown(attack)) return;
  // Each attack passes its own timer by reference, which counts only while that attack is shown
  // and is zeroed for the next use.
  timer += Time::deltaTime;
  if (timer > kLastingAttackSeconds) {
    attack->SetActive(false);
    timer = 0.0f;
  }
}

void MovePlayer::HurtFlashEnds() {
  // A second hit during the flash does not restart it, as the timer runs on.
  if (isTakeDamage) TimerTakeDamage += Time::deltaTime;
  if (TimerTakeDamage > kHurtFlashSeconds) {
    isTakeDamage = false;
    TimerTakeDamage = 0.0f;
    if (audioSource) audioSource->PlayOneShot(damage, kHurtVolume);
    runkit::SetShown(RotationObject, true);
    runkit::SetShown(isDamage, false);
  }
}

void MovePlayer::Regenerate() {
  // At full health the timer stops but keeps its progress, so the next wound may heal a little
  // sooner.
  if (Health < MaxHealth) TimerRegen += Time::deltaTime;
  if (TimerRegen > kRegenSeconds) {
    TimerRegen = 0.0f;
    Health += SpeedRegen;
    runkit::SpawnPopup(GetScene(), HitRegenerationText, transform().position(), "+" + std::to_string(SpeedRegen));
  }
}

void MovePlayer::EarnExpAchievements() {
  static constexpr struct {
    int exp;
    int achievement;
  } kMilestones[] = {{100, 9}, {1000, 10}, {10000, 11}, {100000, 12}, {696969, 13}, {1000000, 14}};
  for (const auto& m : kMilestones) {
    // Each reached milestone is asked for again every frame, so a jump past several misses none:
    // 1200 earns 9 and 10.
    if (countExp >= m.exp) EarnAchievement(Prefs(), m.achievement);
  }
}

void MovePlayer::PauseGame(int value) { Time::timeScale = static_cast<float>(value); }

void MovePlayer::OnCollisionEnter2D(const Collision2D& collision) { Touch(*collision.gameObject); }

void MovePlayer::OnTriggerEnter2D(Collider2D& other) { Touch(*other.gameObject()); }

void MovePlayer::Touch(GameObject& other) {
  // Two of the player's colliders may meet the same object in one step: it counts once.
  if (other.IsDestroyed()) return;
  if (other.CompareTag("Kislota"))
    HitByAcid(other);
  else if (other.CompareTag("potion"))
    PickUpPotion(other);
}

void MovePlayer::TakeHit(int raw, const char* source) {
  const int taken = PlayerDamage(raw, bufID, Defense);
  // Health may fall below zero here; the death itself is left to Update, and Die sets Health to 0.
  Health -= taken;
  ShowTextDamage(taken);
  GetEngine().Events().Emit("playerHit", {{"source", source}, {"raw", raw}, {"taken", taken}, {"health", Health}});
}

void MovePlayer::HitByAcid(GameObject& acid) {
  const Kislota* kislota = acid.GetComponent<Kislota>();
  // An object with the tag but no Kislota still goes through as a hit of raw damage 0.
  TakeHit(kislota ? kislota->Damage : 0, "acid");
  if (kislota && kislota->Debuf != 0) {
    debuf = true;
    debufId = kislota->Debuf;
    if (GameObject* icon = runkit::Entry(DebufImg, debufId - 1)) icon->SetActive(true);
  }
  GetScene().Destroy(&acid);
}

void MovePlayer::PickUpPotion(GameObject& potion) {
  if (audioSourceBottle) audioSourceBottle->PlayOneShot(SoundBottlePickup, kPickupVolume);
  const PotionScript* script = potion.GetComponent<PotionScript>();
  const int id = script ? script->ID : -1;
  if (id >= 0 && static_cast<std::size_t>(id) < CountPotions.size()) {
    CountPotions[static_cast<std::size_t>(id)] += 1;
    if (GameObject* button = runkit::Entry(ButtonsPotionsUI, id)) button->SetActive(true);
    ShowPotionCount(id);
    GetEngine().Events().Emit("pickup", {{"potion", id}});
  }
  GetScene().Destroy(&potion);
}

// The id must already be within CountPotions, which both callers check.
void MovePlayer::ShowPotionCount(int id) {
  if (Text* text = runkit::Entry(textsCountPotions, id)) {
    text->text = "x" + std::to_string(CountPotions[static_cast<std::size_t>(id)]);
  }
}

void MovePlayer::PotionUse(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= CountPotions.size()) return;
  int& count = CountPotions[static_cast<std::size_t>(id)];
  if (count <= 0) return;
  bool used = false;
  switch (id) {
    case kHealthPotion:
      if (Health < MaxHealth) {
        Health += MaxHealth / kHealthPotionShare;
        used = true;
      }
      break;
    case kEnergyPotion:
      if (TimerMultiAttack < kEnergyPotionLimit) {
        TimerMultiAttack += kEnergyPotionGain;
        used = true;
      }
      break;
    case kExpPotion:
      // Adds to Exp alone; countExp, which pays crystals and the leaderboard score, stays as it
      // is.
      Exp += Random::Range(kExpPotionLeast, kExpPotionBeyond);
      used = true;
      break;
    default: break;
  }
  GetEngine().Events().Emit("potionUse", {{"id", id}, {"used", used}});
  // A potion that would do nothing, such as health at MaxHealth, is kept; the event above is still
  // sent with used false.
  if (!used) return;
  count -= 1;
  if (count > 0) {
    ShowPotionCount(id);
  } else if (GameObject* button = runkit::Entry(ButtonsPotionsUI, id)) {
    button->SetActive(false);
  }
  if (audioSourceBottle) audioSourceBottle->PlayOneShot(SoundBottleDrink, kDrinkVolume);
  ReportRun();  // an experience potion adds to what the dungeon reports
}

void MovePlayer::UltraAttack() {
  if (TimerMultiAttack < static_cast<float>(MaxEnergy)) return;
  const int pick = arms_.weapon;
  if (Gives(arms_.waterAttack, pick)) {
    runkit::SetShown(MA_water, true);
  } else if (Gives(arms_.lightningAttack, pick)) {
    runkit::SetShown(MA_lightning, true);
  } else {
    // Any weapon without a lasting attack spawns its own entry of MA_st where the player stands.
    runkit::Spawn(GetScene(), runkit::Entry(MA_st, pick), transform().position());
  }
  // The cost is a fixed part, not the whole charge: with MaxEnergy 20, firing at 20 leaves 5 to
  // build on.
  TimerMultiAttack -= kUltraCost;
  GetEngine().Events().Emit("ultra", {{arms_.weaponKey, pick}, {"energy", TimerMultiAttack}});
}

void MovePlayer::ShowTextDamage(int damage) {
  runkit::SpawnPopup(GetScene(), hitDamageText, transform().position(), "-" + std::to_string(damage));
}

RunEnding* MovePlayer::Ending() {
  // Looked up on first need and kept; it can still be null, so callers test the result.
  if (!ending_) ending_ = GetScene().FindObjectOfType<RunEnding>(true);
  return ending_.get();
}

int MovePlayer::PendingCrystals() const {
  // With 1000 experience, 100 for correctCrystalsCount and a stored difficulty of 2, this is 10 *
  // 3 = 30. The product is formed as a double so that RewardInRange sees it before it becomes an
  // int.
  return RewardInRange(static_cast<double>(countExp / correctCrystalsCount) *
                       (StoredDifficulty::Read(Prefs(), pref::ComplexityInRun) + 1));
}

int MovePlayer::AwardCrystals() {
  PreferenceStore& prefs = Prefs();
  const int earned = PendingCrystals();
  // The sum saturates, so a very large balance stays at the limit instead of wrapping round.
  pref::Crystals.Set(prefs, SaturatingAdd(pref::Crystals.Get(prefs), earned));
  // The menu's start loads the stored profile's head over "Crystals": the
  // run's crystals must be in that head too, or the menu would undo them.
  RefreshStoredHead(prefs);
  runCrystals_ += earned;
  return earned;
}

void MovePlayer::AddTotalExpToLeaderBoard() {
  GameServices* services = GetEngine().FindService<GameServices>();
  if (!services) return;
  // Sends countExp, so Die has to call this before clearing the counter.
  services->ReportScore(countExp, GPGSIds::FromSettings(GetEngine().GetSettings()).leaderboard_the_best_players, {});
}

void MovePlayer::Die() {
  RunEnding* ending = Ending();
  // The run has ended another way this frame or before: this is no death.
  if (ending && ending->Ended()) return;
  Health = 0;
  // Read before Fell is told of the death, so the event reports the waves as they stood.
  const int wavesPassed = ending ? ending->WavesPassed() : 0;
  if (ending) ending->Fell(*this);
  if (GameObject* panel = runkit::Entry(DeahtPanel, ID_Platform)) panel->SetActive(true);
  const int convertedExp = countExp;
  const int crystals = AwardCrystals();
  AddTotalExpToLeaderBoard();
  const bool posted = GetEngine().FindService<GameServices>() != nullptr;
  // Cleared once paid out, so a continued run cannot be paid twice: after 700 at one death and 70
  // more, the next death converts 70.
  countExp = 0;
  if (!setDeath) {
    setDeath = true;
    DecideAdvert();
  }
  Time::timeScale = 0.0f;
  GetEngine().Events().Emit(
      "death",
      {{"wavesPassed", wavesPassed}, {"countExp", convertedExp}, {"crystals", crystals}, {"leaderboard", posted}});
  ReportRun();
  gameObject()->SetActive(false);
}

void MovePlayer::DecideAdvert() {
  const RunEnding* ending = Ending();
  if (pref::NoAds.Get(Prefs()) != 0) {
    // Stored as -1, it makes the first death after NoAds is lifted count to 0 and show no advert
    // in a run that counts deaths; from 0, a death counts to 1 and shows one.
    countDeathForAds = -1;
  } else {
    // The arena counts deaths towards its next interstitial; a run that
    // shows one at every death counts each as the one.
    countDeathForAds = ending && ending->AdvertAtEveryDeath() ? 1 : countDeathForAds + 1;
    if (countDeathForAds >= 1) {
      Time::timeScale = 0.0f;
      ShowInterstitial();
      countDeathForAds = 0;
    }
  }
  pref::CountDeathForAds.Set(Prefs(), countDeathForAds);
}

void MovePlayer::ShowInterstitial() {
  // None loaded, none shown: the death goes on as it would.
  if (interAd) interAd->ShowAd();
}

void MovePlayer::ContinuePlayOnAds() {
  // The layer, the flag and the timer in Update belong together: enemies hold their attacks while
  // isGod is set, and Update ends both after kInvulnerableSeconds.
  gameObject()->layer = PhysicsLayer::InvulnerablePlayer;
  isGod = true;
  Health = MaxHealth;
  TimerMultiAttack = kContinueEnergy;
  if (GameObject* panel = runkit::Entry(DeahtPanel, ID_Platform)) panel->SetActive(false);
  Time::timeScale = 1.0f;
  gameObject()->SetActive(true);
  // Lets the next death decide on an advert again, and lets Respawn and Leave tell a living player
  // from a dead one.
  setDeath = false;
  GetEngine().Events().Emit("continue", {{"health", Health}});
}

void MovePlayer::Respawn() {
  // setDeath stays true on the death panel, which tells a restart after dying from one made in
  // mid-run.
  GetEngine().Summary().Set("end", setDeath ? "died" : "restarted");
  if (RunEnding* ending = Ending()) ending->Restart(*this);
}

void MovePlayer::Leave() {
  GetEngine().Summary().Set("end", setDeath ? "died" : "left");
  if (RunEnding* ending = Ending()) ending->Leave(*this);
}

void MovePlayer::CollectExp(int amount) {
  // Three tallies with different lives: Exp is for spending, countExp is cleared at each death,
  // and runExp_ is not cleared by Die.
  Exp += amount;
  countExp += amount;
  runExp_ += amount;
  ReportRun();
}

void MovePlayer::CountKill(bool boss) {
  (boss ? countKillsBosses : countKillsMobs) += 1;
  ReportRun();
}

void MovePlayer::ReportRun() {
  // Without a RunEnding in the scene the report is dropped.
  if (RunEnding* ending = Ending()) ending->Report(*this);
}

void MovePlayer::RegisterOperations(OperationRegistry& registry) {
  registry.Class<MovePlayer>("MovePlayer")
      .Op("PauseGame", &MovePlayer::PauseGame)
      .Op("PotionUse", &MovePlayer::PotionUse)
      .Op("UltraAttack", &MovePlayer::UltraAttack)
      .Op("ContinuePlayOnAds", &MovePlayer::ContinuePlayOnAds)
      .Op("Respawn", &MovePlayer::Respawn)
      .Op("Leave", &MovePlayer::Leave)
      .Op("ShowTextDamage", &MovePlayer::ShowTextDamage)
      .Op("AddTotalExpToLeaderBoard", &MovePlayer::AddTotalExpToLeaderBoard);
}

}  // namespace gelbound
