#include "scenes/dungeon/DungeonHud.h"

#include <string>

#include "dungeon/EndDungeonControll.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/menu/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kTap = 96.0f;
constexpr float kCell = 96.0f;
constexpr Vector2 kRewardWindow{760, 600};

void Remove(GameObject* parent, const std::string& path) {
  if (Transform* child = parent->transform.Find(path)) parent->GetScene().Destroy(child->gameObject());
}

// A run-ending button of the arena's panels, rebound to the way the dungeon is left.
void Rebind(GameObject* window, const std::string& name, const std::string& caption, const std::string& binding,
            EndDungeonControll& exit) {
  Transform* found = window->transform.Find(name);
  if (!found) return;
  auto* button = found->gameObject()->GetComponent<Button>();
  button->onClick = {{binding, exit.gameObject()}};
  if (Transform* text = found->Find("text")) text->gameObject()->GetComponent<Text>()->text = caption;
}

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
  GameObject* panel = AddDialog(scene, canvas, "EndPanelRewards", "Dungeon cleared", "");
  GameObject* window = DialogWindow(panel);
  window->GetComponent<RectTransform>()->sizeDelta = kRewardWindow;
  Transform* text = window->transform.Find("text");
  text->gameObject()->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {30, 64}, {700, 170}, {0.0f, 0.0f});
  exit.rewText = text->gameObject()->GetComponent<Text>();
  exit.rewText->alignment = TextAnchor::UpperLeft;
  GameObject* content = AddImage(scene, window, "Content", {30, 240, 700, 224}, Color::Rgb(20, 22, 36, 200));
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->columns = 6;
  exit.Content = content;
  exit.EndPanelRewards = panel;
  exit.Inv_Eq = RewardCell(scene, "Inv_Eq", false);
  exit.Inv_Res = RewardCell(scene, "Inv_Res", true);
  AddButton(scene, window, "GoToMenu", {(kRewardWindow.x - 300) / 2, kRewardWindow.y - kTap - 20, 300, kTap},
            "To the menu", "EndDungeonControll.GoToMenu()", exit.gameObject(), menu_colors::Accent);
}

}  // namespace

RunHud BuildDungeonHud(Scene& scene, GameObject* player, RewAd& rewAd, EndDungeonControll& exit, bool testRoom) {
  RunHud hud = BuildRunHud(scene, player, rewAd);
  // No in-run upgrades in the dungeon: the class brings its stats.
  scene.Destroy(hud.upgradePanel);
  hud.upgradePanel = nullptr;
  Remove(hud.canvas, "UpgradesButton");
  for (Slider*& bar : hud.upgradeBars) bar = nullptr;
  for (Text*& price : hud.upgradePrices) price = nullptr;
  for (Button*& button : hud.upgradeButtons) button = nullptr;

  // Leaving the dungeon is a death; leaving the test room only goes back.
  const std::string leaveBinding = testRoom ? "EndDungeonControll.GoToMenu()" : "EndDungeonControll.DieInDungeon()";
  GameObject* pauseWindow = DialogWindow(hud.pausePanel);
  Remove(pauseWindow, "Restart");
  Rebind(pauseWindow, "Leave", testRoom ? "Leave" : "Leave (counts as a death)", leaveBinding, exit);

  GameObject* deathWindow = DialogWindow(hud.deathPanel);
  Remove(deathWindow, "Continue");
  Remove(deathWindow, "Restart");
  hud.continueButton = nullptr;
  Transform* leave = deathWindow->transform.Find("Leave");
  leave->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x = 170;
  leave->gameObject()->GetComponent<RectTransform>()->sizeDelta.x = 300;
  Rebind(deathWindow, "Leave", "Back to the menu", leaveBinding, exit);
  hud.statistics->text = testRoom ? "You fell in the test room.\n\nIt pays nothing and counts for nothing."
                                  : "You fell in the dungeon.\n\nA death still pays a little class and upgrade "
                                    "experience and some coins; every third one lowers the dungeon level.";

  exit.startTextDungeon = hud.waveText;
  // "Dungeon: N" is wider than the arena's "Wave N".
  auto* level = hud.waveText->gameObject()->GetComponent<RectTransform>();
  level->anchoredPosition.x -= 80;
  level->sizeDelta.x += 160;
  hud.secondsText->text = "";  // the dungeon's guide line
  auto* guide = hud.secondsText->gameObject()->GetComponent<RectTransform>();
  guide->anchoredPosition.x -= 180;
  guide->sizeDelta.x += 360;
  if (!testRoom) AddRewardPanel(scene, hud.canvas, exit);
  return hud;
}

}  // namespace gelbound
