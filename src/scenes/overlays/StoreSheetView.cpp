/*
 * Keeps the widgets in step with the store's sheet by polling: Refresh copies its state into the
 * panel, while Buy and Cancel pass the press on and refresh straight away. The view keeps no
 * purchase state of its own; the sheet is looked up anew each time, and a missing store reads as a
 * closed sheet.
 */
#include "scenes/overlays/StoreSheetView.h"

#include "platform/core/GameObject.h"
#include "platform/core/OperationRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreSheet.h"
#include "platform/ui/Text.h"

namespace gelbound {

namespace {

StoreSheet* SheetOf(Engine& engine) {
  Store* store = engine.FindService<Store>();
  return store ? &store->Sheet() : nullptr;
}

}  // namespace

void StoreSheetView::Start() { Refresh(); }

void StoreSheetView::Update() { Refresh(); }

void StoreSheetView::OnDestroy() {
  if (StoreSheet* sheet = SheetOf(GetEngine()); sheet && sheet->IsOpen()) sheet->PressCancel();
}

void StoreSheetView::Buy() {
  if (StoreSheet* sheet = SheetOf(GetEngine())) sheet->PressBuy();
  Refresh();
}

void StoreSheetView::Cancel() {
  if (StoreSheet* sheet = SheetOf(GetEngine())) sheet->PressCancel();
  Refresh();
}

void StoreSheetView::Refresh() {
  const StoreSheet* sheet = SheetOf(GetEngine());
  const bool open = sheet && sheet->IsOpen();
  // The texts are written before the panel is shown, so it does not appear with the previous
  // product's. While closed, the old texts stay in the hidden panel.
  if (open) {
    if (title) title->text = sheet->Product().title;
    if (price) price->text = sheet->Product().price;
  }
  if (panel && panel->activeSelf() != open) panel->SetActive(open);
}

void StoreSheetView::VisitRefs(RefVisitor& visit) { visit(panel, title, price); }

void StoreSheetView::RegisterOperations(OperationRegistry& registry) {
  registry.Class<StoreSheetView>("StoreSheetView")
      .Op("Buy", &StoreSheetView::Buy)
      .Op("Cancel", &StoreSheetView::Cancel);
}

}  // namespace gelbound
