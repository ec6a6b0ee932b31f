#include "scenes/menu/ProgressionScreens.h"

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "scenes/menu/ClassScreen.h"
#include "scenes/menu/InventoryScreen.h"
#include "scenes/menu/ShopScreen.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// In the top row of the lobby, between its exit and its market and settings:
// the first opener's box, and how far the next one lies to its right.
struct OpenersLayout {
  Box first;
  float step;
};
constexpr OpenersLayout kDesktopOpeners{{410, 20, 160, 56}, 170};
constexpr OpenersLayout kPhoneOpeners{{228, 10, 196, kFingertip}, 208};

Box OpenerBox(const Scene& scene, int place) {
  const OpenersLayout& layout = ByLayout(scene, kDesktopOpeners, kPhoneOpeners);
  return {layout.first.x + layout.step * place, layout.first.y, layout.first.width, layout.first.height};
}

}  // namespace

std::vector<Button*> BuildProgressionScreens(Scene& scene, GameObject* canvas, GameObject& controllers) {
  // The openers come first, so that an open screen covers them.
  Button* openClasses = AddButton(scene, canvas, "ButtonClassScreen", OpenerBox(scene, 0), N_("Classes"), "", nullptr);
  Button* openInventory =
      AddButton(scene, canvas, "ButtonInventory", OpenerBox(scene, 1), N_("Inventory"), "", nullptr);
  Button* openShop = AddButton(scene, canvas, "ButtonShop", OpenerBox(scene, 2), N_("Shop"), "", nullptr);

  GameObject* classes = BuildClassScreen(scene, canvas, controllers);
  GameObject* inventory = BuildInventoryScreen(scene, canvas, controllers);
  GameObject* shop = BuildShopScreen(scene, canvas, controllers);
  BuildCompensationNotice(scene, canvas, controllers);

  // The start-up does not draw the class screen, and every inventory change
  // rebuilds the inventory screen: opening a screen brings it up to date.
  openClasses->onClick = {Show(classes, true), {"UIdataControll.UpdateUiStats()", nullptr}};
  openInventory->onClick = {Show(inventory, true),
                            {"ItemsControll.UpdateUeSelectedEquipmnets()", nullptr},
                            {"ItemsControll.GetUiInventory()", nullptr}};
  openShop->onClick = {Show(shop, true)};
  return {openClasses, openInventory, openShop};
}

}  // namespace gelbound
