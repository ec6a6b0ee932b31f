/*
 * Drives the saves panel, which lists saves in pages of rows and restores the one a player
 * confirms. OpenSaves first shows what the device has and fills in the cloud's versions when their
 * answer arrives. Refresh rebuilds the entries from both sources, and ShowPage puts one page of
 * them into the row objects. Restoring takes two steps, AskRestore and then ConfirmRestore or
 * CancelRestore.
 */
#include "profile/SavesControll.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"

namespace gelbound {

namespace {

constexpr const char* kSavedGameName = "PlayerData";

void Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SavesControll::VisitRefs(RefVisitor& visit) {
  visit(PanelSaves, rows, pageText, PanelConfirmRestore, confirmText, dataControll);
}

void SavesControll::OpenSaves() {
  Show(PanelSaves, true);
  Show(PanelConfirmRestore, false);
  page_ = 0;
  // Drops the versions of an earlier opening, so that without a sign-in or an answer only the
  // device's backups are listed.
  cloud_.clear();
  Refresh();
  GameServices* services = GetEngine().FindService<GameServices>();
  if (!services || !services->IsSignedIn()) return;
  // The answer may arrive when this object is gone, so the callback holds a Ref and checks it
  // instead of using a bare pointer.
  Ref<SavesControll> self(this);
  services->ListVersions(kSavedGameName, [self](RequestStatus status, const std::vector<SavedGameVersion>& versions) {
    SavesControll* saves = self.get();
    if (!saves) return;
    if (status != RequestStatus::Success) {
      Debug::LogWarning("Saves: the cloud's versions could not be listed: " + std::string(ToString(status)));
      return;
    }
    saves->cloud_ = versions;
    saves->Refresh();
  });
}

void SavesControll::CloseSaves() {
  Show(PanelSaves, false);
  Show(PanelConfirmRestore, false);
}

void SavesControll::Refresh() {
  entries_ = ListSaves(cloud_, Prefs(), Tr);
  ShowPage();
}

void SavesControll::ShowPage() {
  // Rounds up: 9 entries at 4 rows a page give (9 + 3) / 4 = 3 pages. An empty list still counts
  // as one page, which keeps the clamp's upper bound from going below 0.
  const int pages = std::max(1, static_cast<int>((entries_.size() + RowsPerPage() - 1) / RowsPerPage()));
  // NextPage and PreviousPage step without checking and rely on this to stay in range; it also
  // helps when the list has become shorter.
  page_ = std::clamp(page_, 0, pages - 1);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const std::size_t index = static_cast<std::size_t>(page_ * RowsPerPage() + row);
    GameObject* object = rows[row].get();
    if (!object) continue;
    object->SetActive(index < entries_.size());
    if (index >= entries_.size()) continue;
    if (Transform* text = object->transform.Find("text")) {
      if (Text* label = text->gameObject()->GetComponent<Text>()) label->text = entries_[index].Line(" | ");
    }
    if (Transform* restore = object->transform.Find("ButtonRestore")) {
      // An unreadable save keeps its row but offers no restore button.
      restore->gameObject()->SetActive(entries_[index].readable);
    }
  }
  if (pageText) {
    pageText->text = entries_.empty() ? N_("No saves yet")
                                      : Placed(Tr("Page %1 of %2"), {std::to_string(page_ + 1), std::to_string(pages)});
  }
}

void SavesControll::NextPage() {
  ++page_;
  ShowPage();
}

void SavesControll::PreviousPage() {
  --page_;
  ShowPage();
}

void SavesControll::AskRestore(int row) {
  const int index = page_ * RowsPerPage() + row;
  // A negative row is refused by itself, because on a later page it would give a valid index: page
  // 1 with 4 rows and row -1 gives 3.
  if (row < 0 || index >= static_cast<int>(entries_.size()) || !entries_[index].readable) return;
  chosen_ = index;
  if (confirmText) {
    confirmText->text = Tr("Restore this save? Your current one is kept and can be restored.") + "\n" +
                        entries_[index].label + "\n" + entries_[index].details;
  }
  Show(PanelConfirmRestore, true);
}

void SavesControll::CancelRestore() {
  chosen_ = -1;
  Show(PanelConfirmRestore, false);
}

void SavesControll::ConfirmRestore() {
  Show(PanelConfirmRestore, false);
  DataControll* keeper = dataControll.get();
  if (chosen_ < 0 || chosen_ >= static_cast<int>(entries_.size()) || !keeper) return;
  // A copy, so the text does not depend on what later calls do to the entries.
  const SaveEntry entry = entries_[chosen_];
  // Cleared before the work starts, so a second confirmation does nothing until AskRestore has
  // chosen again.
  chosen_ = -1;
  // Has to come before the load, while the holders still have the current profile.
  keeper->KeepLocalBackup(N_("before a restore"));
  // A failed load ends here, with no menu reload and nothing written to the cloud.
  if (std::optional<ProfileLoadError> error = keeper->LoadProfileText(entry.text)) {
    Debug::LogWarning("Saves: the save chosen could not be loaded: " + error->Describe());
    return;
  }
  keeper->MainMenuLoad();
  GameServices* services = GetEngine().FindService<GameServices>();
  if (services && services->IsSignedIn()) keeper->Cloud().WriteChosen(*keeper);
  // Builds the list anew from the first page and asks the cloud again.
  OpenSaves();
}

void SavesControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<SavesControll>("SavesControll")
      .Op("OpenSaves", &SavesControll::OpenSaves)
      .Op("CloseSaves", &SavesControll::CloseSaves)
      .Op("NextPage", &SavesControll::NextPage)
      .Op("PreviousPage", &SavesControll::PreviousPage)
      .Op("AskRestore", &SavesControll::AskRestore)
      .Op("ConfirmRestore", &SavesControll::ConfirmRestore)
      .Op("CancelRestore", &SavesControll::CancelRestore);
}

}  // namespace gelbound
