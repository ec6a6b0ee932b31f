/*
 * Turns the stats and equipment texts handed over through the preferences into the numbers the
 * dungeon player fights with. Start reads the keys and then deletes them; FixedUpdate waits out
 * kApplyAfter and calls SetPlayerParams, which also stops further calls. That method adds the
 * equipment, replaces unplayable values and copies the result into the MovePlayer, its sliders and
 * the BulletScript components of FireBalls. The delay field is both the clock and the mark that
 * the work is done.
 */
#include "dungeon/DungeonPlayerStats.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "dungeon/EndDungeonControll.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "profile/NumberText.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileProgress.h"
#include "profile/ProfileText.h"
#include "profile/StatTable.h"
#include "run/BulletScript.h"
#include "run/MovePlayer.h"
#include "run/RunObjects.h"

namespace gelbound {

namespace {

// An equipment text equal to this stands for an empty slot: it adds no stats and shows no weapon.
// It is also the value read when a slot's key is missing.
constexpr const char* kEmptySlot = "#w;";

// Past these a speed is no class's earning but a broken text: the physics
// moves a body at most 100 units a second, and one shot a physics step is
// 250 shots in the five seconds the dungeon's attack speed counts.
constexpr double kMostMovementSpeed = 1000.0;
constexpr double kMostAttackSpeed = 2500.0;

// The finiteness test turns away NaN and infinity. The limit itself passes: a movement speed of
// 1000 stays, while 1000.5 or 0 is replaced.
bool IsSaneSpeed(double speed, double most) { return std::isfinite(speed) && speed > 0.0 && speed <= most; }

}  // namespace

void DungeonPlayerStats::VisitRefs(RefVisitor& visit) { visit(mePlayer, WeaponSelected); }

void DungeonPlayerStats::Start() {
  PreferenceStore& prefs = Prefs();
  for (int i = 0; i < kStatCount; ++i) {
    if (!pref::st(i).Exists(prefs)) isHasParams = false;
  }
  for (int i = 0; i < kSlots; ++i) {
    if (!pref::eq(i).Exists(prefs)) isHasParams = false;
  }
  // Asking for the menu does not leave this method: the reads and deletions below still run when a
  // key is missing.
  if (!isHasParams) {
    SceneManager::LoadScene("menu");
    Debug::LogError("Не переданы статы игрока");
  }
  mePlayer = GetComponent<MovePlayer>();
  selectedClass = std::clamp(pref::SelectedClass.Get(prefs), 0, kClassCount - 1);
  for (int i = 0; i < kStatCount; ++i) SetStat(i, pref::st(i).Get(prefs));
  for (int i = 0; i < kSlots; ++i) equipments[static_cast<std::size_t>(i)] = pref::eq(i).Get(prefs, kEmptySlot);
  // This has to stay ahead of AddStatsEq, which runs about a second later: the exit reads this key
  // for its rewards, and Luck would by then include the equipment's bonus.
  pref::Luck.Set(prefs, NumberText::WriteFractional(Luck, GetEngine().GetDevice().DecimalSeparator()));
  // A hand-over serves one scene start. Starting the scene again without new keys takes the
  // missing-key path above.
  for (int i = 0; i < kStatCount; ++i) pref::st(i).Delete(prefs);
  for (int i = 0; i < kSlots; ++i) pref::eq(i).Delete(prefs);
}

void DungeonPlayerStats::FixedUpdate() {
  // With steps of 0.02 seconds, delay grows until it passes 1, and the step after that applies the
  // stats. SetPlayerParams then sets delay to 10, which fails both tests.
  if (delay <= kApplyAfter) {
    delay += Time::deltaTime;
  } else if (delay < 5.0f) {
    SetPlayerParams();
  }
}

void DungeonPlayerStats::AddStatsEq() {
  for (const std::string& piece : equipments) {
    if (piece != kEmptySlot) AddStatsText(piece);
  }
}

void DungeonPlayerStats::ShowWeapon() {
  const std::string& weapon = equipments[kWeaponSlot];
  if (weapon == kEmptySlot) return;
  // A text too short to hold an id, or one whose id cannot be read, falls back to id 0 and so to
  // the first picture.
  const int id = weapon.size() >= 5 ? NumberText::ReadInt(std::string_view(weapon).substr(1, 4)).value_or(0) : 0;
  GameObject* exit = GetScene().FindWithTag("end");
  const EndDungeonControll* rewards = exit ? exit->GetComponent<EndDungeonControll>() : nullptr;
  if (WeaponSelected && rewards && id >= 0 && static_cast<std::size_t>(id) < rewards->UIitems.size()) {
    WeaponSelected->sprite = rewards->UIitems[static_cast<std::size_t>(id)];
  }
}

void DungeonPlayerStats::KeepPlayable() {
  const auto starting = [this](int statId, const char* what, double was) {
    const double value = ProfileText::StartingStatValue(selectedClass, statId);
    Debug::LogWarning("DungeonPlayerStats: the class's " + std::string(what) + " " +
                      NumberText::WriteFractional(was, '.') + " cannot be played; the run takes the class's starting " +
                      NumberText::WriteFractional(value, '.'));
    return value;
  };
  if (MaxHealth <= 0) MaxHealth = static_cast<int>(starting(kHealthStat, "health", MaxHealth));
  if (!IsSaneSpeed(MovementSpeed, kMostMovementSpeed)) {
    MovementSpeed = starting(kMovementSpeedStat, "movement speed", MovementSpeed);
  }
  if (!IsSaneSpeed(SpeedFiring, kMostAttackSpeed))
    SpeedFiring = starting(kAttackSpeedStat, "attack speed", SpeedFiring);
}

void DungeonPlayerStats::SetPlayerParams() {
  AddStatsEq();
  // Comes after the equipment is added, so the check judges the totals the run will use and not
  // the class's bare values.
  KeepPlayable();
  // Set before the early return below; otherwise a missing MovePlayer would make each later
  // physics step add the equipment again.
  delay = 10.0f;
  ShowWeapon();
  if (!mePlayer) return;
  MovePlayer& player = *mePlayer;
  if (Text* exp = runkit::Entry(player.expText, player.ID_Platform)) exp->gameObject()->SetActive(false);
  player.Health = MaxHealth;
  player.MaxHealth = MaxHealth;
  player.SpeedRegen = HealthRegen;
  player.TimerMultiAttack = static_cast<float>(MaxEnergy);
  player.SpeedFiring = static_cast<float>(SpeedFiring);
  player.SpeedMove = static_cast<float>(MovementSpeed);
  player.Defense = Defense;
  if (Slider* energy = runkit::Entry(player.Energy, player.ID_Platform)) {
    energy->maxValue = static_cast<float>(MaxEnergy);
    energy->SetValue(static_cast<float>(MaxEnergy));
  }
  if (Slider* health = runkit::Entry(player.HealthUI, player.ID_Platform)) {
    health->maxValue = static_cast<float>(MaxHealth);
    health->SetValue(static_cast<float>(MaxHealth));
  }
  for (std::size_t k = 0; k < FireBalls.size(); ++k) {
    // Empty entries and templates without a BulletScript are skipped, but k still counts them, so
    // the test for index 2 below depends on the scene's order.
    BulletScript* bullet = FireBalls[k] ? FireBalls[k]->GetComponent<BulletScript>() : nullptr;
    if (!bullet) continue;
    bullet->Damage = Damage;
    bullet->CritChance = CritChance;
    bullet->CritDamage = CritDamage;
    bullet->Luck = Luck;
    if (k != 2) bullet->SpeedMove = SpeedBullet;
  }
  GetEngine().Events().Emit("dungeonStats", {{"health", MaxHealth},
                                             {"energy", MaxEnergy},
                                             {"damage", Damage},
                                             {"speedFiring", SpeedFiring},
                                             {"speedMove", MovementSpeed},
                                             {"defense", Defense},
                                             {"luck", Luck}});
}

}  // namespace gelbound
