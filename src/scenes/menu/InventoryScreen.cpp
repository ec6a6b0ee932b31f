#include "scenes/menu/InventoryScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/ItemUI.h"
#include "progression/ItemsControll.h"
#include "progression/UpgradeEquipment.h"
#include "scenes/menu/EquipmentCatalog.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResourceCatalog.h"

namespace gelbound {

namespace {

using namespace menu_ui;

constexpr Color kEmptySlotColour = Color::Rgb(70, 74, 88);
// Common, uncommon, rare, legendary: the colours of the pieces' frames and gems.
constexpr Color kRarityColours[] = {Color::Rgb(170, 178, 190), Color::Rgb(88, 201, 107), Color::Rgb(76, 155, 255),
                                    Color::Rgb(255, 182, 54)};
constexpr Color kGridColour = Color::Rgb(30, 34, 52);

constexpr Vector2 kPieceCell{90.0f, 90.0f};
constexpr Vector2 kResourceCell{148.0f, 64.0f};
constexpr float kSlotSize = 110.0f;

// The buttons of the detail view that a worn-slot tap swaps.
struct DetailButtons {
  GameObject* equip = nullptr;
  GameObject* unequip = nullptr;
};

GameObject* AddGrid(Scene& scene, GameObject* screen, const std::string& name, Vector2 topLeft, Vector2 size,
                    Vector2 cell, int columns) {
  GameObject* grid = AddBox(scene, screen, name, topLeft, size);
  AddImage(grid, kGridColour);
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = cell;
  layout->columns = columns;
  return grid;
}

GameObject* MakePieceCell(Scene& scene, ItemsControll& items) {
  GameObject* cell = scene.CreateTemplate("InvEqCell");
  cell->AddComponent<RectTransform>()->sizeDelta = kPieceCell;
  Image* background = AddImage(cell, kRarityColours[0], "ui/frame");
  auto* ui = cell->AddComponent<ItemUI>();
  ui->itemsController = &items;
  ui->fon = background;
  cell->AddComponent<Button>()->onClick = {{"ItemUI.about()", cell}};
  GameObject* picture = scene.CreateObject("Image", cell);
  picture->AddComponent<RectTransform>()->Stretch(8.0f);
  AddImage(picture, Color::White())->raycastTarget = false;
  return cell;
}

GameObject* MakeResourceCell(Scene& scene, ItemsControll& items) {
  GameObject* cell = scene.CreateTemplate("InvResCell");
  cell->AddComponent<RectTransform>()->sizeDelta = kResourceCell;
  AddImage(cell, kWindowColour, "ui/panel");
  cell->AddComponent<ItemUI>()->itemsController = &items;  // no fon: its id is no piece
  AddImage(AddBox(scene, cell, "Image", {4.0f, 4.0f}, {56.0f, 56.0f}), Color::White());
  AddLabel(scene, cell, "name", {64.0f, 4.0f}, {82.0f, 30.0f}, "", 15, TextAnchor::MiddleLeft);
  AddLabel(scene, cell, "count", {64.0f, 32.0f}, {82.0f, 28.0f}, "", 18, TextAnchor::MiddleLeft)->bold = true;
  return cell;
}

void AddWornSlots(Scene& scene, GameObject* screen, ItemsControll& items, const DetailButtons& buttons) {
  AddLabel(scene, screen, "wornTitle", {20.0f, 44.0f}, {130.0f, 36.0f}, "Worn", 22);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    GameObject* frame = AddBox(scene, screen, "Slot" + std::to_string(slot), {30.0f, 86.0f + slot * 150.0f},
                               {kSlotSize, kSlotSize});
    Image* background = AddImage(frame, ItemsControll::kGrey, "ui/frame");
    GameObject* empty = scene.CreateObject("Empty", frame);
    empty->AddComponent<RectTransform>()->Stretch(10.0f);
    AddImage(empty, Color::White(), "ui/slot/" + std::to_string(slot))->raycastTarget = false;
    GameObject* cell = scene.CreateObject("Cell", frame);
    cell->AddComponent<RectTransform>()->Stretch(10.0f);
    AddImage(cell, Color::White());
    auto* ui = cell->AddComponent<ItemUI>();
    ui->itemsController = &items;
    ui->isInv = false;
    ui->id = slot;
    ui->fon = background;
    // A worn piece can be taken off, not put on.
    cell->AddComponent<Button>()->onClick = {
        {"ItemUI.aboutEq()", cell}, Show(buttons.equip, false), Show(buttons.unequip, true)};
    cell->SetActive(false);
    items.SelectedEquipmnets.emplace_back(cell);
  }
}

DetailButtons AddDetailView(Scene& scene, GameObject* screen, ItemsControll& items) {
  GameObject* frame = AddBox(scene, screen, "detailFrame", {830.0f, 48.0f}, {140.0f, 140.0f});
  AddImage(frame, ItemsControll::kGrey, "ui/frame");
  GameObject* picture = scene.CreateObject("detailPicture", frame);
  picture->AddComponent<RectTransform>()->Stretch(12.0f);
  AddImage(picture, Color::White());
  picture->SetActive(false);
  items.iconAboutRamks = frame;
  items.iconAdout = picture;
  Text* about = AddLabel(scene, screen, "detailText", {830.0f, 200.0f}, {420.0f, 300.0f}, "", 20, TextAnchor::UpperLeft);
  items.AboutText = about;

  DetailButtons buttons;
  buttons.equip = AddButton(scene, screen, "ButtonEquip", {830.0f, 514.0f}, {200.0f, 56.0f}, "Equip",
                            {{"ItemsControll.DoItEq(0)", nullptr}});
  buttons.unequip = AddButton(scene, screen, "ButtonUnequip", {830.0f, 514.0f}, {200.0f, 56.0f}, "Take off",
                              {{"ItemsControll.DoItEq(3)", nullptr}});
  buttons.unequip->SetActive(false);
  items.ButtonsEquipAndUncup = {buttons.equip, buttons.unequip};
  AddButton(scene, screen, "ButtonUpgradePiece", {1050.0f, 514.0f}, {200.0f, 56.0f}, "Upgrade",
            {{"ItemsControll.DoItEq(1)", nullptr}});
  AddButton(scene, screen, "ButtonDiscard", {830.0f, 584.0f}, {200.0f, 56.0f}, "Discard",
            {{"ItemsControll.OpenAccessPanel()", nullptr}});
  AddButton(scene, screen, "ButtonCloseInventory", {1050.0f, 584.0f}, {200.0f, 56.0f}, "Back", {Show(screen, false)});
  return buttons;
}

void AddDiscardConfirmation(Scene& scene, GameObject* screen, ItemsControll& items) {
  GameObject* confirm = AddDialog(scene, screen, "PanelDiscard", "Discard this piece?", "It is gone for good.");
  GameObject* panel = DialogWindow(confirm);
  AddButton(scene, panel, "ButtonDiscardYes", {110.0f, 226.0f}, {180.0f, 56.0f}, "Discard",
            {{"ItemsControll.DoItEq(2)", nullptr}, Show(confirm, false)});
  AddButton(scene, panel, "ButtonDiscardNo", {330.0f, 226.0f}, {180.0f, 56.0f}, "Keep", {Show(confirm, false)});
  items.AccessPanel = confirm;
}

void AddUpgradePanel(Scene& scene, GameObject* screen, ItemsControll& items, UpgradeEquipment& upgrade) {
  GameObject* panel = scene.CreateObject("PanelUpgrade", screen);
  panel->AddComponent<RectTransform>()->Stretch();
  AddImage(panel, kDimColour);
  GameObject* window = scene.CreateObject("Window", panel);
  window->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {760.0f, 480.0f});
  AddImage(window, kWindowColour, "ui/panel");

  GameObject* frame = AddBox(scene, window, "upgradeFrame", {30.0f, 30.0f}, {140.0f, 140.0f});
  upgrade.ramkaEq = AddImage(frame, ItemsControll::kGrey, "ui/frame");
  GameObject* picture = scene.CreateObject("upgradePicture", frame);
  picture->AddComponent<RectTransform>()->Stretch(12.0f);
  upgrade.iconEq = AddImage(picture, Color::White());
  upgrade.stats = AddLabel(scene, window, "upgradeStats", {200.0f, 30.0f}, {530.0f, 250.0f}, "", 20, TextAnchor::UpperLeft);
  upgrade.iconNeedGem = AddImage(AddBox(scene, window, "upgradeGem", {30.0f, 296.0f}, {80.0f, 80.0f}), Color::White());
  upgrade.need = AddLabel(scene, window, "upgradeNeed", {126.0f, 290.0f}, {300.0f, 130.0f}, "", 20, TextAnchor::UpperLeft);
  upgrade.upgradeButton = AddButton(scene, window, "ButtonUpgradeEquipment", {490.0f, 396.0f}, {240.0f, 60.0f},
                                    "Upgrade", {{"UpgradeEquipment.Upgrade()", nullptr}});
  AddButton(scene, window, "ButtonCloseUpgrade", {30.0f, 406.0f}, {200.0f, 50.0f}, "Close", {Show(panel, false)});
  upgrade.panel = panel;
  items.PunelUpgradeAccess = panel;
  panel->SetActive(false);
}

void SetContent(ItemsControll& items) {
  items.UIitems = EquipmentCatalog::Pictures();
  items.NamesItems = EquipmentCatalog::Names();
  items.UIresours = ResourceCatalog::Pictures();
  items.NamesResours = ResourceCatalog::Names();
  items.rareColors = {kEmptySlotColour};
  items.rareColors.insert(items.rareColors.end(), std::begin(kRarityColours), std::end(kRarityColours));
}

}  // namespace

GameObject* BuildInventoryScreen(Scene& scene, GameObject* canvas, GameObject& controllers) {
  auto& items = *controllers.GetComponent<ItemsControll>();
  auto& upgrade = *controllers.AddComponent<UpgradeEquipment>();
  SetContent(items);
  GameObject* screen = AddScreen(scene, canvas, "InventoryScreen", "Inventory");
  items.ContentIvEq = AddGrid(scene, screen, "ContentIvEq", {170.0f, 48.0f}, {640.0f, 400.0f}, kPieceCell, 6);
  items.ContentIvRes = AddGrid(scene, screen, "ContentIvRes", {170.0f, 464.0f}, {640.0f, 240.0f}, kResourceCell, 4);
  items.Inv_Eq = MakePieceCell(scene, items);
  items.Inv_Res = MakeResourceCell(scene, items);
  const DetailButtons buttons = AddDetailView(scene, screen, items);
  AddWornSlots(scene, screen, items, buttons);
  AddDiscardConfirmation(scene, screen, items);
  items.ErrorEquip = AddNotice(scene, screen, "PanelCannotWear", "Cannot wear", "This class cannot wear that piece.");
  AddUpgradePanel(scene, screen, items, upgrade);
  return screen;
}

}  // namespace gelbound
