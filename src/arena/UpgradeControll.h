#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"

namespace gelbound {

class AudioSource;
class MovePlayer;
class Slider;
class Text;

// The six in-run upgrades of the arena, on the player beside MovePlayer:
// experience buys levels, every purchase raises all six prices, and the
// levels are written into the player and the projectile templates every
// frame. Number keys 1 to 6 buy health, regeneration, damage, fire rate,
// projectile speed and walking speed.
// The scene sets: FireBalls (the player's projectile templates, BulletScript
// on the root), the phone panel SlidersAndroid, TextsPricesAndroid,
// ButtonsUpperesAndroid (by upgrade id; buttons bound to
// "UpgradeControll.Upgrade(i)"), optionally the second layout's Sliders,
// TextsPrices, ButtonsUpperes, and upSound; an AudioSource on the object.
class UpgradeControll : public ComponentOf<UpgradeControll> {
 public:
  static constexpr int kUpgradeCount = 6;
  // Upgrade ids: 0 health, 1 damage, 2 fire rate, 3 projectile speed, 4 walking speed, 5 regeneration.
  static constexpr std::array<int, kUpgradeCount> kCaps{60, 60, 20, 15, 20, 50};

  int health = 1;
  int damage = 1;
  int speedFiring = 1;
  int speedFireballs = 1;
  int walkinSpeed = 1;
  int healthRegen = 1;
  std::vector<int> Prices;  // scene values hold in the first frame; the formulas fill the rest
  int kFactor = -2;
  std::vector<GameObject*> FireBalls;
  std::vector<Ref<Slider>> SlidersAndroid;
  std::vector<Ref<Text>> TextsPricesAndroid;
  std::vector<ObjectRef> ButtonsUpperesAndroid;
  std::vector<Ref<Slider>> Sliders;
  std::vector<Ref<Text>> TextsPrices;
  std::vector<ObjectRef> ButtonsUpperes;
  AudioClip upSound;
  std::uint8_t ID_Platform = 1;

  void VisitRefs(RefVisitor& visit) override;
  void Start() override;
  void Update() override;

  // Buy upgrade `idUpperes` (buttons); Upper does the same for the keys.
  void Upgrade(int idUpperes);
  void Upper(int idUpperes);
  // The damage of the first projectile template (0 without one).
  int GetDamage() const;

  // The level of upgrade `id`, 0 to 5.
  int Level(int id) const;

  static void RegisterOperations(OperationRegistry& registry);

 private:
  int& LevelRef(int id);
  void RefreshPanel(const std::vector<Ref<Slider>>& bars, const std::vector<Ref<Text>>& texts,
                    const std::vector<ObjectRef>& buttons, bool earnFlags);
  void ComputePrices();
  void WriteStats();

  Ref<MovePlayer> mePlayer;
  Ref<AudioSource> audioSource;
};

}  // namespace gelbound
