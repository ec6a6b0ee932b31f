/*
 * Polls the platform's AdOverlay every frame and copies its state into the widgets, keeping no
 * advert state of its own. Button presses go the other way: each operation passes the press to the
 * overlay, which decides what it means, and then refreshes so the outcome shows without waiting
 * for the next Update.
 */
#include "scenes/overlays/AdOverlayView.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/adverts/AdOverlay.h"
#include "platform/sdk/adverts/Adverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gelbound {

namespace {

// Null when the engine has no Adverts service; the presses then do nothing and Refresh keeps the
// panel hidden.
AdOverlay* OverlayOf(Engine& engine) {
  Adverts* adverts = engine.FindService<Adverts>();
  return adverts ? &adverts->Overlay() : nullptr;
}

// Seconds left as the countdown shows them: 4.2 reads 5, and 4 plus the
// rounding of a sum of frame times reads 4.
std::string WholeSeconds(double seconds) { return std::to_string(static_cast<int>(std::ceil(seconds - 1e-6))); }

// The advert's kind is tested first, so an interstitial never mentions a reward. For other kinds,
// 4.2 seconds left gives "Reward in 5 s" until the reward is earned.
std::string StatusText(const AdOverlay& overlay) {
  if (overlay.Kind() == AdvertKind::Interstitial) return N_("Advert");
  if (overlay.RewardEarned()) return N_("Reward earned");
  return Placed(Tr("Reward in %1 s"), {WholeSeconds(overlay.SecondsLeft())});
}

// Uses the same test that makes the button interactable in Refresh, so the plain "Close" appears
// just when a press is accepted.
std::string CloseText(const AdOverlay& overlay) {
  if (overlay.CanPressClose()) return N_("Close");
  return Placed(Tr("Close in %1"), {WholeSeconds(overlay.SecondsLeft())});
}

}  // namespace

void AdOverlayView::Start() { Refresh(); }

void AdOverlayView::Update() { Refresh(); }

void AdOverlayView::Close() {
  if (AdOverlay* overlay = OverlayOf(GetEngine())) overlay->PressClose();
  Refresh();
}

void AdOverlayView::ConfirmClose() {
  if (AdOverlay* overlay = OverlayOf(GetEngine())) overlay->ConfirmClose();
  Refresh();
}

void AdOverlayView::KeepWatching() {
  if (AdOverlay* overlay = OverlayOf(GetEngine())) overlay->KeepWatching();
  Refresh();
}

void AdOverlayView::Refresh() {
  const AdOverlay* overlay = OverlayOf(GetEngine());
  const bool open = overlay && overlay->IsOpen();
  if (open) {
    const HouseAdvert& card = overlay->Card();
    if (picture) picture->sprite = card.picture;
    if (title) title->text = card.title;
    if (line) line->text = card.line;
    if (status) status->text = StatusText(*overlay);
    if (closeLabel) closeLabel->text = CloseText(*overlay);
    if (closeButton) closeButton->interactable = overlay->CanPressClose();
    // Runs every frame, so SetActive is called only on a change of state.
    if (confirm && confirm->activeSelf() != overlay->AsksToConfirm()) confirm->SetActive(overlay->AsksToConfirm());
  }
  // Comes after the fill, so a newly opened panel never shows the previous advert's content. While
  // closed, the widgets keep their old values behind the hidden panel.
  if (panel && panel->activeSelf() != open) panel->SetActive(open);
}

void AdOverlayView::VisitRefs(RefVisitor& visit) {
  visit(panel, picture, title, line, status, closeButton, closeLabel, confirm);
}

// These names are what the onClick strings in AdOverlayPanel.cpp refer to; rename both together.
void AdOverlayView::RegisterOperations(OperationRegistry& registry) {
  registry.Class<AdOverlayView>("AdOverlayView")
      .Op("Close", &AdOverlayView::Close)
      .Op("ConfirmClose", &AdOverlayView::ConfirmClose)
      .Op("KeepWatching", &AdOverlayView::KeepWatching);
}

}  // namespace gelbound
