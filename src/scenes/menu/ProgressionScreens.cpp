#include "scenes/menu/ProgressionScreens.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/menu/ClassScreen.h"
#include "scenes/menu/InventoryScreen.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ShopScreen.h"

namespace gelbound {

namespace {

using namespace menu_ui;

constexpr Vector2 kOpenerSize{200.0f, 60.0f};
constexpr float kOpenerTop = 640.0f;

}  // namespace

void BuildProgressionScreens(Scene& scene, GameObject* canvas, GameObject& controllers) {
  // The openers come first, so that an open screen covers them.
  GameObject* openClasses = AddButton(scene, canvas, "ButtonClassScreen", {20.0f, kOpenerTop}, kOpenerSize, "Classes", {});
  GameObject* openInventory =
      AddButton(scene, canvas, "ButtonInventory", {230.0f, kOpenerTop}, kOpenerSize, "Inventory", {});
  GameObject* openShop = AddButton(scene, canvas, "ButtonShop", {440.0f, kOpenerTop}, kOpenerSize, "Shop", {});

  GameObject* classes = BuildClassScreen(scene, canvas, controllers);
  GameObject* inventory = BuildInventoryScreen(scene, canvas, controllers);
  GameObject* shop = BuildShopScreen(scene, canvas, controllers);
  BuildCompensationNotice(scene, canvas, controllers);

  // The start-up does not draw the class screen, and every inventory change
  // rebuilds the inventory screen: opening a screen brings it up to date.
  openClasses->GetComponent<Button>()->onClick = {Show(classes, true), {"UIdataControll.UpdateUiStats()", nullptr}};
  openInventory->GetComponent<Button>()->onClick = {
      Show(inventory, true), {"ItemsControll.UpdateUeSelectedEquipmnets()", nullptr},
      {"ItemsControll.GetUiInventory()", nullptr}};
  openShop->GetComponent<Button>()->onClick = {Show(shop, true)};
}

}  // namespace gelbound
