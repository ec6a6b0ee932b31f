#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/ClassStats.h"

namespace gelbound {

class MovePlayer;
class SpriteRenderer;

// The dungeon player's class: at scene start it takes the selected class's
// stat values and worn equipment that the menu handed over (and deletes the
// keys), keeps the class's own Luck for the exit under "Luck"; at the first
// physics step after one second it adds the equipment bonuses and writes the
// result into the player, its bars and its projectile templates, and shows
// the worn weapon (its picture from the exit's UIitems).
// The scene sets: FireBalls (the player's projectile templates, by class;
// index 2 keeps its own flight speed), WeaponSelected, SpeedBullet.
// It sits next to MovePlayer (isDungeonPlayer set).
class DungeonPlayerStats : public ComponentOf<DungeonPlayerStats>, public ClassStats {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kWeaponSlot = 3;
  static constexpr float kApplyAfter = 1.0f;

  Ref<MovePlayer> mePlayer;
  float SpeedBullet = 20.0f;
  std::array<std::string, kSlots> equipments{"#w;", "#w;", "#w;", "#w;"};
  std::vector<GameObject*> FireBalls;
  Ref<SpriteRenderer> WeaponSelected;

  void VisitRefs(RefVisitor& visit) override;
  void Start() override;
  void FixedUpdate() override;

  void SetPlayerParams();
  void AddStatsEq();
  // A class whose health is not above 0, or whose walking or attack speed
  // is not above 0 or beyond any a class earns, would start the run dead or
  // stuck: such a stat takes the value the class starts a profile with.
  void KeepPlayable();

  bool HasParams() const { return isHasParams; }
  bool Applied() const { return delay >= 5.0f; }

 private:
  void ShowWeapon();

  float delay = 0.0f;
  bool isHasParams = true;
  int selectedClass = 0;
};

}  // namespace gelbound
