/*
 * Builds the hidden inventory screen: grids for pieces and resources, the worn slots, the detail
 * view and the discard and upgrade windows. Its parts are stored in ItemsControll and
 * UpgradeEquipment, and button taps call these or a cell's ItemUI by method name. Rarity runs
 * through it all as a frame colour, with a gem shape beside it drawn from lists in the same order.
 * The detail view has to come before the worn slots, because tapping a slot swaps two of its
 * buttons.
 */
#include "scenes/menu/InventoryScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/ItemUI.h"
#include "progression/ItemsControll.h"
#include "progression/RarityShape.h"
#include "progression/UpgradeEquipment.h"
#include "scenes/menu/EquipmentCatalog.h"
#include "scenes/menu/ResourceCatalog.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// Entry 0 of the items' rareColors, ahead of the four rarities.
constexpr Color kEmptySlotColour = Color::Rgb(70, 74, 88);
// Common, uncommon, rare, legendary: the colours of the pieces' frames and gems.
constexpr Color kRarityColours[] = {Color::Rgb(170, 178, 190), Color::Rgb(88, 201, 107), Color::Rgb(76, 155, 255),
                                    Color::Rgb(255, 182, 54)};
constexpr Color kGridColour = Color::Rgb(30, 34, 52);

// Six columns take 540 of the grid's 640, which leaves 100 for gaps and edges.
constexpr Vector2 kPieceCell{90.0f, 90.0f};
// Four columns take 592 of 640, so this cell can grow by at most 12 before a row no longer fits.
constexpr Vector2 kResourceCell{148.0f, 64.0f};
constexpr float kSlotSize = 110.0f;

// The detail view's text and its two rows of buttons, and the upgrade
// window's height and its buttons' row.
struct InventoryLayout {
  Box detailText;
  float firstRow, secondRow, rowHeight;
  float upgradeWindowHeight, upgradeRow, upgradeButtonHeight, closeButtonHeight;
};
// The text ends at 500, above the first row at 514. On a phone it ends at 420 above a row at 430,
// and the rows stand 100 apart to make room for kFingertip.
constexpr InventoryLayout kDesktopInventory{{830, 200, 420, 300}, 514, 584, 56, 480, 396, 60, 50};
// Fingertip rows under a shorter text; the upgrade window grows to keep its
// buttons clear of what an upgrade needs.
constexpr InventoryLayout kPhoneInventory{{830, 196, 420, 224}, 430, 530, kFingertip, 540, 430, kFingertip, kFingertip};

const InventoryLayout& InventoryLayoutOf(const Scene& scene) {
  return ByLayout(scene, kDesktopInventory, kPhoneInventory);
}

// The buttons of the detail view that a worn-slot tap swaps.
struct DetailButtons {
  // Both buttons occupy the same place, so one must be hidden whenever the other is shown.
  GameObject* equip = nullptr;
  GameObject* unequip = nullptr;
};

GameObject* AddGrid(Scene& scene, GameObject* screen, const std::string& name, Box box, Vector2 cell, int columns) {
  GameObject* grid = AddImage(scene, screen, name, box, kGridColour);
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = cell;
  layout->columns = columns;
  return grid;
}

// The rarity's shape in the frame's top-right corner: the cut of the gem of
// that rarity (round, eight-sided, kite, star).
void AddRarityShape(Scene& scene, GameObject* frameObject, Image* frame, float frameSize) {
  // The mark scales with its frame: at 140 it is 44.8 wide and starts at x 92.2, 3 in from the
  // right edge and 3 from the top.
  const float size = frameSize * 0.32f;
  std::vector<std::string> shapes;
  // One shape for each colour, in the same order, so a single rarity index serves both lists.
  for (int rarity = 0; rarity < static_cast<int>(std::size(kRarityColours)); ++rarity) {
    shapes.push_back("resource/" + std::to_string(UpgradeEquipment::GemId(rarity)));
  }
  Image* mark = AddIcon(scene, frameObject, "RarityShape", {frameSize - size - 3, 3, size, size}, shapes.front());
  // Only the image is switched off, not its object, so the RarityShape added to that object stays
  // active and no gem shows on an empty frame at the start.
  mark->SetEnabled(false);
  auto* shape = mark->gameObject()->AddComponent<RarityShape>();
  shape->frame = frame;
  shape->rarityColours.assign(std::begin(kRarityColours), std::end(kRarityColours));
  // Moved last, because the icon above still needed the first entry.
  shape->shapes = std::move(shapes);
}

// Makes the template for one owned piece. The background doubles as the rarity frame: ItemUI gets
// it as `fon`, and the rarity mark watches the same image.
GameObject* MakePieceCell(Scene& scene, ItemsControll& items) {
  GameObject* cell = scene.CreateTemplate("InvEqCell");
  cell->AddComponent<RectTransform>()->sizeDelta = kPieceCell;
  Image* background = Paint(cell, kRarityColours[0], "ui/frame");
  auto* ui = cell->AddComponent<ItemUI>();
  ui->itemsController = &items;
  ui->fon = background;
  cell->AddComponent<Button>()->onClick = {{"ItemUI.about()", cell}};
  GameObject* picture = scene.CreateObject("Image", cell);
  picture->AddComponent<RectTransform>()->Stretch(8.0f);
  // The picture covers most of the cell, so it lets taps through to the button beneath.
  Paint(picture, Color::White())->raycastTarget = false;
  AddRarityShape(scene, cell, background, kPieceCell.x);
  return cell;
}

// Makes the template for one resource. It has no button, so unlike a piece it opens no details.
// Name and count stand right of the picture, from 64 to 146 of the 148 wide cell.
GameObject* MakeResourceCell(Scene& scene, ItemsControll& items) {
  GameObject* cell = scene.CreateTemplate("InvResCell");
  cell->AddComponent<RectTransform>()->sizeDelta = kResourceCell;
  Paint(cell, menu_colors::Panel, "ui/panel");
  cell->AddComponent<ItemUI>()->itemsController = &items;  // no fon: its id is no piece
  AddImage(scene, cell, "Image", {4, 4, 56, 56}, Color::White());
  AddLabel(scene, cell, "name", {64, 4, 82, 30}, "", 15, TextAnchor::MiddleLeft);
  AddLabel(scene, cell, "count", {64, 32, 82, 28}, "", 18, TextAnchor::MiddleLeft)->bold = true;
  return cell;
}

// Builds a frame for each slot, 150 apart: slot 0 at y 86, slot 2 at 386. The empty-slot picture
// and the worn piece's cell fill the same area of the frame.
void AddWornSlots(Scene& scene, GameObject* screen, ItemsControll& items, const DetailButtons& buttons) {
  AddLabel(scene, screen, "wornTitle", {20, 44, 130, 36}, N_("Worn"), 22);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    GameObject* frame =
        AddBox(scene, screen, "Slot" + std::to_string(slot), {30, 86 + slot * 150.0f, kSlotSize, kSlotSize});
    Image* background = Paint(frame, ItemsControll::kGrey, "ui/frame");
    GameObject* empty = scene.CreateObject("Empty", frame);
    empty->AddComponent<RectTransform>()->Stretch(10.0f);
    Paint(empty, Color::White(), "ui/slot/" + std::to_string(slot))->raycastTarget = false;
    GameObject* cell = scene.CreateObject("Cell", frame);
    cell->AddComponent<RectTransform>()->Stretch(10.0f);
    Paint(cell, Color::White());
    auto* ui = cell->AddComponent<ItemUI>();
    ui->itemsController = &items;
    ui->isInv = false;
    // With isInv false the id is the slot number, not a piece's id.
    ui->id = slot;
    ui->fon = background;
    // A worn piece can be taken off, not put on.
    cell->AddComponent<Button>()->onClick = {
        {"ItemUI.aboutEq()", cell}, Show(buttons.equip, false), Show(buttons.unequip, true)};
    // Hidden until something is worn, which leaves the empty-slot picture in view.
    cell->SetActive(false);
    // The mark belongs to the frame and not to the cell, so hiding the cell does not switch it
    // off.
    AddRarityShape(scene, frame, background, kSlotSize);
    // Appended in slot order, so the index is the slot.
    items.SelectedEquipmnets.emplace_back(cell);
  }
}

// Builds the picture, text and buttons for the chosen piece, and returns the two buttons that
// AddWornSlots wires into its taps.
DetailButtons AddDetailView(Scene& scene, GameObject* screen, ItemsControll& items) {
  GameObject* frame = AddImage(scene, screen, "detailFrame", {830, 48, 140, 140}, ItemsControll::kGrey, "ui/frame");
  GameObject* picture = scene.CreateObject("detailPicture", frame);
  picture->AddComponent<RectTransform>()->Stretch(12.0f);
  Paint(picture, Color::White());
  // No piece is chosen at first, and an image without a sprite would show as a white square.
  picture->SetActive(false);
  AddRarityShape(scene, frame, frame->GetComponent<Image>(), 140);
  items.iconAboutRamks = frame;
  items.iconAdout = picture;
  const InventoryLayout& layout = InventoryLayoutOf(scene);
  items.AboutText = AddLabel(scene, screen, "detailText", layout.detailText, "", 20, TextAnchor::UpperLeft);

  const Box left{830, layout.firstRow, 200, layout.rowHeight};
  const Box right{1050, layout.firstRow, 200, layout.rowHeight};
  const Box lowerLeft{830, layout.secondRow, 200, layout.rowHeight};
  const Box lowerRight{1050, layout.secondRow, 200, layout.rowHeight};
  DetailButtons buttons;
  // DoItEq takes the action as a number: 0 equips, 1 upgrades, 2 discards and 3 takes off. These
  // values have to match the ones the controller expects.
  buttons.equip =
      AddButton(scene, screen, "ButtonEquip", left, N_("Equip"), "ItemsControll.DoItEq(0)", nullptr)->gameObject();
  buttons.unequip =
      AddButton(scene, screen, "ButtonUnequip", left, N_("Take off"), "ItemsControll.DoItEq(3)", nullptr)->gameObject();
  buttons.unequip->SetActive(false);
  // The order is fixed by the field's use as a pair: the equip button first, the take-off button
  // second.
  items.ButtonsEquipAndUncup = {buttons.equip, buttons.unequip};
  AddButton(scene, screen, "ButtonUpgradePiece", right, N_("Upgrade"), "ItemsControll.DoItEq(1)", nullptr);
  // Discard only opens the question. The action itself, DoItEq(2), hangs on the dialog's own
  // button.
  AddButton(scene, screen, "ButtonDiscard", lowerLeft, N_("Discard"), "ItemsControll.OpenAccessPanel()", nullptr);
  AddBackButton(scene, screen, "ButtonCloseInventory", lowerRight, N_("Back"), screen);
  return buttons;
}

void AddDiscardConfirmation(Scene& scene, GameObject* screen, ItemsControll& items) {
  GameObject* confirm = AddDialog(scene, screen, "PanelDiscard", N_("Discard this piece?"), N_("It is gone for good."));
  GameObject* panel = DialogWindow(confirm);
  const bool phone = PhoneLayout(scene);
  // The hiding of the dialog is added as a second handler, so one tap both discards the piece and
  // closes the question. Keep has no handler of the controller and just closes it.
  AddButton(scene, panel, "ButtonDiscardYes", phone ? DialogChoiceBox(scene, 0) : Box{110, 226, 180, 56}, N_("Discard"),
            "ItemsControll.DoItEq(2)", nullptr)
      ->onClick.push_back(Show(confirm, false));
  AddBackButton(scene, panel, "ButtonDiscardNo", phone ? DialogChoiceBox(scene, 1) : Box{330, 226, 180, 56}, N_("Keep"),
                confirm);
  items.AccessPanel = confirm;
}

// Builds the upgrade window over a dimming layer that fills the screen. UpgradeEquipment gets the
// parts that show the piece, its stats and its price.
void AddUpgradePanel(Scene& scene, GameObject* screen, ItemsControll& items, UpgradeEquipment& upgrade) {
  GameObject* panel = AddFill(scene, screen, "PanelUpgrade");
  Paint(panel, menu_colors::Dim);
  GameObject* window = scene.CreateObject("Window", panel);
  const InventoryLayout& layout = InventoryLayoutOf(scene);
  // Anchored at the middle with no offset, so the window stays centred when its height differs
  // between desktop and phone.
  window->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {760.0f, layout.upgradeWindowHeight});
  Paint(window, menu_colors::Panel, "ui/panel");

  GameObject* frame = AddBox(scene, window, "upgradeFrame", {30, 30, 140, 140});
  upgrade.ramkaEq = Paint(frame, ItemsControll::kGrey, "ui/frame");
  GameObject* picture = scene.CreateObject("upgradePicture", frame);
  picture->AddComponent<RectTransform>()->Stretch(12.0f);
  upgrade.iconEq = Paint(picture, Color::White());
  // The mark reads ramkaEq, so the frame must have been painted and stored before this call.
  AddRarityShape(scene, frame, upgrade.ramkaEq.get(), 140);
  upgrade.stats = AddLabel(scene, window, "upgradeStats", {200, 30, 530, 250}, "", 20, TextAnchor::UpperLeft);
  upgrade.iconNeedGem = Paint(AddBox(scene, window, "upgradeGem", {30, 296, 80, 80}), Color::White());
  upgrade.need = AddLabel(scene, window, "upgradeNeed", {126, 290, 300, 130}, "", 20, TextAnchor::UpperLeft);
  upgrade.upgradeButton =
      AddButton(scene, window, "ButtonUpgradeEquipment", {490, layout.upgradeRow, 240, layout.upgradeButtonHeight},
                N_("Upgrade"), "UpgradeEquipment.Upgrade()", nullptr, menu_colors::Accent)
          ->gameObject();
  // Its foot level with the Upgrade button's.
  const float closeTop = layout.upgradeRow + layout.upgradeButtonHeight - layout.closeButtonHeight;
  // On a desktop closeTop is 396 + 60 - 50 = 406, so both buttons end at 456 in a window 480 high.
  AddBackButton(scene, window, "ButtonCloseUpgrade", {30, closeTop, 200, layout.closeButtonHeight}, N_("Close"), panel);
  upgrade.panel = panel;
  // Both controllers hold the same panel, so either can show or hide it.
  items.PunelUpgradeAccess = panel;
  panel->SetActive(false);
}

// Fills the lookup lists, pictures and names by id. In rareColors the empty colour comes first, so
// rarity r is at r + 1: legendary, rarity 3, is entry 4 of 0 to 4.
void SetContent(ItemsControll& items) {
  items.UIitems = EquipmentCatalog::Pictures();
  items.NamesItems = EquipmentCatalog::Names();
  items.UIresours = ResourceCatalog::Pictures();
  items.NamesResours = ResourceCatalog::Names();
  items.rareColors = {kEmptySlotColour};
  items.rareColors.insert(items.rareColors.end(), std::begin(kRarityColours), std::end(kRarityColours));
}

}  // namespace

// ItemsControll must already be on `controllers`, while UpgradeEquipment is added here, so a
// second call would add another one.
GameObject* BuildInventoryScreen(Scene& scene, GameObject* canvas, GameObject& controllers) {
  auto& items = *controllers.GetComponent<ItemsControll>();
  auto& upgrade = *controllers.AddComponent<UpgradeEquipment>();
  SetContent(items);
  GameObject* screen = AddScreen(scene, canvas, "InventoryScreen", N_("Inventory"));
  items.ContentIvEq = AddGrid(scene, screen, "ContentIvEq", {170, 48, 640, 400}, kPieceCell, 6);
  items.ContentIvRes = AddGrid(scene, screen, "ContentIvRes", {170, 464, 640, 240}, kResourceCell, 4);
  // The cells are templates outside the grids, which stay empty until pieces and resources are
  // listed.
  items.Inv_Eq = MakePieceCell(scene, items);
  items.Inv_Res = MakeResourceCell(scene, items);
  const DetailButtons buttons = AddDetailView(scene, screen, items);
  AddWornSlots(scene, screen, items, buttons);
  AddDiscardConfirmation(scene, screen, items);
  items.ErrorEquip =
      AddNotice(scene, screen, "PanelCannotWear", N_("Cannot wear"), N_("This class cannot wear that piece."));
  AddUpgradePanel(scene, screen, items, upgrade);
  return screen;
}

}  // namespace gelbound
