#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"
#include "profile/ProfileInventory.h"
#include "progression/TradeCatalogue.h"

namespace gelbound {

class DataControll;
class UIdataControll;
class UpgradeEquipment;

// The menu's inventory controller. Holds the worn pieces, the inventory and
// the resources, which DataControll fills before switching it on (the scene
// sets it up switched off). It builds the inventory screen, shows the
// selected piece, equips, unequips, discards, opens the upgrade panel,
// trades with the shop, and takes in what other scenes hand over through
// the preference store. Every change through the inventory screen ends by
// writing the whole profile under "DATA".
class ItemsControll : public ComponentOf<ItemsControll>, public ProfileInventory {
 public:
  // The rarity's frame colour is rareColors[rarity + 1]; [0] an empty worn slot.
  static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

  int selectedInvEq = -1;                 // index into items, or -1
  std::array<int, 2> selectedEq{-1, -1};  // [class, slot] of a worn piece, or [-1, -1]

  // Set up with the scene.
  std::vector<ObjectRef> SelectedEquipmnets;  // the four worn-slot cells, by slot
  GameObject* Inv_Eq = nullptr;               // template: ItemUI and a child "Image"
  GameObject* Inv_Res = nullptr;              // template: ItemUI and children "Image", "count", "name"
  ObjectRef ContentIvEq;
  ObjectRef ContentIvRes;
  std::vector<std::string> UIitems;    // picture of each equipment id
  std::vector<std::string> UIresours;  // picture of each resource id
  std::vector<std::string> NamesItems;
  std::vector<std::string> NamesResours;
  ObjectRef iconAdout;       // with an Image: the selected piece's picture
  ObjectRef iconAboutRamks;  // with an Image: its frame
  std::vector<Color> rareColors;
  Ref<Text> AboutText;
  ObjectRef AccessPanel;                        // the discard confirmation
  std::vector<ObjectRef> ButtonsEquipAndUncup;  // [0] equip, [1] unequip
  ObjectRef PunelUpgradeAccess;
  ObjectRef ErrorEquip;
  // The shop's panels; NotHaveCoins and SaccessSell have a child "Panel" with a child "text".
  ObjectRef NotHaveCoins;
  ObjectRef NoteHaveRes;
  ObjectRef SaccessPursh;
  ObjectRef SaccessSell;

  void Awake() override;
  void FixedUpdate() override;
  void VisitRefs(RefVisitor& visit) override;

  void GetUiInventory();
  void UpdateUeSelectedEquipmnets();
  void UpdateSelctedEq();
  void GetTextStats(int idItem);
  void GetTextStatsEq(int idItem);
  std::string isStat(int idStat) const;
  char HasProcentsStat(int idStat) const;
  // The colour index of a cell: `who` 0 for a worn slot of the class on show,
  // else an inventory index; -1 for no piece at all.
  int isRare(int who, int id) const;
  void DoItEq(int idDo);
  void OpenAccessPanel();
  void Buy(int id);
  void Sell(int id);
  void DebugLogParams();
  void DebugAddEq();
  // The value of one stat a level up (see EquipmentRolls::UpgradeStat).
  std::string UpgradeStat(int idStat, double param) const;

  // One line per stat entry of a StatsText: name, `separator`, the value in
  // this device's number form, the unit mark, "\n". The detail view and the upgrade panel list
  // stats this way.
  std::string StatLines(std::string_view stats, std::string_view separator) const;
  // The picture of an equipment or resource id, "" for an id with none.
  std::string ItemPicture(int id) const;
  std::string ResourcePicture(int id) const;
  std::string ItemName(int id) const;
  // A rarity's frame colour; white when the table has no such entry.
  Color RareColor(int index) const;

  // The cells of the last build, at the index of their record (null: none).
  const std::vector<ObjectRef>& InventoryCells() const { return InventoryObjects; }
  const std::vector<ObjectRef>& ResourceCells() const { return ResoursesObjects; }

  static void RegisterOperations(OperationRegistry& registry);

 private:
  // A new piece's stats with the device's separator (see EquipmentRolls).
  static std::string GenerateStat(int id);
  void TakeInKeys();
  // The inventory screen's cells, made again from the records.
  void BuildInventoryCells();
  void ClearDetailView();
  void ShowDetails(const Equipment& piece, std::string_view separator);
  int idEquip(int id) const;
  void Equip();
  void OpenUpgrade();
  void Discard();
  void Unequip();
  void SaveProfile();
  int Class() const;
  std::shared_ptr<Equipment> SelectedInventoryPiece() const;
  std::shared_ptr<Equipment> SelectedWornPiece() const;

  Ref<UIdataControll> dataUI;
  Ref<DataControll> dataControll;
  Ref<UpgradeEquipment> upgrade;
  std::vector<ObjectRef> InventoryObjects;
  std::vector<ObjectRef> ResoursesObjects;
  std::array<int, TradeCatalogue::kEntries> prices = TradeCatalogue::kPrices;
  std::array<std::string_view, TradeCatalogue::kEntries> buyObjects = TradeCatalogue::kBuyObjects;
  std::array<int, TradeCatalogue::kSellable> sellCoins = TradeCatalogue::kSellCoins;
};

}  // namespace gelbound
