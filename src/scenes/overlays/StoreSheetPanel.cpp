/*
 * Builds the widget tree of the purchase sheet once and wires it to a StoreSheetView on the root.
 * The view is given the panel, title and price to drive later, and the two buttons reach it by
 * operation name through the root object. The root stays active and only the panel below it is
 * switched off, so the view keeps updating and can open the panel.
 */
#include "scenes/overlays/StoreSheetPanel.h"

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/overlays/StoreSheetView.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// A phone's store sheet rises from the bottom edge and leaves the game
// visible, dimmed, above it.
constexpr Box kSheet{240, 330, 800, 390};
constexpr Color kBackdrop = Color::Rgb(6, 8, 14, 200);
constexpr Color kSheetColor = Color::Rgb(245, 246, 250);
constexpr Color kInk = Color::Rgb(28, 30, 40);
constexpr Color kQuiet = Color::Rgb(90, 96, 112);
constexpr Color kBuyColor = Color::Rgb(26, 115, 232);
// A finger's width on the smallest screen (48 px at 800 x 360).
constexpr float kTapHeight = 96.0f;

}  // namespace

GameObject* BuildStoreSheet(Scene& scene) {
  GameObject* root = scene.CreateObject("StoreSheet");
  root->AddComponent<RectTransform>()->Stretch();
  auto* view = root->AddComponent<StoreSheetView>();

  GameObject* panel = AddFill(scene, root, "StorePanel");
  panel->AddComponent<Image>()->color = kBackdrop;
  view->panel = panel;

  // The sheet ends at 330 + 390 = 720, the layout's bottom edge, and its 800 of width leaves 240
  // on either side of 1280.
  GameObject* sheet = AddImage(scene, panel, "Sheet", kSheet, kSheetColor);
  Text* store = AddLabel(scene, sheet, "store", {40, 24, 720, 40}, N_("Store"), 24, TextAnchor::MiddleLeft);
  store->color = kQuiet;
  Text* title = AddLabel(scene, sheet, "title", {40, 76, 480, 64}, "", 38, TextAnchor::MiddleLeft);
  title->bold = true;
  title->color = kInk;
  view->title = title;
  // The price's box starts at 520, where the title's ends (40 + 480), so a long title and the
  // price have separate room.
  Text* price = AddLabel(scene, sheet, "price", {520, 76, 240, 64}, "", 38, TextAnchor::MiddleRight);
  price->bold = true;
  price->color = kInk;
  view->price = price;
  Text* note = AddLabel(scene, sheet, "note", {40, 150, 720, 40}, N_("Paid through your store account"), 22,
                        TextAnchor::MiddleLeft);
  note->color = kQuiet;

  // The operation string must name a class and method that StoreSheetView::RegisterOperations
  // registers, so a rename there has to be repeated here.
  Button* cancel = AddButton(scene, sheet, "ButtonStoreCancel", {40, 240, 340, kTapHeight}, N_("Cancel"),
                             "StoreSheetView.Cancel()", root, menu_colors::ButtonFace);
  cancel->cancel = true;  // Escape and the controller's B cancel, as on a phone's back key
  AddButton(scene, sheet, "ButtonStoreBuy", {420, 240, 340, kTapHeight}, N_("Buy"), "StoreSheetView.Buy()", root,
            kBuyColor);
  panel->SetActive(false);
  return root;
}

}  // namespace gelbound
