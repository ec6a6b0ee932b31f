/*
 * Mirrors the GameServicesOverlay into a fixed set of row widgets. Update asks every frame, but
 * the widgets are rewritten only when the overlay's revision number has moved on, so a change that
 * leaves the revision alone does not reach the screen.
 */
#include "scenes/overlays/GameServicesOverlayView.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "platform/sdk/gameservices/GameServicesOverlay.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace gelbound {

namespace {

constexpr Color kEarned = Color::Rgb(140, 230, 120);
constexpr Color kPlain = Color::Rgb(200, 200, 210);

}  // namespace

void GameServicesOverlayView::Start() { Refresh(); }

void GameServicesOverlayView::Update() { Refresh(); }

void GameServicesOverlayView::Close() {
  if (auto* services = GetEngine().FindService<GameServices>()) services->Overlay().Close();
  Refresh();
}

void GameServicesOverlayView::Refresh() {
  GameServices* services = GetEngine().FindService<GameServices>();
  if (!services) {
    if (panel) panel->SetActive(false);
    return;
  }
  const GameServicesOverlay& overlay = services->Overlay();
  // `drawnOnce_` forces the first draw, since an overlay still at revision 0 would otherwise match
  // the initial `drawnRevision_`.
  if (drawnOnce_ && overlay.Revision() == drawnRevision_) return;
  drawnOnce_ = true;
  drawnRevision_ = overlay.Revision();
  if (title) title->text = overlay.Title();
  const auto& lines = overlay.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // With 10 row widgets and 3 lines, rows 0 to 2 are filled and 3 to 9 hidden; lines beyond the
    // last widget are not shown.
    const bool shown = i < lines.size();
    if (rows[i]) rows[i]->SetActive(shown);
    if (!shown) continue;
    if (i < rowNames.size() && rowNames[i]) rowNames[i]->text = lines[i].name;
    if (i < rowValues.size() && rowValues[i]) {
      rowValues[i]->text = lines[i].value;
      rowValues[i]->color = lines[i].highlighted ? kEarned : kPlain;
    }
  }
  if (panel) panel->SetActive(overlay.IsOpen());
}

void GameServicesOverlayView::VisitRefs(RefVisitor& visit) { visit(panel, title, rows, rowNames, rowValues); }

}  // namespace gelbound
