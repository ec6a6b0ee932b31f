#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "profile/SaveList.h"

namespace gelbound {

class DataControll;
class Text;

// The Saves screen: the versions the cloud keeps and the device's last
// profiles, each with its details, a page at a time; a restore asks first,
// keeps the current profile among the device's backups, loads the chosen
// one and, when signed in, writes it as the cloud's newest version, so a
// restore never loses anything.
class SavesControll : public ComponentOf<SavesControll> {
 public:
  // Set up with the scene.
  ObjectRef PanelSaves;
  // A page's rows (as many as the screen has room for), each with a child
  // "text" and a child "ButtonRestore".
  std::vector<ObjectRef> rows;
  Ref<Text> pageText;
  ObjectRef PanelConfirmRestore;
  Ref<Text> confirmText;
  Ref<DataControll> dataControll;

  void VisitRefs(RefVisitor& visit) override;

  // Shows the screen with the device's saves at once and the cloud's as
  // soon as the services answer.
  void OpenSaves();
  void CloseSaves();
  void NextPage();
  void PreviousPage();
  // The restore button of row `row` on the page shown: asks first.
  void AskRestore(int row);
  void ConfirmRestore();
  void CancelRestore();

  const std::vector<SaveEntry>& Entries() const { return entries_; }

  static void RegisterOperations(OperationRegistry& registry);

 private:
  int RowsPerPage() const { return std::max(1, static_cast<int>(rows.size())); }
  void Refresh();
  void ShowPage();

  std::vector<SavedGameVersion> cloud_;
  std::vector<SaveEntry> entries_;
  int page_ = 0;
  int chosen_ = -1;
};

}  // namespace gelbound
