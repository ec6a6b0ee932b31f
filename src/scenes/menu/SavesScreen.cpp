#include "scenes/menu/SavesScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "profile/SavesControll.h"
#include "scenes/menu/StartupScreens.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// As wide as the screen allows: a save's line runs long, longer still in Russian.
constexpr float kWindowWidth = 1240.0f;
constexpr float kWindowHeight = 660.0f;
constexpr float kRowTop = 70.0f;
constexpr float kRowHeight = 62.0f;
constexpr float kRestoreWidth = 130.0f;

GameObject* AddWindow(Scene& scene, GameObject* canvas, const std::string& name, Box box) {
  GameObject* panel = AddFill(scene, canvas, name);
  Paint(panel, menu_colors::Overlay);
  GameObject* window = AddImage(scene, panel, "Window", box, menu_colors::Panel);
  panel->SetActive(false);
  return window;
}

void BuildRows(Scene& scene, GameObject* window, SavesControll& saves) {
  for (int row = 0; row < SavesControll::kRowsPerPage; ++row) {
    GameObject* object = AddBox(scene, window, "Row" + std::to_string(row),
                                {20.0f, kRowTop + row * kRowHeight, kWindowWidth - 40.0f, kRowHeight - 6.0f});
    AddLabel(scene, object, "text", {0.0f, 0.0f, kWindowWidth - 60.0f - kRestoreWidth, kRowHeight - 6.0f}, "", 16,
             TextAnchor::MiddleLeft);
    AddButton(scene, object, "ButtonRestore", {kWindowWidth - 40.0f - kRestoreWidth, 4.0f, kRestoreWidth, 48.0f},
              N_("Restore"), "SavesControll.AskRestore(" + std::to_string(row) + ")", nullptr);
    saves.rows.emplace_back(object);
  }
}

}  // namespace

void BuildSavesScreen(Scene& scene, GameObject* canvas, DataControll& keeper) {
  auto* saves = keeper.gameObject()->AddComponent<SavesControll>();
  saves->dataControll = &keeper;
  // The last row of the account window, under the cloud's.
  AddButton(scene, AccountWindow(keeper), "ButtonSaves", AccountRow(3), N_("Saves"), "SavesControll.OpenSaves()",
            nullptr);

  GameObject* window =
      AddWindow(scene, canvas, "PanelSaves",
                {(1280.0f - kWindowWidth) / 2, (720.0f - kWindowHeight) / 2, kWindowWidth, kWindowHeight});
  saves->PanelSaves = window->transform.parent()->gameObject();
  AddLabel(scene, window, "title", {20.0f, 10.0f, 400.0f, 50.0f}, N_("Saves"), 32, TextAnchor::MiddleLeft);
  BuildRows(scene, window, *saves);
  const float footY = kWindowHeight - 70.0f;
  AddButton(scene, window, "ButtonPreviousPage", {20.0f, footY, 160.0f, 56.0f}, N_("Previous"),
            "SavesControll.PreviousPage()", nullptr);
  saves->pageText = AddLabel(scene, window, "pageText", {200.0f, footY, 400.0f, 56.0f}, "", 22);
  AddButton(scene, window, "ButtonNextPage", {620.0f, footY, 160.0f, 56.0f}, N_("Next"), "SavesControll.NextPage()",
            nullptr);
  AddButton(scene, window, "ButtonCloseSaves", {kWindowWidth - 180.0f, footY, 160.0f, 56.0f}, N_("Close"),
            "SavesControll.CloseSaves()", nullptr)
      ->cancel = true;

  GameObject* confirm = AddWindow(scene, canvas, "PanelConfirmRestore", {190.0f, 200.0f, 900.0f, 320.0f});
  saves->PanelConfirmRestore = confirm->transform.parent()->gameObject();
  saves->confirmText = AddLabel(scene, confirm, "text", {20.0f, 20.0f, 860.0f, 200.0f}, "", 20, TextAnchor::UpperLeft);
  AddButton(scene, confirm, "ButtonConfirmRestore", {120.0f, 240.0f, 300.0f, 60.0f}, N_("Restore"),
            "SavesControll.ConfirmRestore()", nullptr, menu_colors::Accent);
  AddButton(scene, confirm, "ButtonCancelRestore", {480.0f, 240.0f, 300.0f, 60.0f}, N_("Cancel"),
            "SavesControll.CancelRestore()", nullptr)
      ->cancel = true;
}

}  // namespace gelbound
