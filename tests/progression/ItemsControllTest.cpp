/*
 * Drives the inventory on the menu scene and compares three things after each action: the records
 * in memory, the cells and details on screen, and the text saved under "DATA". A piece is first
 * selected with GetTextStats (in the bag) or GetTextStatsEq (worn); DoItEq then acts on that
 * selection, with 0 to equip, 1 to upgrade, 2 to discard and 3 to take off. A bag record that is
 * used up stays in the list with id -1, so the cells' indices remain valid while the screen is
 * open.
 */
#include "progression/ItemsControll.h"

#include <gtest/gtest.h>

#include "MenuTestScene.h"
#include "progression/ItemUI.h"

namespace gelbound {
namespace {

using progression_test::MenuTest;

// One piece record: id 2 in four digits, level 1 after the "c", and after the "e" the stats as id
// and value: 70 for stat 0, 10 for stat 1 and 4 for stat 2.
constexpr const char* kHelm = "#0002c1est00:70wst01:10wst02:4w;";

// The inventory part of the stored profile: from "inv" to "rese".
std::string StoredInventory(const std::string& data) {
  // The "e" before "inv" belongs to the part in front, hence the + 1 on the start and the - 1 on
  // the length. An empty bag without resources gives "invinveres".
  const std::size_t from = data.rfind("einv");
  return data.substr(from + 1, data.rfind("rese") - from - 1);
}

// A cell's id is its index in the record list, not the id of the item it shows. A missing cell
// reads as -1, which makes holes visible in the comparison.
std::vector<int> CellIds(const std::vector<ObjectRef>& cells) {
  std::vector<int> ids;
  for (const ObjectRef& cell : cells) ids.push_back(cell ? cell->GetComponent<ItemUI>()->id : -1);
  return ids;
}

TEST_F(MenuTest, HandedOverRecordsAreTakenInAtThePhysicsStep) {
  const struct {
    const char* why;
    const char* resources;  // nullptr: no key
    const char* equipments;
    const char* update;
    std::vector<std::pair<int, int>> stacks;  // after the step
    std::size_t pieces;
  } cases[] = {
      {"two stacks of one id join", "#0003c2e;#0003c5e;", nullptr, nullptr, {{3, 7}}, 0},
      {"an empty text adds nothing", "", "", nullptr, {}, 0},
      {"an unreadable record is skipped", "#00x3c2e;#0001c4e;#0002c9e", nullptr, nullptr, {{1, 4}}, 0},
      {"pieces are appended", nullptr, "#0002c1est00:70w;#0013c2est05:40w;", nullptr, {}, 2},
      {"an update replaces the count", "#0010c6e;", nullptr, "#0010c0e;", {{10, 0}}, 0},
      {"an update of a stack the player lacks adds none", nullptr, nullptr, "#0011c3e;", {}, 0},
  };
  // The scene and its records are built anew for each case, but the preference store is shared. A
  // key left over from one case would therefore leak into the next.
  for (const auto& c : cases) {
    Load();
    for (const auto& [key, text] :
         {std::pair{&pref::AddNewResourses, c.resources}, std::pair{&pref::AddNewEquipments, c.equipments},
          std::pair{&pref::UpdateResours, c.update}}) {
      if (text) key->Set(prefs, text);
    }
    // One step takes in all three keys, additions before updates: stack 10 arrives with 6 and ends
    // at 0. The other way round the update would find no stack and the 6 would remain. In the
    // unreadable case, the first record has a letter in its id and the last lacks its ";", so only
    // the 4 of id 1 count.
    Step();
    std::vector<std::pair<int, int>> stacks;
    for (const auto& stack : items->resours) stacks.emplace_back(stack->id, stack->count);
    EXPECT_EQ(stacks, c.stacks) << c.why;
    EXPECT_EQ(items->items.size(), c.pieces) << c.why;
    for (const auto* key : {&pref::AddNewResourses, &pref::AddNewEquipments, &pref::UpdateResours}) {
      EXPECT_FALSE(key->Exists(prefs)) << c.why << ": " << key->name;
    }
    // The keys are gone, so "DATA" must hold what they brought in the same step.
    const std::string stored = Data();
    // Saves again from memory. Had the intake reached only the records and not "DATA", this save
    // would change the text.
    keeper->GetAllDataToString();
    EXPECT_EQ(stored, Data()) << c.why << ": the intake is stored at once";
  }
}

TEST_F(MenuTest, TheInventoryScreenShowsWhatIsThereAndSaves) {
  Load();
  Give(kHelm);
  // Give returns the very record the inventory holds, so setting its id here turns the middle
  // entry into a hole.
  Give("#0013c2est05:40w;")->id = -1;  // discarded earlier
  Give("#0022c1est05:70wst06:5wst07:4w;");
  GiveResource(4, 12);
  GiveResource(9, 0);
  GiveResource(10, 3);
  items->GetUiInventory();
  // The hole at index 1 gets no cell and the piece behind it keeps index 2. For resources a count
  // of 0 has the same effect.
  EXPECT_EQ(CellIds(items->InventoryCells()), (std::vector<int>{0, -1, 2}));
  EXPECT_EQ(CellIds(items->ResourceCells()), (std::vector<int>{0, -1, 2}));
  // The reference is copied because the rebuild below replaces the list of cells; the copy can
  // then tell whether its object still exists.
  const ObjectRef helmCell = items->InventoryCells()[0];
  GameObject* helm = helmCell.get();
  EXPECT_EQ(helm->transform.parent()->gameObject()->name, "ContentIvEq");
  EXPECT_EQ(helm->transform.Find("Image")->gameObject()->GetComponent<Image>()->sprite, "equipment/2");
  GameObject* material = items->ResourceCells()[0].get();
  EXPECT_EQ(material->transform.Find("count")->gameObject()->GetComponent<Text>()->text, "x12");
  EXPECT_EQ(material->transform.Find("name")->gameObject()->GetComponent<Text>()->text, "Feather");
  // The saved text closes the gaps: neither the discarded piece nor the empty stack is written.
  EXPECT_EQ(StoredInventory(Data()),
            "inv#0002c1est00:70wst01:10wst02:4w;#0022c1est05:70wst06:5wst07:4w;inveres"
            "#0004c12e;#0010c3e;");
  // A rebuild replaces the cells.
  items->GetUiInventory();
  Step();
  EXPECT_FALSE(helmCell) << "the old cells are gone";
  // Two cells for three records; had the rebuild kept the old ones, there would be four.
  EXPECT_EQ(Find("Canvas/InventoryScreen/ContentIvEq")->transform.childCount(), 2);
}

// A piece drawn on a device with a decimal comma keeps "3,5" in its text; the
// detail view shows it in this device's number form, as the screen's other numbers.
TEST_F(MenuTest, TheDetailViewListsTheStatsInTheDevicesNumberForm) {
  Load();
  Give(kHelm);
  Give("#0006c3est00:40wst02:3,5wst09:1w;");
  device.separator = '.';
  items->GetTextStats(1);
  // Showing a piece's details also selects it for the action buttons.
  EXPECT_EQ(items->selectedInvEq, 1);
  EXPECT_EQ(TextOf("Canvas/InventoryScreen/detailText"),
            "Scale Armour (3)\n\nHP: 40 \nDefense: 3.5%\nMovement Speed: 1 \n");
  // The same piece is shown again after the change, so the separator must be looked up at each
  // display and not when the piece is made.
  device.separator = ',';
  items->GetTextStats(1);
  EXPECT_EQ(TextOf("Canvas/InventoryScreen/detailText"),
            "Scale Armour (3)\n\nHP: 40 \nDefense: 3,5%\nMovement Speed: 1 \n");
  EXPECT_NE(items->items[1]->stats.find("st02:3,5w"), std::string::npos) << "the piece's own text is kept";
  EXPECT_TRUE(Shown("Canvas/InventoryScreen/detailFrame/detailPicture"));
  EXPECT_EQ(Find("Canvas/InventoryScreen/detailFrame")->GetComponent<Image>()->color, items->rareColors[3]);
  EXPECT_TRUE(Shown("Canvas/InventoryScreen/ButtonEquip"));
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/ButtonUnequip"));

  items->selectedInvEq = 0;
  items->DoItEq(0);  // the helm goes on
  items->GetTextStatsEq(0);
  // Only one of the two selections holds at a time: choosing a worn piece clears the bag's. The
  // worn selection is a pair of class and slot, and its details carry a plus sign, as bonuses.
  EXPECT_EQ(items->selectedInvEq, -1);
  EXPECT_EQ(items->selectedEq, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(TextOf("Canvas/InventoryScreen/detailText"), "Knight's Helm (1)\n\nHP: +70 \nEnergy: +10 \nDefense: +4%\n");

  // The rebuild empties the detail view and greys its frame, although the worn selection itself
  // stays.
  items->GetUiInventory();
  EXPECT_EQ(TextOf("Canvas/InventoryScreen/detailText"), "");
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/detailFrame/detailPicture"));
  EXPECT_EQ(Find("Canvas/InventoryScreen/detailFrame")->GetComponent<Image>()->color, ItemsControll::kGrey);
  EXPECT_EQ(items->selectedEq, (std::array<int, 2>{0, 0})) << "a rebuild keeps the selection";
}

TEST_F(MenuTest, EveryActionLeavesTheViewsAsTheRecordsAre) {
  Load();
  Give(kHelm);
  Press("ButtonInventory");
  items->GetTextStats(0);
  Press("ButtonEquip");
  Press("Cell");  // the worn helm's cell
  Press("ButtonUnequip");
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/ButtonUnequip")) << "no \"Take off\" is left for a piece taken off";
  EXPECT_TRUE(Shown("Canvas/InventoryScreen/ButtonEquip"));
  EXPECT_EQ(TextOf("Canvas/InventoryScreen/detailText"), "");

  items->GetTextStats(0);
  Press("ButtonEquip");
  Press("Cell");
  // Called directly, the discard goes through without the question panel that the button opens.
  items->DoItEq(2);  // the worn helm is discarded
  EXPECT_EQ(TextOf("Canvas/InventoryScreen/detailText"), "") << "no details of a piece that is gone";
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/ButtonUnequip"));

  // A run's rewards arriving while the inventory is open show at once.
  pref::AddNewResourses.Set(prefs, "#0003c5e;");
  // Nothing calls GetUiInventory here; the intake itself has to refresh the open screen.
  Step();
  ASSERT_EQ(items->ResourceCells().size(), 1u);
  ASSERT_TRUE(items->ResourceCells()[0]);
  EXPECT_EQ(items->ResourceCells()[0]->transform.Find("count")->gameObject()->GetComponent<Text>()->text, "x5");
}

// The last two rows are ids outside 0 to 10. They fall back to the name "HP" without a mark.
TEST_F(MenuTest, StatNamesAndUnitMarks) {
  Load();
  const struct {
    int id;
    const char* name;
    char mark;
  } cases[] = {{0, "HP", ' '},           {1, "Energy", ' '},         {2, "Defense", '%'},      {3, "Regeneration", ' '},
               {4, "Energy Regen", ' '}, {5, "Damage", ' '},         {6, "Attack Speed", ' '}, {7, "Crit chance", '%'},
               {8, "Crit damage", '%'},  {9, "Movement Speed", ' '}, {10, "Luck", '%'},        {11, "HP", ' '},
               {-1, "HP", ' '}};
  for (const auto& c : cases) {
    EXPECT_EQ(items->isStat(c.id), c.name) << c.id;
    EXPECT_EQ(items->HasProcentsStat(c.id), c.mark) << c.id;
  }
}

TEST_F(MenuTest, EachClassWearsItsOwnWeaponsAndEveryoneTheRest) {
  const struct {
    int selectedClass;
    int id;
    int slot;  // -1: cannot be worn
  } cases[] = {{0, 0, 0},  {1, 3, 0},  {2, 7, 1},   {0, 11, 2},  {0, 20, 3},  {0, 23, 3}, {1, 16, 3},
               {2, 12, 3}, {2, 15, 3}, {1, 20, -1}, {0, 12, -1}, {2, 19, -1}, {0, 24, -1}};
  for (const auto& c : cases) {
    // The loop below only moves the class to the right, so it relies on the load leaving a class
    // no higher than the wanted one.
    Load();
    while (ui->SelectedClass < c.selectedClass) ui->SelectedClassSwap(true);
    // Record ids have four digits, so one-digit ids need three zeros and two-digit ids two: 3
    // becomes "#0003c1est00:5w;".
    Give("#" + std::string(c.id < 10 ? "000" : "00") + std::to_string(c.id) + "c1est00:5w;");
    items->GetTextStats(0);
    items->DoItEq(0);
    if (c.slot == -1) {
      EXPECT_TRUE(Shown("Canvas/InventoryScreen/PanelCannotWear")) << c.id;
      EXPECT_EQ(items->items[0]->id, c.id) << "nothing moves";
    } else {
      EXPECT_EQ(items->equipments[c.selectedClass][c.slot]->id, c.id) << c.id;
    }
    // The selection is dropped after a refusal as well as after a success.
    EXPECT_EQ(items->selectedInvEq, -1) << c.id;
  }
}

TEST_F(MenuTest, EquippingIntoAnEmptySlotLeavesAHoleThatKeepsEveryIndex) {
  Load();
  Give("#0001c1est00:40w;");
  Give(kHelm);
  Give("#0021c1est05:40w;");
  items->GetTextStats(1);
  // The helm moves from index 1 to the empty slot 0. Closing the gap would shift the staff at
  // index 2 and make its cell point at the wrong record.
  items->DoItEq(0);
  EXPECT_EQ(items->equipments[0][0]->id, 2);
  EXPECT_EQ(items->items[1]->id, -1);
  EXPECT_EQ(CellIds(items->InventoryCells()), (std::vector<int>{0, -1, 2}));
  EXPECT_TRUE(Shown("Canvas/InventoryScreen/Slot0/Cell"));
  EXPECT_EQ(Find("Canvas/InventoryScreen/Slot0/Cell")->GetComponent<Image>()->sprite, "equipment/2");
  // An empty slot is written as "#w;", so the position in the text still tells which slot a piece
  // is in. The last entry is the staff a new Mage starts with.
  EXPECT_NE(Data().find("steeq#0002c1est00:70wst01:10wst02:4w;#w;#w;#0020c1est05:15w;me"), std::string::npos);
  EXPECT_EQ(StoredInventory(Data()), "inv#0001c1est00:40w;#0021c1est05:40w;inveres");
  EXPECT_EQ(ui->MaxHealth, 70) << "the class stats count the new piece";

  // A second weapon swaps with the one worn.
  items->GetTextStats(2);
  // With the slot taken, the old staff goes to the index the new one came from, and no hole
  // arises.
  items->DoItEq(0);
  EXPECT_EQ(items->equipments[0][3]->id, 21);
  EXPECT_EQ(items->items[2]->id, 20);
}

TEST_F(MenuTest, UnequipAppendsThePieceAndEmptiesTheSlot) {
  Load();
  Give(kHelm);
  items->GetTextStatsEq(3);
  // The starting staff goes to the end of the bag, behind the helm, and slot 3 becomes an empty
  // record. Its 15 damage must leave the class's bonus too.
  items->DoItEq(3);
  EXPECT_EQ(items->items.size(), 2u);
  EXPECT_EQ(items->items[1]->id, 20);
  EXPECT_EQ(items->equipments[0][3]->id, -1);
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/Slot3/Cell"));
  EXPECT_EQ(Find("Canvas/InventoryScreen/Slot3")->GetComponent<Image>()->color, ItemsControll::kGrey);
  EXPECT_NE(Data().find("steeq#w;#w;#w;#w;me"), std::string::npos) << Data();
  EXPECT_EQ(StoredInventory(Data()), "inv#0002c1est00:70wst01:10wst02:4w;#0020c1est05:15w;inveres");
  EXPECT_EQ(ui->Damage, 0);

  // The copy holds pointers, so the comparison at the end shows that no record was added, removed
  // or swapped for another.
  const std::vector<std::shared_ptr<Equipment>> before = items->items;
  items->DoItEq(3);  // nothing selected
  items->DoItEq(0);
  items->DoItEq(2);
  // An action number without a meaning is ignored.
  items->DoItEq(7);
  EXPECT_EQ(items->items, before);
}

TEST_F(MenuTest, DiscardKeepsTheOtherCellsAndRefundsNothing) {
  Load();
  for (int i = 0; i < 4; ++i) Give(kHelm);
  // Opened directly, without the rebuild of the inventory button; the button must be on an open
  // screen before Press can find it.
  Find("Canvas/InventoryScreen")->SetActive(true);
  items->GetTextStats(1);
  // The button only asks; the piece goes when the question is answered with yes.
  Press("ButtonDiscard");
  EXPECT_TRUE(Shown("Canvas/InventoryScreen/PanelDiscard"));
  Press("ButtonDiscardYes");
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/PanelDiscard"));
  EXPECT_EQ(items->items[1]->id, -1);
  EXPECT_EQ(CellIds(items->InventoryCells()), (std::vector<int>{0, -1, 2, 3}));
  EXPECT_EQ(Coins(), 0);

  items->GetTextStatsEq(3);
  // The same action discards a worn piece when that is what is selected.
  items->DoItEq(2);
  EXPECT_EQ(items->equipments[0][3]->id, -1);
  EXPECT_NE(Data().find("steeq#w;#w;#w;#w;me"), std::string::npos);
  items->OpenAccessPanel();
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/PanelDiscard")) << "nothing is selected";
}

TEST_F(MenuTest, CellsTakeTheirPiecesRarityColour) {
  Load();
  Give("#0007c1est00:5w;");
  Press("ButtonInventory");
  // The colours are compared after a further step, once the opened screen has had a frame.
  Step();
  EXPECT_EQ(items->InventoryCells()[0]->GetComponent<Image>()->color, items->rareColors[4]);
  EXPECT_EQ(Find("Canvas/InventoryScreen/Slot3")->GetComponent<Image>()->color, items->rareColors[1]);
  // The first argument picks the worn slots (0) or the bag (1). An empty slot has rarity 0, while
  // an index outside the bag gives -1.
  EXPECT_EQ(items->isRare(0, 0), 0) << "an empty worn slot";
  EXPECT_EQ(items->isRare(1, -1), -1);
  EXPECT_EQ(items->isRare(1, 5), -1) << "no such inventory index";
}

TEST_F(MenuTest, TheUpgradeActionOpensThePanelForTheSelectedPiece) {
  Load();
  Give(kHelm);
  items->GetTextStats(0);
  items->DoItEq(1);
  EXPECT_TRUE(Shown("Canvas/InventoryScreen/PanelUpgrade"));
  // The inventory's selection is dropped, so the upgrade panel must remember the piece by itself;
  // its text below still shows the helm.
  EXPECT_EQ(items->selectedInvEq, -1);
  EXPECT_EQ(TextOf("Canvas/InventoryScreen/PanelUpgrade/Window/upgradeStats"),
            "Knight's Helm (1)\n\nHP: 70 \nEnergy: 10 \nDefense: 4%\n");
}

TEST_F(MenuTest, TheDebugFillerAddsOnePieceOfEveryId) {
  Load();
  items->DebugAddEq();
  ASSERT_EQ(items->items.size(), 24u);
  // The fill is in order, so index and id agree from 0 to 23.
  for (int id = 0; id < 24; ++id) {
    EXPECT_EQ(items->items[id]->id, id);
    EXPECT_EQ(items->items[id]->count, 1);
    EXPECT_EQ(items->items[id]->stats.substr(0, 2), "st");
  }
  // Memory holds 24 pieces while the stored bag is still empty.
  EXPECT_EQ(StoredInventory(Data()), "invinveres") << "the filler does not save";
}

}  // namespace
}  // namespace gelbound
