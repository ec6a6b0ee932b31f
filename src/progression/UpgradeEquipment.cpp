#include "progression/UpgradeEquipment.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "profile/NumberText.h"
#include "profile/PrefKeys.h"
#include "profile/StatsText.h"
#include "progression/ChildWidget.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"

namespace gelbound {

void UpgradeEquipment::Awake() {
  inv = GetComponent<ItemsControll>();
  dataUI = GetComponent<UIdataControll>();
  SetShown(upgradeButton.get(), false);
}

void UpgradeEquipment::VisitRefs(RefVisitor& visit) {
  visit(stats, need, iconEq, ramkaEq, iconNeedGem, upgradeButton, panel, inv, dataUI);
}

int UpgradeEquipment::Coins() const { return dataUI ? dataUI->Progress[0] : 0; }

void UpgradeEquipment::SetParams(bool isinv, std::shared_ptr<Equipment> piece, int n, int c) {
  isInv = isinv;
  equipment = std::move(piece);
  numberInArray = n;
  Pclass = c;
  // An empty piece (and the odd negative id of a hand-edited profile) leaves
  // the panel as it was.
  if (equipment && equipment->count != 0 && equipment->id >= 0) UpdateUiUpgrade(equipment->id, equipment->count);
}

Item UpgradeEquipment::NeedGem(int id) const {
  if (inv) {
    for (const std::shared_ptr<Item>& stack : inv->resours) {
      if (stack && stack->id == GemId(id)) return *stack;
    }
  }
  return Item(-1, 0);
}

void UpgradeEquipment::UpdateUiUpgrade(int id, int level) {
  lvl = level;
  ID = id;
  HasCount = NeedGem(id).count;
  if (inv) {
    if (ramkaEq) ramkaEq->color = inv->RareColor(id % 4 + 1);
    if (iconEq) iconEq->sprite = inv->ItemPicture(id);
    if (iconNeedGem) iconNeedGem->sprite = inv->ResourcePicture(GemId(id));
  }
  if (need) {
    need->text = std::to_string(HasCount) + " / " + std::to_string(GemsFor(level)) + "\n\ncoins\n" +
                 std::to_string(Coins()) + " / " + std::to_string(CoinsFor(level));
  }
  if (level >= MaxLevel(id)) {
    if (stats) stats->text = N_("Maximum equipment\nlevel reached");
    SetShown(upgradeButton.get(), false);
    return;
  }
  SetShown(upgradeButton.get(), CanUpgrade());
  if (stats && inv && equipment) {
    stats->text = inv->ItemName(id) + " (" + std::to_string(level) + ")\n\n" + inv->StatLines(equipment->stats, ": ");
  }
}

bool UpgradeEquipment::CanUpgrade() const {
  // What the panel showed when it was filled, and still the piece on show:
  // the button is the only way here, but a call by name must not spend
  // coins the player lacks or raise a piece past its maximum.
  return inv && dataUI && equipment && equipment->id == ID && equipment->count == lvl && lvl >= 1 &&
         lvl < MaxLevel(ID) && HasCount >= GemsFor(lvl) && Coins() >= CoinsFor(lvl);
}

std::string UpgradeEquipment::RaisedStats(const std::string& text) const {
  std::string raised;
  bool any = false;
  StatsText::ForEachEntry(text, [&](const StatsText::Entry& entry) {
    any = true;
    raised += "st";
    raised += entry.idText;
    raised += ':';
    const std::optional<int> id = NumberText::ReadInt(entry.idText);
    const std::optional<double> value = NumberText::ReadFractional(entry.value);
    // An entry that does not read as a number keeps its value as it was,
    // rather than growing from an invented one.
    if (id && value) {
      raised += inv->UpgradeStat(*id, *value);
    } else {
      raised += entry.value;
    }
    raised += 'w';
  });
  return any ? raised + ";" : text;
}

void UpgradeEquipment::Upgrade() {
  if (!CanUpgrade()) {
    SetShown(upgradeButton.get(), false);
    return;
  }
  SetShown(upgradeButton.get(), false);
  // The gems left go to the inventory through the store, which takes them
  // in at its next physics step (also after a restart).
  const long long left = HasCount - GemsFor(lvl);
  const Item gems(GemId(ID), static_cast<int>(std::max(left, 0LL)));
  dataUI->Progress[0] = static_cast<int>(Coins() - CoinsFor(lvl));
  pref::UpdateResours.Set(Prefs(), gems.GetString());
  dataUI->UpdateUiStats();
  // The record is the one the inventory or the slot holds, so it is raised where it is.
  equipment->count += 1;
  equipment->stats = RaisedStats(equipment->stats);
  if (isInv) {
    inv->GetTextStats(numberInArray);
  } else {
    inv->GetTextStatsEq(numberInArray);
  }
  SetShown(panel.get(), false);
  inv->UpdateSelctedEq();
  inv->GetUiInventory();
  inv->UpdateUeSelectedEquipmnets();
}

void UpgradeEquipment::RegisterOperations(OperationRegistry& registry) {
  registry.Class<UpgradeEquipment>("UpgradeEquipment").Op("Upgrade", &UpgradeEquipment::Upgrade);
}

}  // namespace gelbound
