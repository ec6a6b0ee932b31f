/*
 * Sells upgrades for the player's Exp and turns the levels into stats. Keys and buttons both end
 * in Upper, which changes only Exp, the level and kFactor; Update then refreshes the panels,
 * recomputes Prices and writes the stats out. The level fields are the source of truth: prices,
 * sliders and stats are derived from them every frame, so a value written elsewhere into those
 * stats is overwritten.
 */
#include "arena/UpgradeControll.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/EarnAchievement.h"
#include "profile/PrefKeys.h"
#include "run/BulletScript.h"
#include "run/MovePlayer.h"
#include "run/RunObjects.h"

namespace gelbound {

namespace {

// The achievement each upgrade's cap earns, by upgrade id; all six at their caps earn kAllCapped.
constexpr std::array<int, UpgradeControll::kUpgradeCount> kCapAchievements{2, 4, 5, 6, 7, 3};
constexpr int kAllCappedAchievement = 8;
// Number keys 1 to 6, in that order, and the upgrade each buys.
constexpr std::array<std::pair<KeyCode, int>, UpgradeControll::kUpgradeCount> kKeys{{
    {KeyCode::Alpha1, 0},
    {KeyCode::Alpha2, 5},
    {KeyCode::Alpha3, 1},
    {KeyCode::Alpha4, 2},
    {KeyCode::Alpha5, 3},
    {KeyCode::Alpha6, 4},
}};
constexpr int kSwiftBuffWalkingLevel = 10;
constexpr float kUpgradeVolume = 1.0f;

}  // namespace

void UpgradeControll::VisitRefs(RefVisitor& visit) {
  visit(SlidersAndroid, TextsPricesAndroid, ButtonsUpperesAndroid, Sliders, TextsPrices, ButtonsUpperes);
  visit(mePlayer, audioSource);
}

void UpgradeControll::Start() {
  ID_Platform = 1;
  for (int id = 0; id < kUpgradeCount; ++id) {
    if (Slider* bar = runkit::Entry(SlidersAndroid, id)) bar->maxValue = static_cast<float>(kCaps[id]);
  }
  kFactor = -2;
  mePlayer = GetComponent<MovePlayer>();
  audioSource = GetComponent<AudioSource>();
  if (mePlayer) mePlayer->Exp = 0;
  health = healthRegen = damage = speedFiring = speedFireballs = 1;
  // A Buf preference of 0 starts walking at level 10, a speed of 7.25 instead of 5, and makes the
  // next walking level dearer too.
  walkinSpeed = pref::Buf.Get(Prefs()) == 0 ? kSwiftBuffWalkingLevel : 1;
  // The scene's prices hold for the first frame; any it leaves out come from the formulas.
  const std::vector<int> scenePrices = Prices;
  ComputePrices();
  // Copies at most six prices, so a longer scene list cannot write past the end.
  std::copy_n(scenePrices.begin(), std::min(scenePrices.size(), Prices.size()), Prices.begin());
}

// The level fields by upgrade id.
constexpr std::array<int UpgradeControll::*, UpgradeControll::kUpgradeCount> kLevels{
    &UpgradeControll::health,         &UpgradeControll::damage,      &UpgradeControll::speedFiring,
    &UpgradeControll::speedFireballs, &UpgradeControll::walkinSpeed, &UpgradeControll::healthRegen};

int UpgradeControll::Level(int id) const { return this->*kLevels[static_cast<std::size_t>(id)]; }

// Does not check the id, so callers must pass 0 to 5; Upper tests the range before it gets here.
int& UpgradeControll::LevelRef(int id) { return this->*kLevels[static_cast<std::size_t>(id)]; }

// Prices are recomputed after the keys and the panel, so the scene's prices can be shown and
// charged in the first frame. For the same reason, a price raised by a purchase reaches the panel
// one frame later.
void UpgradeControll::Update() {
  for (const auto& [key, id] : kKeys) {
    if (Input::GetKeyDown(key)) Upper(id);
  }
  // The phone panel is refreshed whatever ID_Platform says, and it alone earns achievements, so
  // the second layout does not repeat them.
  RefreshPanel(SlidersAndroid, TextsPricesAndroid, ButtonsUpperesAndroid, true);
  if (ID_Platform == 0) RefreshPanel(Sliders, TextsPrices, ButtonsUpperes, false);
  ComputePrices();
  WriteStats();
}

void UpgradeControll::RefreshPanel(const std::vector<Ref<Slider>>& bars, const std::vector<Ref<Text>>& texts,
                                   const std::vector<ObjectRef>& buttons, bool earnFlags) {
  bool allCapped = true;
  for (int id = 0; id < kUpgradeCount; ++id) {
    const int level = Level(id);
    // Upper refuses to go past a cap, so testing for equality is enough.
    const bool capped = level == kCaps[id];
    allCapped = allCapped && capped;
    if (Slider* bar = runkit::Entry(bars, id)) bar->SetValueWithoutNotify(static_cast<float>(level));
    Text* price = runkit::Entry(texts, id);
    GameObject* button = runkit::Entry(buttons, id);
    if (capped) {
      if (price) price->text = Tr("Max");
      if (button) button->SetActive(false);
      if (earnFlags) EarnAchievement(Prefs(), kCapAchievements[id]);
    } else {
      if (price) price->text = Placed(Tr("%1 exp"), {std::to_string(Prices[static_cast<std::size_t>(id)])});
      if (button) button->SetActive(true);
    }
  }
  if (earnFlags && allCapped) EarnAchievement(Prefs(), kAllCappedAchievement);
}

// With kFactor at -2 and a level of 1, every formula gives 5. Buying health once makes kFactor -1
// and health 2, so health then costs 2 * 4 + 2 = 10 and the other level 1 upgrades cost 6.
void UpgradeControll::ComputePrices() {
  const int k = kFactor;
  Prices.resize(kUpgradeCount);
  Prices[0] = health * (k + 5) + 2;
  Prices[1] = damage * (k + 5) + 2;
  Prices[2] = speedFiring * (k + 4) + 3;
  Prices[3] = speedFireballs * (k + 4) + 3;
  Prices[4] = walkinSpeed * (k + 3) + 4;
  Prices[5] = healthRegen * (k + 5) + 2;
}

void UpgradeControll::WriteStats() {
  if (mePlayer) {
    mePlayer->MaxHealth = health * 250;
    // Falls by 0.04 a level, from 0.96 at level 1 to 0.2 at the cap of 20.
    mePlayer->SpeedFiring = 1.0f + static_cast<float>(speedFiring * -4) / 100.0f;
    mePlayer->SpeedMove = static_cast<float>(walkinSpeed - 1) * 0.25f + 5.0f;
    mePlayer->SpeedRegen = healthRegen * 20;
  }
  for (GameObject* tmpl : FireBalls) {
    if (auto* bullet = tmpl ? tmpl->GetComponent<BulletScript>() : nullptr) {
      bullet->Damage = damage * 10;
      // Integer division, so speed rises only on even levels: 10 at level 1, 11 at levels 2 and 3,
      // 17 at the cap of 15.
      bullet->SpeedMove = static_cast<float>(speedFireballs / 2 + 10);
    }
  }
}

void UpgradeControll::Upgrade(int idUpperes) { Upper(idUpperes); }

void UpgradeControll::Upper(int idUpperes) {
  // The range test must come before Prices is indexed. A refused purchase, whether for a bad id,
  // too little Exp or a capped level, changes nothing and emits no event.
  if (idUpperes < 0 || idUpperes >= kUpgradeCount || !mePlayer) return;
  const int price = Prices[static_cast<std::size_t>(idUpperes)];
  if (mePlayer->Exp < price) return;
  int& level = LevelRef(idUpperes);
  if (level >= kCaps[static_cast<std::size_t>(idUpperes)]) return;
  mePlayer->Exp -= price;
  level += 1;
  kFactor += 1;
  if (audioSource) audioSource->PlayOneShot(upSound, kUpgradeVolume);
  GetEngine().Events().Emit("upgrade", {{"id", idUpperes}, {"price", price}, {"level", level}});
}

// Reads the template rather than the level, so a purchase shows here only after the next
// WriteStats.
int UpgradeControll::GetDamage() const {
  const GameObject* first = FireBalls.empty() ? nullptr : FireBalls.front();
  const BulletScript* bullet = first ? first->GetComponent<BulletScript>() : nullptr;
  return bullet ? bullet->Damage : 0;
}

void UpgradeControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<UpgradeControll>("UpgradeControll")
      .Op("Upgrade", &UpgradeControll::Upgrade)
      .Op("Upper", &UpgradeControll::Upper);
}

}  // namespace gelbound
