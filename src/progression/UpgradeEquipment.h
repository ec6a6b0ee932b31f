#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/Equipment.h"
#include "profile/Item.h"

namespace gelbound {

class ItemsControll;
class UIdataControll;

// The equipment upgrade panel: raises one piece a level for gems of its
// rarity (2 x L + 1 of resource rarity + 9) and coins (100 x L), up to
// level 5 x (rarity + 1), each level adding a random increment to every
// stat of the piece.
class UpgradeEquipment : public ComponentOf<UpgradeEquipment> {
 public:
  // Set up with the scene.
  Ref<Text> stats;  // the piece's title and stats, or the maximum-level notice
  Ref<Text> need;   // what the upgrade needs and what the player has
  Ref<Image> iconEq;
  Ref<Image> ramkaEq;
  Ref<Image> iconNeedGem;
  ObjectRef upgradeButton;  // shown only when the upgrade is possible
  ObjectRef panel;

  static long long GemsFor(int level) { return 2LL * level + 1; }
  static long long CoinsFor(int level) { return 100LL * level; }
  static int MaxLevel(int equipmentId) { return 5 * (equipmentId % 4 + 1); }
  static int GemId(int equipmentId) { return equipmentId % 4 + 9; }

  void Awake() override;
  void VisitRefs(RefVisitor& visit) override;

  // From the inventory: (true, piece, inventory index, 0) for an inventory
  // piece, (false, piece, slot, class) for a worn one.
  void SetParams(bool isinv, std::shared_ptr<Equipment> equipment, int n, int c);
  void Upgrade();

  static void RegisterOperations(OperationRegistry& registry);

 private:
  void UpdateUiUpgrade(int id, int level);
  Item NeedGem(int id) const;
  bool CanUpgrade() const;
  std::string RaisedStats(const std::string& text) const;
  int Coins() const;

  Ref<ItemsControll> inv;
  Ref<UIdataControll> dataUI;
  std::shared_ptr<Equipment> equipment;
  int numberInArray = 0;
  int Pclass = 0;
  bool isInv = true;
  int lvl = -1;
  int ID = -1;
  int HasCount = -1;
};

}  // namespace gelbound
