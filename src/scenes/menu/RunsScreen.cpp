/*
 * Lays out the Runs screen and hands its parts to a RunsControll, whose operations the buttons
 * call. BuildRunsScreen puts that controller on the keeper's object and the opener in the account
 * window, so BuildStartupScreens must already have made that window. It then picks the desktop or
 * the phone measures, and BuildRows repeats a row of text, chart and Watch button as often as they
 * say. Buttons name their calls as text, such as "RunsControll.NextPage()", so an operation
 * renamed in the controller has to be renamed here too.
 */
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
constexpr float kRowWidth = kWindowWidth - 40.0f;
constexpr float kRowTop = 70.0f;
constexpr float kLegendX = 420.0f;  // clear of the title

// The screen's boxes: four runs a page on a desktop, three on a phone,
// whose rows hold the figures' lines at a phone's smallest text and whose
// buttons take a fingertip.
struct RunsLayout {
  float windowHeight;
  int rows;
  float rowStep;
  float watchWidth, buttonHeight;
};
constexpr RunsLayout kDesktopRuns{660, 4, 127, 150, 56};
constexpr RunsLayout kPhoneRuns{700, 3, 172, 200, kFingertip};

void BuildRows(Scene& scene, GameObject* window, RunsControll& runs, const RunsLayout& layout) {
  // The step less a gap of 8: on a desktop a row is 119 tall and the fourth ends at 70 + 3 * 127 +
  // 119 = 570, above the foot buttons at 590.
  const float height = layout.rowStep - 8.0f;
  // Placed from the right: the button sits 8 inside the row's edge and another 8 part it from the
  // chart, so a wider button takes its room from the text.
  const float chartX = kRowWidth - layout.watchWidth - 16.0f - kRunChartWidth;
  for (int row = 0; row < layout.rows; ++row) {
    GameObject* object = AddImage(scene, window, "Row" + std::to_string(row),
                                  {20.0f, kRowTop + row * layout.rowStep, kRowWidth, height}, menu_colors::Overlay);
    AddLabel(scene, object, "text", {12.0f, 0.0f, chartX - 24.0f, height}, "", 18, TextAnchor::MiddleLeft);
    BuildRunChart(scene, object, chartX, (height - kRunChartHeight) / 2, RunsControll::kChartColumns);
    AddButton(scene, object, "ButtonWatch",
              {kRowWidth - layout.watchWidth - 8.0f, (height - layout.buttonHeight) / 2, layout.watchWidth,
               layout.buttonHeight},
              N_("Watch"), "RunsControll.Watch(" + std::to_string(row) + ")", nullptr, menu_colors::Accent);
    // Appended in the order of the row numbers, so rows[2] is the row whose button calls Watch(2).
    runs.rows.emplace_back(object);
  }
}

}  // namespace

void BuildRunsScreen(Scene& scene, GameObject* canvas, DataControll& keeper) {
  auto* runs = keeper.gameObject()->AddComponent<RunsControll>();
  AddButton(scene, AccountWindow(keeper), "ButtonRuns", AccountRow(scene, 4), N_("Runs"), "RunsControll.OpenRuns()",
            nullptr);

  GameObject* panel = AddFill(scene, canvas, "PanelRuns");
  Paint(panel, menu_colors::Overlay);
  const RunsLayout& layout = ByLayout(scene, kDesktopRuns, kPhoneRuns);
  GameObject* window =
      AddImage(scene, panel, "Window",
               {(1280.0f - kWindowWidth) / 2, (720.0f - layout.windowHeight) / 2, kWindowWidth, layout.windowHeight},
               menu_colors::Panel);
  panel->SetActive(false);
  runs->PanelRuns = panel;
  AddLabel(scene, window, "title", {20.0f, 10.0f, 300.0f, 50.0f}, N_("Runs"), 32, TextAnchor::MiddleLeft);
  // The width is worked out so that the legend ends at 1140, level with the rows' right edge: 420
  // + (1120 + 20 - 420).
  AddLabel(scene, window, "legend", {kLegendX, 10.0f, kRowWidth + 20.0f - kLegendX, 50.0f},
           N_("Green: health. Red: enemies alive."), 18, TextAnchor::MiddleRight)
      ->color = menu_colors::Muted;
  BuildRows(scene, window, *runs, layout);
  const float footY = layout.windowHeight - 14.0f - layout.buttonHeight;
  AddButton(scene, window, "ButtonPreviousPage", {20.0f, footY, 160.0f, layout.buttonHeight}, N_("Previous"),
            "RunsControll.PreviousPage()", nullptr);
  runs->pageText = AddLabel(scene, window, "pageText", {200.0f, footY, 400.0f, layout.buttonHeight}, "", 22);
  AddButton(scene, window, "ButtonNextPage", {620.0f, footY, 160.0f, layout.buttonHeight}, N_("Next"),
            "RunsControll.NextPage()", nullptr);
  AddButton(scene, window, "ButtonCloseRuns", {kWindowWidth - 180.0f, footY, 160.0f, layout.buttonHeight}, N_("Close"),
            "RunsControll.CloseRuns()", nullptr)
      ->cancel = true;
}

}  // namespace gelbound
