#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class OperationRegistry;
class Text;

// Shows the store's purchase sheet (the platform's StoreSheet) in widgets:
// `panel` while the sheet is up, with the product's title and price; Buy and
// Cancel answer it. It sits on an object that stays shown, since `panel` is
// hidden most of the time, and finds the store through the engine. A sheet
// still up when the scene goes is cancelled: nothing else would show it.
class StoreSheetView : public ComponentOf<StoreSheetView> {
 public:
  ObjectRef panel;
  Ref<Text> title;
  Ref<Text> price;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Buy();
  void Cancel();

  void VisitRefs(RefVisitor& visit) override;
  static void RegisterOperations(OperationRegistry& registry);

 private:
  void Refresh();
};

}  // namespace gelbound
