/*
 * Lays out two hidden panels, the page of saves and the question asked before a restore, and wires
 * both to a SavesControll on the keeper's object. The account window must exist first, since the
 * opener goes into its fourth row. A row's Restore button calls AskRestore with its row number;
 * the question's own buttons then call ConfirmRestore or CancelRestore, so a restore takes two
 * presses. Sizes come from the desktop or the phone table, and the rows, the texts and the panels
 * are handed to the controller as they are made.
 */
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
constexpr float kRowTop = 70.0f;
constexpr float kRestoreWidth = 130.0f;

// The saves' window: how many rows a page has, their step and the buttons'
// height, and the restore question's window and buttons; on a phone fewer
// rows a page, each a fingertip tall.
struct SavesLayout {
  float windowHeight;
  int rows;
  float rowStep, buttonHeight, footHeight;
  // Measured on the canvas and centred by hand: on a desktop (1280 - 900) / 2 = 190 and (720 -
  // 320) / 2 = 200. The button top below counts from this window's own top instead.
  Box confirm;
  float confirmButtonTop, confirmButtonHeight;
};
// Eight rows end at 70 + 7 * 62 + 56 = 560, clear of the foot buttons at 590; a ninth would end at
// 622 and run into them.
constexpr SavesLayout kDesktopSaves{660, 8, 62, 48, 56, {190, 200, 900, 320}, 240, 60};
// BuildRows takes 6 off the step, so a phone's row is exactly as tall as its button, which then
// starts at the row's top.
constexpr SavesLayout kPhoneSaves{680, 5,         kFingertip + 6, kFingertip, kFingertip, {190, 170, 900, 380},
                                  270, kFingertip};

// Returns the inner window, where callers add their parts. What is shown and hidden is the
// full-screen panel around it, which they reach as the window's parent.
GameObject* AddWindow(Scene& scene, GameObject* canvas, const std::string& name, Box box) {
  GameObject* panel = AddFill(scene, canvas, name);
  Paint(panel, menu_colors::Overlay);
  GameObject* window = AddImage(scene, panel, "Window", box, menu_colors::Panel);
  panel->SetActive(false);
  return window;
}

void BuildRows(Scene& scene, GameObject* window, SavesControll& saves, const SavesLayout& layout) {
  const float height = layout.rowStep - 6.0f;
  for (int row = 0; row < layout.rows; ++row) {
    GameObject* object = AddBox(scene, window, "Row" + std::to_string(row),
                                {20.0f, kRowTop + row * layout.rowStep, kWindowWidth - 40.0f, height});
    // The text is 1050 wide and the button starts at 1070, so a long line has 20 between it and
    // Restore.
    AddLabel(scene, object, "text", {0.0f, 0.0f, kWindowWidth - 60.0f - kRestoreWidth, height}, "", 16,
             TextAnchor::MiddleLeft);
    AddButton(
        scene, object, "ButtonRestore",
        {kWindowWidth - 40.0f - kRestoreWidth, (height - layout.buttonHeight) / 2, kRestoreWidth, layout.buttonHeight},
        N_("Restore"), "SavesControll.AskRestore(" + std::to_string(row) + ")", nullptr);
    // The place in this list has to match the number in the row's AskRestore call.
    saves.rows.emplace_back(object);
  }
}

}  // namespace

void BuildSavesScreen(Scene& scene, GameObject* canvas, DataControll& keeper) {
  auto* saves = keeper.gameObject()->AddComponent<SavesControll>();
  saves->dataControll = &keeper;
  // The last row of the account window, under the cloud's.
  AddButton(scene, AccountWindow(keeper), "ButtonSaves", AccountRow(scene, 3), N_("Saves"), "SavesControll.OpenSaves()",
            nullptr);

  const SavesLayout& layout = ByLayout(scene, kDesktopSaves, kPhoneSaves);
  GameObject* window =
      AddWindow(scene, canvas, "PanelSaves",
                {(1280.0f - kWindowWidth) / 2, (720.0f - layout.windowHeight) / 2, kWindowWidth, layout.windowHeight});
  saves->PanelSaves = window->transform.parent()->gameObject();
  AddLabel(scene, window, "title", {20.0f, 10.0f, 400.0f, 50.0f}, N_("Saves"), 32, TextAnchor::MiddleLeft);
  BuildRows(scene, window, *saves, layout);
  // The foot's buttons end 14 above the window's bottom.
  const float footY = layout.windowHeight - 14.0f - layout.footHeight;
  AddButton(scene, window, "ButtonPreviousPage", {20.0f, footY, 160.0f, layout.footHeight}, N_("Previous"),
            "SavesControll.PreviousPage()", nullptr);
  saves->pageText = AddLabel(scene, window, "pageText", {200.0f, footY, 400.0f, layout.footHeight}, "", 22);
  AddButton(scene, window, "ButtonNextPage", {620.0f, footY, 160.0f, layout.footHeight}, N_("Next"),
            "SavesControll.NextPage()", nullptr);
  AddButton(scene, window, "ButtonCloseSaves", {kWindowWidth - 180.0f, footY, 160.0f, layout.footHeight}, N_("Close"),
            "SavesControll.CloseSaves()", nullptr)
      ->cancel = true;

  // Made after the saves' panel, because later objects lie above earlier ones and the question has
  // to cover the list.
  GameObject* confirm = AddWindow(scene, canvas, "PanelConfirmRestore", layout.confirm);
  saves->PanelConfirmRestore = confirm->transform.parent()->gameObject();
  // Fills the room above the buttons less 20 at either end: on a desktop it runs from 20 to 220,
  // with the buttons at 240.
  saves->confirmText = AddLabel(scene, confirm, "text", {20.0f, 20.0f, 860.0f, layout.confirmButtonTop - 40.0f}, "", 20,
                                TextAnchor::UpperLeft);
  AddButton(scene, confirm, "ButtonConfirmRestore",
            {120.0f, layout.confirmButtonTop, 300.0f, layout.confirmButtonHeight}, N_("Restore"),
            "SavesControll.ConfirmRestore()", nullptr, menu_colors::Accent);
  AddButton(scene, confirm, "ButtonCancelRestore",
            {480.0f, layout.confirmButtonTop, 300.0f, layout.confirmButtonHeight}, N_("Cancel"),
            "SavesControll.CancelRestore()", nullptr)
      ->cancel = true;
}

}  // namespace gelbound
