#include "scenes/menu/RunsScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "scenes/menu/RunChart.h"
#include "scenes/menu/RunsControll.h"
#include "scenes/menu/StartupScreens.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kWindowWidth = 1160.0f;
constexpr float kWindowHeight = 660.0f;
constexpr float kRowWidth = kWindowWidth - 40.0f;
constexpr float kRowTop = 70.0f;
constexpr float kRowHeight = 102.0f;
constexpr float kWatchWidth = 150.0f;
constexpr float kChartX = kRowWidth - kWatchWidth - 16.0f - kRunChartWidth;
constexpr float kLegendX = 420.0f;  // clear of the title

void BuildRows(Scene& scene, GameObject* window, RunsControll& runs) {
  for (int row = 0; row < RunsControll::kRowsPerPage; ++row) {
    GameObject* object =
        AddImage(scene, window, "Row" + std::to_string(row),
                 {20.0f, kRowTop + row * kRowHeight, kRowWidth, kRowHeight - 8.0f}, menu_colors::Overlay);
    AddLabel(scene, object, "text", {12.0f, 0.0f, kChartX - 24.0f, kRowHeight - 8.0f}, "", 18, TextAnchor::MiddleLeft);
    BuildRunChart(scene, object, kChartX, (kRowHeight - 8.0f - kRunChartHeight) / 2, RunsControll::kChartColumns);
    AddButton(scene, object, "ButtonWatch", {kRowWidth - kWatchWidth - 8.0f, 19.0f, kWatchWidth, 56.0f}, N_("Watch"),
              "RunsControll.Watch(" + std::to_string(row) + ")", nullptr, menu_colors::Accent);
    runs.rows.emplace_back(object);
  }
}

}  // namespace

void BuildRunsScreen(Scene& scene, GameObject* canvas, DataControll& keeper) {
  auto* runs = keeper.gameObject()->AddComponent<RunsControll>();
  AddButton(scene, AccountWindow(keeper), "ButtonRuns", AccountRow(4), N_("Runs"), "RunsControll.OpenRuns()", nullptr);

  GameObject* panel = AddFill(scene, canvas, "PanelRuns");
  Paint(panel, menu_colors::Overlay);
  GameObject* window = AddImage(
      scene, panel, "Window", {(1280.0f - kWindowWidth) / 2, (720.0f - kWindowHeight) / 2, kWindowWidth, kWindowHeight},
      menu_colors::Panel);
  panel->SetActive(false);
  runs->PanelRuns = panel;
  AddLabel(scene, window, "title", {20.0f, 10.0f, 300.0f, 50.0f}, N_("Runs"), 32, TextAnchor::MiddleLeft);
  AddLabel(scene, window, "legend", {kLegendX, 10.0f, kRowWidth + 20.0f - kLegendX, 50.0f},
           N_("Green: health. Red: enemies alive."), 18, TextAnchor::MiddleRight)
      ->color = menu_colors::Muted;
  BuildRows(scene, window, *runs);
  const float footY = kWindowHeight - 70.0f;
  AddButton(scene, window, "ButtonPreviousPage", {20.0f, footY, 160.0f, 56.0f}, N_("Previous"),
            "RunsControll.PreviousPage()", nullptr);
  runs->pageText = AddLabel(scene, window, "pageText", {200.0f, footY, 400.0f, 56.0f}, "", 22);
  AddButton(scene, window, "ButtonNextPage", {620.0f, footY, 160.0f, 56.0f}, N_("Next"), "RunsControll.NextPage()",
            nullptr);
  AddButton(scene, window, "ButtonCloseRuns", {kWindowWidth - 180.0f, footY, 160.0f, 56.0f}, N_("Close"),
            "RunsControll.CloseRuns()", nullptr)
      ->cancel = true;
}

}  // namespace gelbound
