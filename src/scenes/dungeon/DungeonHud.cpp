/*
 * Sets up the shared run HUD for the dungeon or its test room and connects it to the exit
 * component in both directions. Buttons call the exit's methods by binding name on its object,
 * while the exit receives the labels, the panel and the cell templates it works with. The exit
 * must therefore exist before the HUD is built. The reward panel goes onto the canvas that
 * BuildRunHud returns, so it can only be added afterwards.
 */
#include "scenes/dungeon/DungeonHud.h"

#include <string>

#include "dungeon/EndDungeonControll.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/run/RunReplayLink.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kTap = 96.0f;
constexpr float kCell = 96.0f;
constexpr Vector2 kRewardWindow{760, 600};

// Makes a template, not an object in the panel. The picture is inset by 8 on each side, leaving 80
// of the cell's 96; a counted cell also gets a label, empty for now, whose right edge stops 6
// short of the cell's.
GameObject* RewardCell(Scene& scene, const std::string& name, bool counted) {
  GameObject* cell = scene.CreateTemplate(name);
  cell->AddComponent<RectTransform>()->sizeDelta = {kCell, kCell};
  Paint(cell, menu_colors::ButtonFace, "ui/frame");
  AddIcon(scene, cell, "Image", {8, 8, kCell - 16, kCell - 16});
  if (counted) {
    Text* count = AddLabel(scene, cell, "count", {0, kCell - 32, kCell - 6, 30}, "", 22, TextAnchor::MiddleRight);
    count->bold = true;
  }
  return cell;
}

void AddRewardPanel(Scene& scene, GameObject* canvas, EndDungeonControll& exit) {
  GameObject* panel = AddDialog(scene, canvas, "EndPanelRewards", N_("Dungeon cleared"), "");
  GameObject* window = DialogWindow(panel);
  window->GetComponent<RectTransform>()->sizeDelta = kRewardWindow;
  // The rewards' lines centred under the title.
  Transform* text = window->transform.Find("text");
  // The dialog's window must have a child named "text" with a RectTransform and a Text, since each
  // lookup is used unchecked.
  text->gameObject()->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {30, 64}, {700, 170}, {0.0f, 0.0f});
  exit.rewText = text->gameObject()->GetComponent<Text>();
  exit.rewText->alignment = TextAnchor::UpperCenter;
  exit.rewText->fontSize = 26;
  GameObject* content = AddImage(scene, window, "Content", {30, 240, 700, 224}, Color::Rgb(20, 22, 36, 200));
  // Six columns of 96 take 576 of the 700 available, and two rows take 192 of the 224, before any
  // spacing.
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->columns = 6;
  exit.Content = content;
  exit.EndPanelRewards = panel;
  // The two templates differ in the count label: Inv_Eq has the picture alone, Inv_Res the picture
  // and a number.
  exit.Inv_Eq = RewardCell(scene, "Inv_Eq", false);
  exit.Inv_Res = RewardCell(scene, "Inv_Res", true);
  // Centred at x = (760 - 300) / 2 = 230 and y = 600 - 96 - 20 = 484. It ends at 530, so the
  // replay button starts at 545 and, 200 wide, stops 15 short of the window's edge.
  AddButton(scene, window, "GoToMenu", {(kRewardWindow.x - 300) / 2, kRewardWindow.y - kTap - 20, 300, kTap},
            N_("To the menu"), "EndDungeonControll.GoToMenu()", exit.gameObject(), menu_colors::Accent);
  // Beside it, clear of the rewards: the way to the run's replay.
  AddWatchReplayButton(scene, window, (kRewardWindow.x + 300) / 2 + 15, kRewardWindow.y - kTap - 20,
                       (kRewardWindow.x - 300) / 2 - 30, kTap, {"EndDungeonControll.GoToMenu()", exit.gameObject()});
}

}  // namespace

RunHud BuildDungeonHud(Scene& scene, GameObject* player, RewAd& rewAd, EndDungeonControll& exit, bool testRoom) {
  // No in-run upgrades, continue or restart in the dungeon: the class brings
  // its stats, and a death ends the run. Leaving the dungeon is a death;
  // leaving the test room only goes back.
  RunHudOptions options;
  options.levelLine = true;
  options.pauseLeaveCaption = testRoom ? N_("Leave") : N_("Leave (counts as a death)");
  options.deathLeaveCaption = N_("Back to the menu");
  // The binding is looked up by its text, so it must match the registered operation's name;
  // leaveTarget is the object it acts on.
  options.leaveBinding = testRoom ? "EndDungeonControll.GoToMenu()" : "EndDungeonControll.DieInDungeon()";
  options.leaveTarget = exit.gameObject();
  options.controlsHintEveryRun = testRoom;
  options.deathText = testRoom ? N_("You fell in the test room.\n\nIt pays nothing and counts for nothing.")
                               : N_("You fell in the dungeon.\n\nA death still pays a little class and upgrade "
                                    "experience and some coins; every third one lowers the dungeon level.");
  RunHud hud = BuildRunHud(scene, player, rewAd, options);
  exit.startTextDungeon = hud.waveText;
  hud.secondsText->text = "";  // the dungeon's guide line
  // In the test room the exit's rewText, Content, panel and cell fields are left as they were.
  if (!testRoom) AddRewardPanel(scene, hud.canvas, exit);
  return hud;
}

}  // namespace gelbound
