/*
 * Runs the inventory, worn-equipment and shop actions on two lists, items and resours, and on the
 * table equipments[class][slot]. Records arrive through preference keys, which each physics step
 * empties into the lists, or through the shop. A tap stores a selection, either an index in
 * selectedInvEq or a class and slot in selectedEq, and DoItEq then acts on it. Actions change the
 * records first and refresh the screen afterwards, because the refreshes also save the profile.
 * Empty pieces (id -1) and used-up stacks (count 0) stay in their lists, so an index held by a
 * cell keeps its meaning.
 */
#include "progression/ItemsControll.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "profile/DataControll.h"
#include "profile/PrefKeys.h"
#include "profile/SaturatingInt.h"
#include "profile/StatTable.h"
#include "profile/StatsText.h"
#include "progression/ChildWidget.h"
#include "progression/EquipmentRolls.h"
#include "progression/ItemUI.h"
#include "progression/UIdataControll.h"
#include "progression/UpgradeEquipment.h"

namespace gelbound {

namespace {

// The separators tell a piece's own value from a worn bonus: with a value of 70 the line reads
// "HP: 70" in the inventory and "HP: +70" for a worn piece.
constexpr std::string_view kInventorySeparator = ": ";
constexpr std::string_view kWornSeparator = ": +";

// Each piece of a handed-over text, up to and including its ";". A tail
// without ";" is no record and is dropped.
template <class Visit>
void ForEachRecord(std::string_view text, std::string_view key, Visit&& visit) {
  // For "a;b;c" the visitor gets "a;" and "b;", and "c" is logged. The ";" is passed along because
  // the record readers are given whole records; an empty text visits nothing.
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find(';', from);
    if (end == std::string_view::npos) {
      Debug::LogWarning("ItemsControll: \"" + std::string(key) +
                        "\" ends with a text that is no record: " + std::string(text.substr(from)));
      return;
    }
    visit(text.substr(from, end - from + 1));
    from = end + 1;
  }
}

// Null means the text was logged and could not be read. The callers skip a null record and go on,
// so one bad record does not cost the good ones around it.
template <class Record>
std::shared_ptr<Record> ReadRecord(std::string_view text, std::string_view key) {
  TextReadError error;
  std::optional<Record> record = Record::TryRead(text, &error);
  if (!record) {
    Debug::LogWarning("ItemsControll: a record under \"" + std::string(key) + "\" cannot be read (" + error.Reason() +
                      "): " + std::string(text));
    return nullptr;
  }
  return std::make_shared<Record>(std::move(*record));
}

template <class T>
T* ComponentOn(const ObjectRef& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// An id without a table entry gives an empty text instead of reading outside the table; ids come
// from stored profiles, so they can be larger than the tables.
std::string Entry(const std::vector<std::string>& table, int id) {
  return id >= 0 && id < static_cast<int>(table.size()) ? table[id] : "";
}

// id mod 4, also for the odd negative id of a hand-edited profile.
int Rarity(int equipmentId) { return (equipmentId % 4 + 4) % 4; }

}  // namespace

// The three partners are looked up on this component's own object. Each can be missing, so every
// use of them below tests for null first.
void ItemsControll::Awake() {
  dataUI = GetComponent<UIdataControll>();
  dataControll = GetComponent<DataControll>();
  upgrade = GetComponent<UpgradeEquipment>();
}

void ItemsControll::VisitRefs(RefVisitor& visit) {
  visit(SelectedEquipmnets, ContentIvEq, ContentIvRes, iconAdout, iconAboutRamks, AboutText, AccessPanel,
        ButtonsEquipAndUncup, PunelUpgradeAccess, ErrorEquip, NotHaveCoins, NoteHaveRes, SaccessPursh, SaccessSell,
        dataUI, dataControll, upgrade, InventoryObjects, ResoursesObjects);
}

void ItemsControll::FixedUpdate() {
  const PreferenceStore& prefs = Prefs();
  // This has to be asked before TakeInKeys, which deletes the keys; afterwards there would be
  // nothing left to tell that the cells are out of date.
  const bool arriving =
      pref::AddNewResourses.Exists(prefs) || pref::AddNewEquipments.Exists(prefs) || pref::UpdateResours.Exists(prefs);
  TakeInKeys();
  // What came in (an upgrade's gems left, a run's rewards) shows at once,
  // not only once the inventory is opened again.
  if (arriving) BuildInventoryCells();
}

// Additions are taken in before the "UpdateResours" count. That count replaces a stack's count
// rather than adding to it, so when both arrive in one step the update has the last word.
void ItemsControll::TakeInKeys() {
  PreferenceStore& prefs = Prefs();
  bool tookIn = false;
  if (pref::AddNewResourses.Exists(prefs)) {
    ForEachRecord(pref::AddNewResourses.Get(prefs), pref::AddNewResourses.name, [this](std::string_view text) {
      if (auto item = ReadRecord<Item>(text, pref::AddNewResourses.name)) AddResoursToInv(std::move(item));
    });
    // The key goes even when some of its records could not be read; otherwise the good ones would
    // be added again at every physics step.
    pref::AddNewResourses.Delete(prefs);
    tookIn = true;
  }
  if (pref::AddNewEquipments.Exists(prefs)) {
    ForEachRecord(pref::AddNewEquipments.Get(prefs), pref::AddNewEquipments.name, [this](std::string_view text) {
      if (auto piece = ReadRecord<Equipment>(text, pref::AddNewEquipments.name)) AddEquipmentToInv(std::move(piece));
    });
    pref::AddNewEquipments.Delete(prefs);
    tookIn = true;
  }
  if (pref::UpdateResours.Exists(prefs)) {
    // The stack takes the new count; a gem the player has no stack of gets none.
    if (auto item = ReadRecord<Item>(pref::UpdateResours.Get(prefs) + ";", pref::UpdateResours.name)) {
      for (const std::shared_ptr<Item>& stack : resours) {
        if (stack && stack->id == item->id) stack->count = item->count;
      }
    }
    pref::UpdateResours.Delete(prefs);
    tookIn = true;
  }
  // The keys are deleted in this step; "DATA" takes what they brought in the
  // same commit, so a crash loses neither the keys nor their contents.
  if (tookIn) SaveProfile();
}

// Rebuilds the cells and empties the description but leaves selectedInvEq and selectedEq alone. A
// caller whose action used up the selection has to call UpdateSelctedEq as well.
void ItemsControll::GetUiInventory() {
  BuildInventoryCells();
  ClearDetailView();
  SaveProfile();
}

void ItemsControll::BuildInventoryCells() {
  Scene& scene = GetScene();
  for (std::vector<ObjectRef>* cells : {&InventoryObjects, &ResoursesObjects}) {
    for (const ObjectRef& cell : *cells) {
      // Entries are null where a piece or stack was hidden, so each is tested before it is
      // destroyed.
      if (cell) scene.Destroy(cell.get());
    }
    cells->clear();
  }
  Transform* pieceParent = ContentIvEq ? &ContentIvEq->transform : nullptr;
  // The cell list is as long as items, with cell j standing for items[j]. With piece ids 3, -1 and
  // 7, cells 0 and 2 are made and entry 1 stays null.
  InventoryObjects.resize(items.size());
  for (std::size_t j = 0; j < items.size(); ++j) {
    const std::shared_ptr<Equipment>& piece = items[j];
    if (!piece || piece->id == -1 || !Inv_Eq) continue;
    GameObject* cell = scene.Instantiate(Inv_Eq, pieceParent);
    if (Image* picture = ChildComponent<Image>(cell, "Image")) picture->sprite = ItemPicture(piece->id);
    if (ItemUI* ui = cell->GetComponent<ItemUI>()) ui->id = static_cast<int>(j);
    InventoryObjects[j] = cell;
  }
  Transform* resourceParent = ContentIvRes ? &ContentIvRes->transform : nullptr;
  ResoursesObjects.resize(resours.size());
  for (std::size_t j = 0; j < resours.size(); ++j) {
    const std::shared_ptr<Item>& stack = resours[j];
    // A sold or used-up stack stays in resours with count 0 and merely gets no cell; a later
    // "UpdateResours" can fill it again.
    if (!stack || stack->count == 0 || !Inv_Res) continue;
    GameObject* cell = scene.Instantiate(Inv_Res, resourceParent);
    if (Image* picture = ChildComponent<Image>(cell, "Image")) picture->sprite = ResourcePicture(stack->id);
    // The cell carries the stack's index in resours, not the resource's own id, which only picks
    // the picture and the name.
    if (ItemUI* ui = cell->GetComponent<ItemUI>()) ui->id = static_cast<int>(j);
    SetChildText(cell, "count", "x" + std::to_string(stack->count));
    SetChildText(cell, "name", Entry(NamesResours, stack->id));
    ResoursesObjects[j] = cell;
  }
}

// Brings the worn-slot cells in line with the selected class's pieces, then clears the description
// and saves. It must run after a slot has changed, never before, or the old piece is shown and
// saved.
void ItemsControll::UpdateUeSelectedEquipmnets() {
  const int c = Class();
  bool anyWorn = false;
  for (int s = 0; s < kSlotCount; ++s) {
    const std::shared_ptr<Equipment>& piece = equipments[c][s];
    // The screen may have fewer cells than there are slots. A slot without a cell still counts as
    // worn below, but nothing is drawn for it.
    GameObject* cell = s < static_cast<int>(SelectedEquipmnets.size()) ? SelectedEquipmnets[s].get() : nullptr;
    ItemUI* ui = cell ? cell->GetComponent<ItemUI>() : nullptr;
    if (!piece || piece->id == -1) {
      if (ui && ui->fon) ui->fon->color = kGrey;
      SetShown(cell, false);
      continue;
    }
    anyWorn = true;
    if (!cell) continue;
    cell->SetActive(true);
    if (ui) ui->id = s;
    if (Image* picture = cell->GetComponent<Image>()) picture->sprite = ItemPicture(piece->id);
  }
  if (anyWorn && dataUI) dataUI->UpdateUiStats();
  ClearDetailView();
  SaveProfile();
}

// Drops both selections and puts the buttons back to their state for an inventory piece. Actions
// call it only once they no longer need the stored indices.
void ItemsControll::UpdateSelctedEq() {
  selectedInvEq = -1;
  selectedEq = {-1, -1};
  // Nothing is selected, so nothing is described: no piece's details or
  // "Take off" stay behind from the selection just cleared.
  ClearDetailView();
  if (!ButtonsEquipAndUncup.empty()) SetShown(ButtonsEquipAndUncup[0].get(), true);
  if (ButtonsEquipAndUncup.size() > 1) SetShown(ButtonsEquipAndUncup[1].get(), false);
}

void ItemsControll::ClearDetailView() {
  if (AboutText) AboutText->text.clear();
  SetShown(iconAdout.get(), false);
  if (Image* frame = ComponentOn<Image>(iconAboutRamks)) frame->color = kGrey;
}

// `idItem` is an index into items. An index outside the list or an empty piece changes nothing, so
// the earlier selection and its description stay.
void ItemsControll::GetTextStats(int idItem) {
  if (idItem < 0 || idItem >= static_cast<int>(items.size()) || !items[idItem] || items[idItem]->id == -1) return;
  if (!ButtonsEquipAndUncup.empty()) SetShown(ButtonsEquipAndUncup[0].get(), true);
  if (ButtonsEquipAndUncup.size() > 1) SetShown(ButtonsEquipAndUncup[1].get(), false);
  selectedInvEq = idItem;
  // Only one of the two selections may be set, since OpenUpgrade and Discard try both in turn;
  // GetTextStatsEq clears the other one in the same way.
  selectedEq = {-1, -1};
  ShowDetails(*items[idItem], kInventorySeparator);
}

void ItemsControll::GetTextStatsEq(int idItem) {
  if (idItem < 0 || idItem >= kSlotCount) return;
  const std::shared_ptr<Equipment>& piece = equipments[Class()][idItem];
  if (!piece || piece->id == -1) return;
  selectedInvEq = -1;
  // The class is stored with the slot, so the selection still means the same piece if the selected
  // class changes before a button is pressed.
  selectedEq = {Class(), idItem};
  ShowDetails(*piece, kWornSeparator);
}

void ItemsControll::ShowDetails(const Equipment& piece, std::string_view separator) {
  if (iconAdout) {
    iconAdout->SetActive(true);
    if (Image* picture = iconAdout->GetComponent<Image>()) picture->sprite = ItemPicture(piece.id);
  }
  // Rarity gives 0 to 3 and the colour table is read from 1: piece 14 has 14 mod 4 = 2 and takes
  // rareColors[3].
  if (Image* frame = ComponentOn<Image>(iconAboutRamks)) frame->color = RareColor(Rarity(piece.id) + 1);
  if (AboutText) {
    AboutText->text =
        ItemName(piece.id) + " (" + std::to_string(piece.count) + ")\n\n" + StatLines(piece.stats, separator);
  }
}

// Turns a StatsText into one line for each entry: "st00:70wst02:4w;" with the separator ": " gives
// "HP: 70 " and "Defense: 4%", before translation. The stored text itself is not changed.
std::string ItemsControll::StatLines(std::string_view stats, std::string_view separator) const {
  // A piece keeps its numbers as the device that drew them wrote them
  // ("3,5"); on screen they take this device's decimal separator, as every
  // other number does.
  const char decimal = GetEngine().GetDevice().DecimalSeparator();
  std::string out;
  StatsText::ForEachEntry(stats, [&](const StatsText::Entry& entry) {
    // An id that is no number is treated as stat 0, the same stat isStat falls back to for an id
    // outside the table.
    const int id = entry.Id().value_or(0);
    out += isStat(id);
    out += separator;
    std::string value(entry.value);
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '.' || c == ','; }, decimal);
    out += value;
    out += HasProcentsStat(id);
    out += '\n';
  });
  return out;
}

std::string ItemsControll::isStat(int idStat) const {
  return Tr(kStats[idStat >= 1 && idStat < kStatCount ? idStat : 0].label);
}

// A stat without a percent sign gives a space, not nothing, so each such line in StatLines ends in
// a blank.
char ItemsControll::HasProcentsStat(int idStat) const {
  return idStat >= 0 && idStat < kStatCount && kStats[idStat].percent ? '%' : ' ';
}

// Reads items when `who` is not 0, else the worn slots of the selected class. The result is -1 for
// an index out of range, 0 for an empty place and 1 to 4 for a piece's rarity.
int ItemsControll::isRare(int who, int id) const {
  if (id == -1) return -1;
  std::shared_ptr<Equipment> piece;
  if (who != 0) {
    if (id < 0 || id >= static_cast<int>(items.size())) return -1;
    piece = items[id];
  } else {
    if (id < 0 || id >= kSlotCount) return -1;
    piece = equipments[Class()][id];
  }
  if (!piece || piece->id == -1) return 0;
  return Rarity(piece->id) + 1;
}

// Ids below 12 fit every class, four to a slot: id 6 goes to slot 1. A weapon fits one class only:
// with class 1, id 18 gives the weapon slot and id 13 gives -1, which Equip answers with the
// ErrorEquip panel.
int ItemsControll::idEquip(int id) const {
  if (id < 4) return 0;
  if (id < 8) return 1;
  if (id < 12) return 2;
  // Each class wears its own weapons: 20 to 23 the Mage, 16 to 19 the Archer, 12 to 15 the Swordsman.
  constexpr int kFirstWeaponOf[kClassCount] = {20, 16, 12};
  const int first = kFirstWeaponOf[Class()];
  return id >= first && id < first + 4 ? kWeaponSlot : -1;
}

// Checks the index and the piece anew at each call, because the list may have changed since the
// tap. The caller gets shared ownership, so the piece outlives its place in the list.
std::shared_ptr<Equipment> ItemsControll::SelectedInventoryPiece() const {
  if (selectedInvEq < 0 || selectedInvEq >= static_cast<int>(items.size())) return nullptr;
  const std::shared_ptr<Equipment>& piece = items[selectedInvEq];
  return piece && piece->id != -1 ? piece : nullptr;
}

std::shared_ptr<Equipment> ItemsControll::SelectedWornPiece() const {
  const auto [c, s] = selectedEq;
  if (c < 0 || c >= kClassCount || s < 0 || s >= kSlotCount) return nullptr;
  const std::shared_ptr<Equipment>& piece = equipments[c][s];
  return piece && piece->id != -1 ? piece : nullptr;
}

// Each action finds its own piece through the stored selection; a number outside 0 to 3 does
// nothing.
void ItemsControll::DoItEq(int idDo) {
  switch (idDo) {
    case 0: Equip(); break;
    case 1: OpenUpgrade(); break;
    case 2: Discard(); break;
    case 3: Unequip(); break;
    default: break;
  }
}

void ItemsControll::Equip() {
  const std::shared_ptr<Equipment> piece = SelectedInventoryPiece();
  if (!piece) return;
  const int slot = idEquip(piece->id);
  if (slot == -1) {
    SetShown(ErrorEquip.get(), true);
  } else {
    // The two records swap places; an empty slot leaves an empty piece in
    // the inventory, which stays hidden and unsaved.
    std::shared_ptr<Equipment>& worn = equipments[Class()][slot];
    // `worn` refers to the slot itself, so the old piece has to move to the inventory before the
    // next line overwrites it. `piece` keeps the new one alive in between.
    items[selectedInvEq] = worn ? worn : std::make_shared<Equipment>(Equipment::Empty());
    worn = piece;
  }
  // The selection is cleared after its index was used, and also when the piece was refused. The
  // two refreshes follow, so both the slots and the cells show the swap.
  UpdateSelctedEq();
  UpdateUeSelectedEquipmnets();
  GetUiInventory();
}

void ItemsControll::OpenUpgrade() {
  if (const std::shared_ptr<Equipment> piece = SelectedInventoryPiece()) {
    SetShown(PunelUpgradeAccess.get(), true);
    // The upgrade gets the record itself and where it lives: true with an index into items, or
    // false with a slot and its class. The class is a plain 0 for an inventory piece.
    if (upgrade) upgrade->SetParams(true, piece, selectedInvEq, 0);
    GetUiInventory();
    UpdateUeSelectedEquipmnets();
  }
  if (const std::shared_ptr<Equipment> piece = SelectedWornPiece()) {
    SetShown(PunelUpgradeAccess.get(), true);
    if (upgrade) upgrade->SetParams(false, piece, selectedEq[1], selectedEq[0]);
    GetUiInventory();
    UpdateUeSelectedEquipmnets();
  }
  // Cleared last, because both branches above read the selection.
  UpdateSelctedEq();
}

void ItemsControll::Discard() {
  // Nothing is refunded; the other pieces keep their indices.
  if (const std::shared_ptr<Equipment> piece = SelectedInventoryPiece()) {
    // Setting the id to -1 empties the record where it stands; BuildInventoryCells then gives it
    // no cell. Erasing it would shift the later pieces away from the indices their cells hold.
    piece->id = -1;
    GetUiInventory();
    UpdateSelctedEq();
  }
  if (const std::shared_ptr<Equipment> piece = SelectedWornPiece()) {
    piece->id = -1;
    UpdateUeSelectedEquipmnets();
    UpdateSelctedEq();
  }
}

void ItemsControll::Unequip() {
  const std::shared_ptr<Equipment> piece = SelectedWornPiece();
  if (!piece) return;
  AddEquipmentToInv(piece);
  // The slot gets a new empty record instead of the id -1 that Discard sets, because the old
  // record was just handed to the inventory. This has to come before UpdateSelctedEq, which resets
  // the two indices to -1.
  equipments[selectedEq[0]][selectedEq[1]] = std::make_shared<Equipment>(Equipment::Empty());
  UpdateSelctedEq();
  GetUiInventory();
  UpdateUeSelectedEquipmnets();
}

// With no piece selected the call hides the panel, should it be open.
void ItemsControll::OpenAccessPanel() { SetShown(AccessPanel.get(), SelectedInventoryPiece() || SelectedWornPiece()); }

// Refuses before anything changes when the coins are short: 99 coins against a price of 100 show
// "99 / 100", while exactly 100 are enough and leave 0. `coins` is a reference, so the subtraction
// reaches Progress directly.
void ItemsControll::Buy(int id) {
  if (id < 0 || id >= TradeCatalogue::kEntries) {
    Debug::LogWarning("ItemsControll: the shop has no entry " + std::to_string(id));
    return;
  }
  if (!dataUI) return;
  int& coins = dataUI->Progress[0];
  if (coins < prices[id]) {
    SetShown(NotHaveCoins.get(), true);
    SetChildText(NotHaveCoins.get(), "Panel/text", std::to_string(coins) + " / " + std::to_string(prices[id]));
    return;
  }
  coins -= prices[id];
  // The kind follows the entry, not its text: the first entries are gems.
  if (id <= TradeCatalogue::kLastGemEntry) {
    // Every purchase makes a record of its own, so upgrading or using up one leaves the catalogue
    // entry and earlier purchases as they were.
    AddResoursToInv(std::make_shared<Item>(buyObjects[id]));
  } else {
    AddEquipmentToInv(std::make_shared<Equipment>(buyObjects[id]));
  }
  // Rebuilds the cells and saves only now, when both the payment and the goods are in place.
  GetUiInventory();
  SetShown(SaccessPursh.get(), true);
}

// `id` is the resource's id, not its place in resours.
void ItemsControll::Sell(int id) {
  if (id < 0 || id >= TradeCatalogue::kSellable) {
    Debug::LogWarning("ItemsControll: resource " + std::to_string(id) + " cannot be sold");
    return;
  }
  if (!dataUI) return;
  // Stacks with count 0 are passed over, so a stack already sold cannot be sold a second time.
  const auto stack = std::find_if(resours.begin(), resours.end(), [id](const std::shared_ptr<Item>& item) {
    return item && item->id == id && item->count != 0;
  });
  if (stack == resours.end()) {
    SetShown(NoteHaveRes.get(), true);
    return;
  }
  // The whole stack goes for the one price, whatever its count.
  dataUI->Progress[0] = SaturatingAdd(dataUI->Progress[0], sellCoins[id]);
  (*stack)->count = 0;
  GetUiInventory();
  SetShown(SaccessSell.get(), true);
  SetChildText(SaccessSell.get(), "Panel/text", Placed(Tr("You received: %1"), {std::to_string(sellCoins[id])}));
}

// "Equipment" only means that the slot holds a record; an empty piece with id -1 is logged the
// same way.
void ItemsControll::DebugLogParams() {
  for (int c = 0; c < kClassCount; ++c) {
    for (int s = 0; s < kSlotCount; ++s) {
      Debug::Log("[" + std::to_string(c) + "," + std::to_string(s) + "]" + (equipments[c][s] ? "Equipment" : "null"));
    }
  }
}

// Adds one piece for each picture in UIitems. It neither rebuilds the cells nor saves by itself.
void ItemsControll::DebugAddEq() {
  for (int n = 0; n < static_cast<int>(UIitems.size()); ++n) {
    AddEquipmentToInv(std::make_shared<Equipment>(n, 1, GenerateStat(n)));
  }
}

// The values are written with this device's decimal separator and stay that way in the piece,
// which is why StatLines accepts both "." and ",".
std::string ItemsControll::GenerateStat(int id) {
  return EquipmentRolls::GenerateStat(id, Engine::Current().GetDevice().DecimalSeparator());
}

std::string ItemsControll::UpgradeStat(int idStat, double param) const {
  return EquipmentRolls::UpgradeStat(idStat, param, GetEngine().GetDevice().DecimalSeparator());
}

std::string ItemsControll::ItemPicture(int id) const { return Entry(UIitems, id); }

std::string ItemsControll::ResourcePicture(int id) const { return Entry(UIresours, id); }

std::string ItemsControll::ItemName(int id) const { return Tr(Entry(NamesItems, id)); }

Color ItemsControll::RareColor(int index) const {
  return index >= 0 && index < static_cast<int>(rareColors.size()) ? rareColors[index] : Color::White();
}

// The clamp keeps the class usable as an index into equipments and the weapon table, whatever
// number SelectedClass holds; without dataUI the first class is used.
int ItemsControll::Class() const { return dataUI ? std::clamp(dataUI->SelectedClass, 0, kClassCount - 1) : 0; }

void ItemsControll::SaveProfile() {
  if (dataControll) dataControll->GetAllDataToString();
}

void ItemsControll::RegisterOperations(OperationRegistry& registry) {
  // Equip, OpenUpgrade, Discard and Unequip are not registered; by name they are reached through
  // DoItEq and its number.
  registry.Class<ItemsControll>("ItemsControll")
      .Op("GetUiInventory", &ItemsControll::GetUiInventory)
      .Op("UpdateUeSelectedEquipmnets", &ItemsControll::UpdateUeSelectedEquipmnets)
      .Op("UpdateSelctedEq", &ItemsControll::UpdateSelctedEq)
      .Op("GetTextStats", &ItemsControll::GetTextStats)
      .Op("GetTextStatsEq", &ItemsControll::GetTextStatsEq)
      .Op("DoItEq", &ItemsControll::DoItEq)
      .Op("OpenAccessPanel", &ItemsControll::OpenAccessPanel)
      .Op("Buy", &ItemsControll::Buy)
      .Op("Sell", &ItemsControll::Sell)
      .Op("DebugLogParams", &ItemsControll::DebugLogParams)
      .Op("DebugAddEq", &ItemsControll::DebugAddEq);
}

}  // namespace gelbound
