/*
 * Builds the advert's widget tree and leaves it hidden, for the AdOverlayView on the root to fill
 * and show. Objects are created from back to front: backdrop, card, picture, texts, close button
 * and, last, the box that asks for confirmation. The view is handed a reference to each widget it
 * has to change later. The buttons reach it through operation strings aimed at the root, so these
 * must match the names AdOverlayView registers.
 */
#include "scenes/overlays/AdOverlayPanel.h"

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/overlays/AdOverlayView.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// Centred on a 1280 x 720 canvas: 190 + 900 + 190 across and 90 + 540 + 90 down.
constexpr Box kCard{190, 90, 900, 540};
constexpr Color kBackdrop = Color::Rgb(6, 8, 14, 235);
constexpr Color kCardColor = Color::Rgb(30, 44, 40);
constexpr Color kPictureFrame = Color::Rgb(18, 26, 24);
constexpr Color kTitleColor = Color::Rgb(140, 230, 120);
// A finger's width on the smallest screen (48 px at 800 x 360).
constexpr float kTapHeight = 96.0f;

// Must run after the card's other children are added, so that the box lies over them. It starts
// hidden, and the view's Refresh shows it through `view.confirm`.
void BuildConfirm(Scene& scene, GameObject* card, GameObject* root, AdOverlayView& view) {
  GameObject* confirm = AddImage(scene, card, "AdvertConfirm", {130, 130, 640, 300}, menu_colors::Overlay);
  AddLabel(scene, confirm, "text", {30, 24, 580, 120}, N_("Close the advert and lose the reward?"), 30);
  AddButton(scene, confirm, "ButtonLoseReward", {40, 170, 260, kTapHeight}, N_("Close advert"),
            "AdOverlayView.ConfirmClose()", root);
  AddButton(scene, confirm, "ButtonKeepWatching", {340, 170, 260, kTapHeight}, N_("Keep watching"),
            "AdOverlayView.KeepWatching()", root, menu_colors::Accent);
  view.confirm = confirm;
  confirm->SetActive(false);
}

}  // namespace

GameObject* BuildAdOverlay(Scene& scene) {
  GameObject* root = scene.CreateObject("AdvertOverlay");
  root->AddComponent<RectTransform>()->Stretch();
  auto* view = root->AddComponent<AdOverlayView>();

  GameObject* panel = AddFill(scene, root, "AdvertPanel");
  panel->AddComponent<Image>()->color = kBackdrop;
  view->panel = panel;

  GameObject* card = AddImage(scene, panel, "Card", kCard, kCardColor);
  GameObject* frame =
      AddImage(scene, card, "Frame", {0, 0, kCard.width, kCard.height}, menu_colors::Marker, "ui/frame");
  auto* frameImage = frame->GetComponent<Image>();
  frameImage->preserveAspect = false;
  frameImage->raycastTarget = false;

  AddImage(scene, card, "PictureBack", {50, 140, 340, 340}, kPictureFrame);
  // The sprite is a placeholder: Refresh puts the advert's own picture here before the panel is
  // shown.
  view->picture =
      AddImage(scene, card, "Picture", {70, 160, 300, 300}, Color::White(), "class/0")->GetComponent<Image>();
  Text* title = AddLabel(scene, card, "title", {420, 180, 440, 90}, "", 48, TextAnchor::MiddleLeft);
  title->bold = true;
  title->color = kTitleColor;
  view->title = title;
  view->line = AddLabel(scene, card, "line", {420, 280, 440, 150}, "", 30, TextAnchor::UpperLeft);

  Text* status = AddLabel(scene, card, "status", {30, 20, 400, kTapHeight}, "", 26, TextAnchor::MiddleLeft);
  status->color = menu_colors::Muted;
  view->status = status;
  Button* close = AddButton(scene, card, "ButtonCloseAdvert", {kCard.width - 270, 20, 240, kTapHeight}, N_("Close"),
                            "AdOverlayView.Close()", root);
  view->closeButton = close;
  // Relies on AddButton naming its caption child "text"; the view rewrites that caption during the
  // countdown.
  view->closeLabel = close->gameObject()->transform.Find("text")->gameObject()->GetComponent<Text>();

  BuildConfirm(scene, card, root, *view);
  panel->SetActive(false);
  return root;
}

}  // namespace gelbound
