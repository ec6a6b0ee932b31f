/*
 * Turns the stored class progress into the class screen and changes it when a stat is raised.
 * Start runs first: it settles the selected class, adds the results waiting in the preference
 * store, shows what a lost run brought, then tests for level-ups. After that, UpdateUiStats
 * redraws from the progress arrays, and the equipment totals it recomputes must be fresh before
 * the stats list is built. UpgradeStat spends coins and upgrade experience, saves, then redraws.
 * SaveEqAndClPar goes the other way, writing the class and its worn pieces to preferences before
 * the lobby is asked to start a run.
 */
#include "progression/UIdataControll.h"

#include "platform/core/Translation.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessagePanel.h"
#include "profile/DataControll.h"
#include "profile/NumberText.h"
#include "profile/PrefKeys.h"
#include "profile/SaturatingInt.h"
#include "profile/StatTable.h"
#include "progression/ChildWidget.h"
#include "progression/ClassStatUpgrades.h"
#include "progression/ItemsControll.h"
#include "services/gameservices/GPGSIds.h"

namespace gelbound {

namespace {

// Prices are shown and compared in 64 bits; a level from a hand-edited
// profile must not wrap them to a small number.
int ClampToInt(long long value) {
  // A value beyond either end of int stops at that end, so 3,000,000,000 becomes 2,147,483,647.
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void UIdataControll::Awake() {
  eq = GetComponent<ItemsControll>();
  dataControll = GetComponent<DataControll>();
  // An identifier set with the scene wins; the setting fills in only an empty one.
  if (leaderBoard.empty()) leaderBoard = GPGSIds::FromSettings(GetEngine().GetSettings()).leaderboard_dungeon;
}

void UIdataControll::VisitRefs(RefVisitor& visit) {
  visit(_tNickname, _tDungeon, _tProgressAll, ButtonsUpp, PunelWithCompens, countCoinsMarket, uiClassSelected,
        textClass, PunelNotHaveWeapon, LBM, eq, dataControll);
}

char UIdataControll::Separator() const { return GetEngine().GetDevice().DecimalSeparator(); }

void UIdataControll::Start() {
  // A stored class outside 0 to 2 (a hand-edited store) would index past the class arrays.
  SelectedClass = pref::SelectedClass.Get(Prefs());
  if (SelectedClass < 0 || SelectedClass >= kClassCount) SelectedClass = 0;
  ShowClassMarker(true);
  if (textClass) textClass->text = classNames[SelectedClass];
  // The order matters. Folding in writes the copies that the compensation panel reads, and adds
  // the experience that the level test then counts.
  const bool foldedIn = FoldInDungeonResults();
  ShowCompensation();
  LevelUpClasses();
  // The result keys are gone once read: the rewards must reach "DATA" in
  // the same commit, or a crash before the next save loses them.
  if (foldedIn && dataControll) dataControll->GetAllDataToString();
}

bool UIdataControll::FoldInDungeonResults() {
  bool foldedIn = false;
  const PrefKey<int>* results[] = {&pref::newEXPC, &pref::newEXPU, &pref::newCOINS, &pref::newDungeon};
  for (const PrefKey<int>* key : results) {
    if (!key->Exists(Prefs())) continue;
    const int v = key->Get(Prefs());
    // Experience goes to the class selected now, so Start must have read and checked SelectedClass
    // before this runs. Coins and the dungeon level below belong to the whole profile.
    std::array<int, 3>& progress = ProgressClass[SelectedClass];
    if (key == &pref::newEXPC) {
      progress[1] = SaturatingAdd(progress[1], v);
    } else if (key == &pref::newEXPU) {
      progress[2] = SaturatingAdd(progress[2], v);
    } else if (key == &pref::newCOINS) {
      Progress[0] = SaturatingAdd(Progress[0], v);
    } else {
      // The dungeon level replaces the old one, while the other three results are added to what is
      // there.
      Dungeon = v;
      PostDungeonLevel(v);
    }
    // After a death the amount is copied under a second key before the original goes, because
    // ShowCompensation reads it later. Deleting the original keeps the next start from adding the
    // same result again.
    if (pref::dieInDungeon.Exists(Prefs())) pref::ForDie(*key).Set(Prefs(), v);
    key->Delete(Prefs());
    foldedIn = true;
  }
  return foldedIn;
}

void UIdataControll::PostDungeonLevel(int level) {
  GameServices* services = GetEngine().FindService<GameServices>();
  if (!services) {
    // Without the services only the posting is lost, since the caller has already put the level in
    // Dungeon.
    Debug::LogWarning("UIdataControll: no game services; the dungeon level is not posted");
    return;
  }
  services->ReportScore(level, leaderBoard, {});
}

void UIdataControll::ShowCompensation() {
  // The panel only reports. FoldInDungeonResults has already credited these amounts, so adding
  // them here would count them twice.
  if (!pref::dieInDungeon.Exists(Prefs())) return;
  const PrefKey<int> xp = pref::ForDie(pref::newEXPC);
  const PrefKey<int> upgradeXp = pref::ForDie(pref::newEXPU);
  const PrefKey<int> coins = pref::ForDie(pref::newCOINS);
  SetShown(PunelWithCompens.get(), true);
  SetChildText(PunelWithCompens.get(), "Panel/text",
               Placed(Tr("class xp: %1\nupgrade xp: %2\nCoins: %3"),
                      {std::to_string(xp.Get(Prefs())), std::to_string(upgradeXp.Get(Prefs())),
                       std::to_string(coins.Get(Prefs()))}));
  for (const PrefKey<int>& key : {xp, upgradeXp, coins}) key.Delete(Prefs());
  // The death marker goes last, once the panel is filled; left in place, it would open the panel
  // again at the next start.
  pref::dieInDungeon.Delete(Prefs());
}

void UIdataControll::LevelUpClasses() {
  // One level per class and start-up at most, even with experience for more.
  for (std::array<int, 3>& progress : ProgressClass) {
    // The product is widened first so that a huge level cannot overflow. At level 2 the need is 2
    // * 1250 = 2500: 2600 experience gives level 3 with 100 left over, while exactly 2500 is not
    // enough.
    const long long need = static_cast<long long>(progress[0]) * kXpPerLevel;
    NeedXpToLevelUp = ClampToInt(need);
    if (progress[1] > need) {
      progress[1] = ClampToInt(progress[1] - need);
      progress[0] = SaturatingAdd(progress[0], 1);
    }
  }
}

void UIdataControll::FixedUpdate() {
  // Stored on each fixed step, so SelectedClassSwap need not write the choice itself and Start
  // finds it next time.
  pref::SelectedClass.Set(Prefs(), SelectedClass);
  if (countCoinsMarket) countCoinsMarket->text = Placed(Tr("Coins: %1"), {std::to_string(Progress[0])});
  // A stat that cannot be raised looks so, and its tap says why.
  for (int i = 0; i < static_cast<int>(ButtonsUpp.size()) && i < kStatCount; ++i) {
    if (Button* raise = ButtonsUpp[i] ? ButtonsUpp[i]->GetComponent<Button>() : nullptr) {
      // Asked again on each step, so a button follows changes in coins, experience or class
      // without being told of them.
      raise->refusal = UpgradeRefusal(i);
      raise->interactable = raise->refusal.empty();
    }
  }
}

void UIdataControll::ShowClassMarker(bool shown) {
  // The scene may have fewer markers than classes; a class without one is skipped.
  if (SelectedClass < static_cast<int>(uiClassSelected.size())) {
    SetShown(uiClassSelected[SelectedClass].get(), shown);
  }
}

void UIdataControll::SelectedClassSwap(bool isRight) {
  // The marker is found through SelectedClass, so the old one must be hidden before the index
  // changes and the new one shown after.
  ShowClassMarker(false);
  // The choice stops at the first and last class and does not wrap round. At an end the screen is
  // simply redrawn for the same class.
  if (isRight && SelectedClass < kClassCount - 1) ++SelectedClass;
  if (!isRight && SelectedClass > 0) --SelectedClass;
  if (eq) eq->UpdateUeSelectedEquipmnets();
  UpdateUiStats();
  if (eq) eq->UpdateSelctedEq();
  if (textClass) textClass->text = classNames[SelectedClass];
  ShowClassMarker(true);
}

void UIdataControll::ComputeEquipmentBonuses() {
  // Cleared before the sum, so the totals of the class shown before do not remain. With no item
  // controller they stay cleared.
  ClearStats();
  if (!eq) return;
  for (const std::shared_ptr<Equipment>& piece : eq->equipments[SelectedClass]) {
    // An empty slot is either a null pointer or a piece with id -1, and both are passed over.
    if (piece && piece->id != -1) AddStatsText(piece->stats);
  }
}

// Reads the totals left by the last ComputeEquipmentBonuses, so after a change of class or
// equipment that must run first. An unknown stat id gives "0".
std::string UIdataControll::isAddStatEq(int idStat) const {
  const char separator = Separator();
  switch (idStat) {
    case 0: return NumberText::WriteInt(MaxHealth);
    case 1: return NumberText::WriteInt(MaxEnergy);
    case 2: return NumberText::WriteFractional(Defense, separator);
    case 3: return NumberText::WriteInt(HealthRegen);
    case 4: return NumberText::WriteInt(EnergyRegen);
    case 5: return NumberText::WriteInt(Damage);
    case 6: return NumberText::WriteFractional(SpeedFiring, separator);
    case 7: return NumberText::WriteFractional(CritChance, separator);
    case 8: return NumberText::WriteFractional(CritDamage, separator);
    case 9: return NumberText::WriteFractional(MovementSpeed, separator);
    case 10: return NumberText::WriteFractional(Luck, separator);
    default: return "0";
  }
}

std::string UIdataControll::ProgressText() const {
  const std::array<int, 3>& progress = ProgressClass[SelectedClass];
  return Placed(Tr("Level: %1\nLvl Xp: %2/%3\nUpgrade XP: %4\n\nCoins: %5"),
                {std::to_string(progress[0]), std::to_string(progress[1]),
                 std::to_string(static_cast<long long>(progress[0]) * kXpPerLevel), std::to_string(progress[2]),
                 std::to_string(Progress[0])});
}

// The class's own value and the equipment bonus are listed side by side and not summed; the bonus
// is the part in brackets after the plus sign.
std::string UIdataControll::StatsListText() const {
  const char separator = Separator();
  std::string out;
  for (int stat = 0; stat < kStatCount; ++stat) {
    if (stat > 0) out += "\n\n";
    const std::string_view unit = ClassStatUpgrades::Unit(stat);
    out += Tr(kStats[stat].label);
    out += " (";
    NumberText::AppendInt(out, ClassStateLvl[SelectedClass][stat]);
    out += "): \n  ";
    NumberText::AppendFractional(out, ClassStateParam[SelectedClass][stat], separator);
    out += unit;
    out += " (+";
    out += isAddStatEq(stat);
    out += unit;
    out += ")";
  }
  return out;
}

void UIdataControll::UpdateUiStats() {
  // Must come before StatsListText, which prints these totals.
  ComputeEquipmentBonuses();
  if (_tNickname) _tNickname->text = Nickname;
  if (_tDungeon) _tDungeon->text = Placed(Tr("Dungeon: %1"), {std::to_string(Dungeon)});
  if (!_tProgressAll.empty() && _tProgressAll[0]) _tProgressAll[0]->text = ProgressText();
  if (_tProgressAll.size() > 1 && _tProgressAll[1]) _tProgressAll[1]->text = StatsListText();
  UpdatePrices();
}

// Uses the price meant for display, whereas UpgradeRefusal and UpgradeStat work with
// ClassStatUpgrades::Charged. Whoever changes the pricing has to consider both.
void UIdataControll::UpdatePrices() {
  for (int i = 0; i < static_cast<int>(ButtonsUpp.size()) && i < kStatCount; ++i) {
    const ClassStatUpgrades::Price shown = ClassStatUpgrades::Shown(i, ClassStateLvl[SelectedClass][i]);
    UpdateButtonPrice(i, ClampToInt(shown.xp), ClampToInt(shown.coins));
  }
}

void UIdataControll::UpdateButtonPrice(int id, int xp, int coins) {
  // This is also a registered operation, so the id may come from outside the loop in UpdatePrices
  // and is checked here.
  if (id < 0 || id >= static_cast<int>(ButtonsUpp.size())) return;
  SetChildText(ButtonsUpp[id].get(), "price",
               Placed(Tr("coins: %1\nxp: %2"), {std::to_string(coins), std::to_string(xp)}));
}

bool UIdataControll::AtItsHighest(int idStat) const {
  // A class at level 3 allows stat level 30: at 29 the stat can still be raised, at 30 it cannot.
  // The id is not checked here, so callers must pass one from 0 to kStatCount - 1.
  return ClassStateLvl[SelectedClass][idStat] >=
         static_cast<long long>(kStatLevelsPerClassLevel) * ProgressClass[SelectedClass][0];
}

// The level limit is tested before the price, so a stat at its limit gives that reason even when
// the player is also short of coins. An id out of range gives an empty text, the same as "can be
// raised", which is why UpgradeStat checks the id itself.
std::string UIdataControll::UpgradeRefusal(int idStat) const {
  if (idStat < 0 || idStat >= kStatCount) return "";
  if (AtItsHighest(idStat)) {
    return N_("This stat is at its highest for the class's level. Level the class up in the dungeon.");
  }
  const std::array<int, 3>& progress = ProgressClass[SelectedClass];
  const ClassStatUpgrades::Price price = ClassStatUpgrades::Charged(idStat, ClassStateLvl[SelectedClass][idStat]);
  if (progress[2] < price.xp || Progress[0] < price.coins) {
    return Placed(Tr("Not enough to raise it: it costs %1 coins and %2 upgrade experience."),
                  {std::to_string(price.coins), std::to_string(price.xp)});
  }
  return "";
}

void UIdataControll::UpgradeStat(int idStat) {
  if (idStat < 0 || idStat >= kStatCount) return;
  if (const std::string refusal = UpgradeRefusal(idStat); !refusal.empty()) {
    if (!AtItsHighest(idStat)) UpdateUiStats();  // the prices shown may be out of date
    MessagePanel::ShowIn(GetScene(), refusal);
    return;
  }
  std::array<int, 3>& progress = ProgressClass[SelectedClass];
  int& level = ClassStateLvl[SelectedClass][idStat];
  // Taken before the level goes up, so the amount charged is the one UpgradeRefusal has just
  // tested. `level` refers into the array, and raising it first would give the next level's price.
  const ClassStatUpgrades::Price price = ClassStatUpgrades::Charged(idStat, level);
  Progress[0] = ClampToInt(Progress[0] - price.coins);
  progress[2] = ClampToInt(progress[2] - price.xp);
  ++level;
  // The gain is added to the stored value, which therefore carries the sum of earlier gains and
  // has to be saved along with the level.
  ClassStateParam[SelectedClass][idStat] += ClassStatUpgrades::DrawIncrement(idStat);
  // Saved only after payment, level and value have all changed, so the profile does not hold one
  // without the others.
  if (dataControll) dataControll->GetAllDataToString();
  UpdateUiStats();
}

void UIdataControll::SaveEqAndClPar(int level) {
  // With no item controller `weapon` is null and the method returns below, so the slot loop can
  // use eq without a further test.
  const std::shared_ptr<Equipment>& weapon = eq ? eq->equipments[SelectedClass][kWeaponSlot] : nullptr;
  if (!weapon || weapon->id == -1) {
    SetShown(PunelNotHaveWeapon.get(), true);
    return;
  }
  pref::DungeonLevel.Set(Prefs(), Dungeon);
  const char separator = Separator();
  for (int i = 0; i < kStatCount; ++i) {
    // Only the class's own values are written here, without equipment bonuses; the worn pieces
    // follow separately under their slot keys.
    pref::st(i).Set(Prefs(), NumberText::WriteFractional(ClassStateParam[SelectedClass][i], separator));
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::shared_ptr<Equipment>& piece = eq->equipments[SelectedClass][slot];
    // An empty slot is written too, otherwise the key would keep the piece from an earlier
    // hand-over.
    pref::eq(slot).Set(Prefs(), piece ? piece->GetString() : Equipment::Empty().GetString());
  }
  // Comes last, so the preferences are complete before the run is asked for.
  StartRun(level == 0 ? "PlayDungeon" : "Admin");
}

void UIdataControll::StartRun(const std::string& operation) {
  // The lobby starts the runs; it is found by its registered name, so the
  // class screen needs no more of it than these two operations.
  const OperationCall call{"LobbyManager", operation, {}};
  std::string error;
  // A failed call is only logged, and what SaveEqAndClPar wrote to the preferences stays there.
  if (!GetEngine().Operations().Invoke(call, GetScene(), LBM.get(), &error)) {
    Debug::LogError("UIdataControll: LobbyManager." + operation + "() could not run: " + error);
  }
}

void UIdataControll::DebugLogParams() {
  const char separator = Separator();
  for (int c = 0; c < kClassCount; ++c) {
    for (int s = 0; s < kStatCount; ++s) {
      Debug::Log("[" + std::to_string(c) + "," + std::to_string(s) + "]" +
                 NumberText::WriteFractional(ClassStateParam[c][s], separator));
    }
  }
}

void UIdataControll::RegisterOperations(OperationRegistry& registry) {
  // These strings are the names by which operations are invoked, as StartRun does with the
  // lobby's. Renaming a method must leave its string alone while anything still calls it by that
  // name.
  registry.Class<UIdataControll>("UIdataControll")
      .Op("SelectedClassSwap", &UIdataControll::SelectedClassSwap)
      .Op("UpdateUiStats", &UIdataControll::UpdateUiStats)
      .Op("UpdatePrices", &UIdataControll::UpdatePrices)
      .Op("UpdateButtonPrice", &UIdataControll::UpdateButtonPrice)
      .Op("UpgradeStat", &UIdataControll::UpgradeStat)
      .Op("SaveEqAndClPar", &UIdataControll::SaveEqAndClPar)
      .Op("DebugLogParams", &UIdataControll::DebugLogParams);
}

}  // namespace gelbound
