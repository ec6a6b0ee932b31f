#include "scenes/run/RunHud.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/ComfortOptions.h"
#include "run/MovePlayer.h"
#include "scenes/run/BarLabel.h"
#include "scenes/run/ControlsHint.h"
#include "scenes/run/HiddenUnderPanels.h"
#include "scenes/run/RunEarnings.h"
#include "scenes/run/RunReplayLink.h"
#include "scenes/run/SlowTimeWhileShown.h"
#include "scenes/run/SoundOnShow.h"
#include "scenes/services/Advertising.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"
#include "services/adverts/RewAd.h"

namespace gelbound {

namespace {

// A finger's width at the smallest phone screen (48 px at 800 x 360).
constexpr float kTap = 96.0f;
// The sticks' sizes a player can choose (ComfortOptions::stickSize), and
// their distance from the window's edges.
constexpr std::array<float, ComfortOptions::kStickSizes> kStickSizes{240.0f, 300.0f, 360.0f};
constexpr float kStickMargin = 30.0f;
constexpr Color kHealthFill = Color::Rgb(226, 64, 72);
constexpr Color kEnergyFill = Color::Rgb(70, 150, 255);
constexpr Color kWaveText = Color::Rgb(250, 248, 240);
constexpr Color kGold = Color::Rgb(255, 214, 90);
constexpr Color kLevelFill = Color::Rgb(98, 206, 110);
// The round buttons over the arena: see-through enough to keep the fight in view.
constexpr Color kFloating = Color::Rgb(46, 52, 78, 217);

Slider* AddBar(Scene& scene, GameObject* parent, const std::string& name, Box box, Color fill,
               const std::string& icon) {
  GameObject* object = AddImage(scene, parent, name, box, fill);
  auto* bar = object->AddComponent<Slider>();
  bar->maxValue = 100;
  bar->SetValueWithoutNotify(100);
  auto* label = AddFill(scene, object, "value")->AddComponent<Text>();
  label->fontSize = static_cast<int>(box.height * 0.62f);
  label->bold = true;
  auto* writer = object->AddComponent<BarLabel>();
  writer->bar = bar;
  writer->text = label;
  AddIcon(scene, parent, name + "Icon",
          {box.x - box.height * 0.3f, box.y - box.height * 0.15f, box.height * 1.3f, box.height * 1.3f}, icon);
  return bar;
}

// Where the thumbs rest: the move stick bottom-left and the aim stick
// bottom-right, or the other way round for a left-handed player.
struct ThumbZones {
  Box move;
  Box aim;
  bool leftHanded = false;

  explicit ThumbZones(const ComfortOptions& comfort) : leftHanded(comfort.leftHanded) {
    const float size = kStickSizes[static_cast<std::size_t>(comfort.stickSize)];
    const Box left{kStickMargin, 720 - size - kStickMargin, size, size};
    const Box right{1280 - size - kStickMargin, left.y, size, size};
    move = leftHanded ? right : left;
    aim = leftHanded ? left : right;
  }
  // A button laid out above the right-hand aim stick of the medium size,
  // moved to the aim thumb's side and kept the same way clear of its top.
  Box AboveAim(Box box) const {
    constexpr float kLaidOutOverTop = 720 - kStickSizes[1] - kStickMargin;
    box.y += aim.y - kLaidOutOverTop;
    if (leftHanded) box.x = 1280 - box.x - box.width;
    return box;
  }
};

StickShowing Showing(ComfortOptions::TouchControls setting) {
  switch (setting) {
    case ComfortOptions::TouchControls::Always: return StickShowing::Always;
    case ComfortOptions::TouchControls::Never: return StickShowing::Never;
    case ComfortOptions::TouchControls::Auto: break;
  }
  return StickShowing::AfterTouch;
}

// The controls hint at the bottom, between the thumbs, over a dark band
// that keeps it readable on any floor.
void AddControlsHint(Scene& scene, RunHud& hud, const RunHudOptions& options, const ThumbZones& zones) {
  constexpr float kGap = 12.0f;
  constexpr float kHeight = 110.0f;
  const Box& left = zones.leftHanded ? zones.aim : zones.move;
  const Box& right = zones.leftHanded ? zones.move : zones.aim;
  const float x = left.x + left.width + kGap;
  const Box band{x, 720 - kStickMargin - kHeight, right.x - kGap - x, kHeight};
  GameObject* object = AddImage(scene, hud.canvas, "ControlsHint", band, Color::Rgb(10, 12, 22, 190), "ui/panel");
  object->GetComponent<Image>()->raycastTarget = false;
  object->GetComponent<Image>()->preserveAspect = false;
  auto* hint = object->AddComponent<ControlsHint>();
  hint->backdrop = object->GetComponent<Image>();
  hint->text = AddLabel(scene, object, "text", {10, 6, band.width - 20, kHeight - 12}, "", 20);
  hint->text->wrap = true;
  hint->text->color = kWaveText;
  hint->everyRun = options.controlsHintEveryRun;
  hint->upgrades = options.upgrades;
  hint->leftHanded = zones.leftHanded;
}

// One stick object per joystick kind of the lobby; the player shows the chosen one.
GameObject* AddStick(Scene& scene, GameObject* canvas, const std::string& name, int kind, JoystickRole role, Box box,
                     const ComfortOptions& comfort) {
  GameObject* object = AddBox(scene, canvas, name, box);
  Joystick* stick = nullptr;
  switch (kind) {
    case 0: stick = object->AddComponent<FixedJoystick>(); break;
    case 1:
      stick = object->AddComponent<VariableJoystick>();
      static_cast<VariableJoystick*>(stick)->mode = JoystickMode::Floating;
      break;
    default: stick = object->AddComponent<DynamicJoystick>(); break;
  }
  stick->role = role;
  stick->showing = Showing(comfort.touchControls);
  stick->opacity = comfort.stickOpacity;
  object->SetActive(false);
  return object;
}

void AddTopBar(Scene& scene, RunHud& hud, bool levelLine) {
  GameObject* top = AddBox(scene, hud.canvas, "TopBar", {0, 0, 1280, 140});
  hud.health = AddBar(scene, top, "HealthBar", {44, 16, 380, 44}, kHealthFill, "ui/heart");
  hud.energy = AddBar(scene, top, "EnergyBar", {44, 70, 300, 30}, kEnergyFill, "ui/energy");
  hud.expText =
      AddLabel(scene, top, "ExpText", {24, 106, 320, 32}, Placed(Tr("EXP: %1"), {"0"}), 26, TextAnchor::MiddleLeft);
  hud.expText->bold = true;
  hud.expText->color = Color::Rgb(130, 245, 200);
  hud.bufImg = AddIcon(scene, top, "BufImg", {440, 14, 64, 64}, "buff/0");
  hud.bufImg->gameObject()->SetActive(false);
  for (int id = 1; id <= 2; ++id) {
    GameObject* icon = AddIcon(scene, top, "DebufImg" + std::to_string(id), {440.0f + 66 * id, 14, 60, 60},
                               "debuff/" + std::to_string(id))
                           ->gameObject();
    icon->SetActive(false);
    hud.debufImg.push_back(icon);
  }
  hud.waveText = AddLabel(scene, top, "WaveText", {540, 8, 200, 52}, Placed(Tr("Wave %1"), {"0"}), 40);
  hud.waveText->bold = true;
  hud.waveText->color = kWaveText;
  hud.secondsText = AddLabel(scene, top, "SecondsText", {540, 58, 200, 40}, "", 30);
  hud.secondsText->color = kGold;
  if (levelLine) {
    // "Dungeon: N" is wider than "Wave N", and the altar line wider still.
    auto* level = hud.waveText->gameObject()->GetComponent<RectTransform>();
    level->anchoredPosition.x -= 80;
    level->sizeDelta.x += 160;
    auto* guide = hud.secondsText->gameObject()->GetComponent<RectTransform>();
    guide->anchoredPosition.x -= 180;
    guide->sizeDelta.x += 360;
  }
}

// The upgrade panel: a side panel at the left under the health bars, clear
// of the centre and of the player (who may trail the view's centre by about
// two units at full speed), its cells in the order of their number keys,
// 1 to 6, two a row. Each cell is its own buy button, so its name has the
// cell's whole width, which the longer names need on a phone. It closes
// from where it was opened: its Close takes the place of the button that
// opened it.
constexpr float kUpgradeCell = 220.0f;
// The accent's green, darkened for the gold price over it to read.
constexpr Color kUpgradeCellColor = Color::Rgb(30, 84, 34);
constexpr Box kUpgradePanel{16, 146, 3 * 8 + 2 * kUpgradeCell, 320};
constexpr Box kUpgradesButton{1280 - 2 * kTap - 32, 16, kTap, kTap};

void AddUpgradeCell(Scene& scene, RunHud& hud, GameObject* panel, GameObject* player, int id, int place) {
  const float x = 8 + (kUpgradeCell + 8) * static_cast<float>(place % 2);
  const float y = 8 + (kTap + 8) * static_cast<float>(place / 2);
  const std::string key = std::to_string(kUpgradeKeys[id]);
  GameObject* cell = AddBox(scene, panel, "Upgrade" + std::to_string(id), {x, y, kUpgradeCell, kTap});
  const float info = kUpgradeCell - 16;
  constexpr float kKeyWidth = 74;
  AddLabel(scene, cell, "name", {8, 2, info, 32}, kUpgradeNames[id], 19, TextAnchor::MiddleLeft)->bold = true;
  GameObject* barObject = AddImage(scene, cell, "bar", {8, 40, info, 14}, kLevelFill);
  hud.upgradeBars[id] = barObject->AddComponent<Slider>();
  hud.upgradePrices[id] = AddLabel(scene, cell, "price", {8, 58, info - kKeyWidth, 32}, Placed(Tr("%1 exp"), {"5"}), 22,
                                   TextAnchor::MiddleLeft);
  hud.upgradePrices[id]->color = kGold;
  // Beneath the cell's texts; a capped upgrade hides it and leaves them.
  hud.upgradeButtons[id] = AddButton(scene, cell, "Buy", {0, 0, kUpgradeCell, kTap}, "+ [" + key + "]",
                                     "UpgradeControll.Upgrade(" + std::to_string(id) + ")", player, kUpgradeCellColor);
  // The caption names the number key that buys it too, at the cell's lower right.
  Transform* caption = hud.upgradeButtons[id]->gameObject()->transform.Find("text");
  caption->gameObject()->GetComponent<RectTransform>()->Place({1, 1}, {-8, -4}, {kKeyWidth, 34}, {1, 1});
  caption->gameObject()->GetComponent<Text>()->alignment = TextAnchor::MiddleRight;
  hud.upgradeButtons[id]->gameObject()->transform.SetSiblingIndex(0);
}

void AddUpgradePanel(Scene& scene, RunHud& hud, GameObject* player) {
  GameObject* panel = AddImage(scene, hud.canvas, "UpgradePanel", kUpgradePanel, menu_colors::Overlay, "ui/panel");
  panel->GetComponent<Image>()->preserveAspect = false;  // a frame stretched over the whole panel
  hud.upgradePanel = panel;
  for (int key = 1; key <= RunHud::kUpgrades; ++key) {
    const auto id = static_cast<int>(std::find(kUpgradeKeys.begin(), kUpgradeKeys.end(), key) - kUpgradeKeys.begin());
    AddUpgradeCell(scene, hud, panel, player, id, key - 1);
  }
  const Box close{kUpgradesButton.x - kUpgradePanel.x, kUpgradesButton.y - kUpgradePanel.y, kTap, kTap};
  hud.upgradeClose = AddButton(scene, panel, "Close", close, "", "", nullptr, kFloating);
  hud.upgradeClose->onClick.push_back(Show(panel, false));
  hud.upgradeClose->cancel = true;
  AddIcon(scene, hud.upgradeClose->gameObject(), "Image", {18, 18, kTap - 36, kTap - 36}, "ui/close");
  panel->AddComponent<SlowTimeWhileShown>();
  panel->SetActive(false);
}

// Above the aim thumb: the three potions and the special attack.
void AddActionButtons(Scene& scene, RunHud& hud, GameObject* player, const ThumbZones& zones) {
  for (int id = 0; id < RunHud::kPotions; ++id) {
    Button* drink = AddButton(scene, hud.canvas, "Potion" + std::to_string(id),
                              zones.AboveAim({830.0f + 106 * id, 280, kTap, kTap}), "",
                              "MovePlayer.PotionUse(" + std::to_string(id) + ")", player, kFloating);
    AddIcon(scene, drink->gameObject(), "Image", {8, 4, kTap - 16, kTap - 16}, "potion/" + std::to_string(id));
    hud.potionCounts[id] =
        AddLabel(scene, drink->gameObject(), "count", {0, kTap - 34, kTap - 6, 32}, "x0", 24, TextAnchor::MiddleRight);
    hud.potionCounts[id]->bold = true;
    hud.potionButtons[id] = drink->gameObject();
    drink->gameObject()->SetActive(false);
  }
  hud.ultraButton = AddButton(scene, hud.canvas, "UltraButton", zones.AboveAim({1160, 270, 110, 110}), "",
                              "MovePlayer.UltraAttack()", player, kFloating);
  AddIcon(scene, hud.ultraButton->gameObject(), "Image", {10, 10, 90, 90}, "ui/ultra");
}

GameObject* AddRunPanel(Scene& scene, RunHud& hud, const std::string& name, const std::string& heading, float height) {
  GameObject* panel = AddDialog(scene, hud.canvas, name, heading, "");
  GameObject* window = DialogWindow(panel);
  auto* rect = window->GetComponent<RectTransform>();
  rect->sizeDelta = {640, height};
  Paint(panel, menu_colors::Overlay);
  return panel;
}

void AddUpgradesButton(Scene& scene, RunHud& hud) {
  Button* upgrades = AddButton(scene, hud.canvas, "UpgradesButton", kUpgradesButton, "", "", nullptr, kFloating);
  AddIcon(scene, upgrades->gameObject(), "Image", {12, 12, kTap - 24, kTap - 24}, "effect/levelup");
  upgrades->onClick.push_back(Show(hud.upgradePanel, true));
  upgrades->onClick.push_back(Show(upgrades->gameObject(), false));
  hud.upgradeClose->onClick.push_back(Show(upgrades->gameObject(), true));
}

void ShowEarnings(RunHud& hud, GameObject* player) {
  auto* earnings = hud.canvas->AddComponent<RunEarnings>();
  earnings->player = player->GetComponent<MovePlayer>();
  earnings->deathLine = hud.deathEarnings;
  earnings->leaveLine = hud.leaveEarnings;
}

// The upgrade panel never shows through the pause or the death panel.
void HideUpgradesUnderPanels(RunHud& hud) {
  auto* guard = hud.canvas->AddComponent<HiddenUnderPanels>();
  guard->target = hud.upgradePanel;
  guard->panels = {hud.pausePanel, hud.deathPanel};
}

GameObject* LeaveTarget(GameObject* player, const RunHudOptions& options) {
  return options.leaveTarget ? options.leaveTarget : player;
}

void AddPauseButton(Scene& scene, RunHud& hud, GameObject* player) {
  hud.pauseButton = AddButton(scene, hud.canvas, "PauseButton", {1280 - kTap - 16, 16, kTap, kTap}, "",
                              "MovePlayer.PauseGame(0)", player, kFloating);
  AddIcon(scene, hud.pauseButton->gameObject(), "Image", {16, 16, kTap - 32, kTap - 32}, "ui/pause");
}

// What the run earned, at `y` across a run panel's window, in `height`
// (two lines fit in 60).
Text* AddEarningsLine(Scene& scene, GameObject* window, float y, float height) {
  Text* line = AddLabel(scene, window, "earnings", {20, y, 600, height}, "", 22);
  line->bold = true;
  line->color = kGold;
  return line;
}

void AddPausePanel(Scene& scene, RunHud& hud, GameObject* player, const RunHudOptions& options) {
  // One row per button, with no gap where a Restart the run lacks would be,
  // and the earnings line under them.
  constexpr float kRowStep = 120.0f;
  constexpr float kEarningsHeight = 66.0f;
  const int rows = options.restart ? 3 : 2;
  const float height = 110 + kRowStep * rows + (options.earnings ? kEarningsHeight : 0.0f);
  hud.pausePanel = AddRunPanel(scene, hud, "PausePanel", N_("Paused"), height);
  GameObject* window = DialogWindow(hud.pausePanel);
  if (options.earnings) hud.leaveEarnings = AddEarningsLine(scene, window, 76 + kRowStep * rows, 60);
  hud.pauseButton->onClick.push_back(Show(hud.pausePanel, true));
  Button* resume = AddButton(scene, window, "Resume", {170, 90, 300, kTap}, N_("Resume"), "MovePlayer.PauseGame(1)",
                             player, menu_colors::Accent);
  resume->onClick.push_back(Show(hud.pausePanel, false));
  resume->cancel = true;
  if (options.restart) {
    AddButton(scene, window, "Restart", {170, 210, 300, kTap}, N_("Restart"), "MovePlayer.Respawn()", player);
  }
  AddButton(scene, window, "Leave", {170, 90 + kRowStep * (rows - 1), 300, kTap}, options.pauseLeaveCaption,
            options.leaveBinding, LeaveTarget(player, options));
}

void AddDeathPanel(Scene& scene, RunHud& hud, GameObject* player, RewAd& rewAd, const RunHudOptions& options) {
  // The buttons move down to make room for the earnings line under the statistics.
  const float shift = options.earnings ? 48.0f : 0.0f;
  hud.deathPanel = AddRunPanel(scene, hud, "DeahtPanel", N_("You fell"), 640 + shift);
  // The fall is heard each time the panel comes up, after a continue too.
  hud.deathPanel->AddComponent<AudioSource>();
  hud.deathPanel->AddComponent<SoundOnShow>()->clip = NamedClip("defeat");
  GameObject* window = DialogWindow(hud.deathPanel);
  auto* text = window->transform.Find("text")->gameObject()->GetComponent<RectTransform>();
  // The statistics' lines leave room at their right for the way to the run's replay.
  text->Place({0.0f, 0.0f}, {40, 70}, {330, 190}, {0.0f, 0.0f});
  hud.statistics = window->transform.Find("text")->gameObject()->GetComponent<Text>();
  hud.statistics->alignment = TextAnchor::UpperLeft;
  hud.statistics->text = options.deathText;
  if (options.earnings) hud.deathEarnings = AddEarningsLine(scene, window, 264, 52);
  if (options.continueAdvert) {
    hud.continueButton = AddRewardedAdButton(scene, window, "Continue", {90, 276 + shift, 460, kTap},
                                             N_("Continue (watch an advert)"), rewAd, RewAd::kContinueReward);
  }
  if (options.crystalsAdvert) {
    hud.crystalsAdButton = AddRewardedAdButton(scene, window, "WatchAdvert", {90, 388 + shift, 460, kTap},
                                               N_("Watch an advert: +100 crystals"), rewAd, RewAd::kCrystalsReward);
  }
  // The last row: Restart beside Leave, or Leave alone in the middle.
  const float row = 500 + shift;
  const Box leave = options.restart ? Box{330, row, 220, kTap} : Box{170, row, 300, kTap};
  if (options.restart)
    AddButton(scene, window, "Restart", {90, row, 220, kTap}, N_("Restart"), "MovePlayer.Respawn()", player);
  AddButton(scene, window, "Leave", leave, options.deathLeaveCaption, options.leaveBinding,
            LeaveTarget(player, options));
  AddWatchReplayButton(scene, window, 380, 110, 220, kTap, {options.leaveBinding, LeaveTarget(player, options)});
}

}  // namespace

RunHud BuildRunHud(Scene& scene, GameObject* player, RewAd& rewAd, const RunHudOptions& options) {
  RunHud hud;
  hud.canvas = scene.CreateObject("Canvas");
  hud.canvas->AddComponent<RectTransform>()->Stretch();
  Engine& engine = scene.GetEngine();
  const ComfortOptions comfort = ComfortOptions::Read(engine.Prefs(), engine.GetSettings());
  const ThumbZones zones(comfort);
  // The sticks first: every button drawn after them wins a tap over them.
  for (int kind = 0; kind < RunHud::kJoystickKinds; ++kind) {
    hud.moveJoysticks[kind] = AddStick(scene, hud.canvas, "MoveJoystick" + std::to_string(kind), kind,
                                       JoystickRole::Move, zones.move, comfort);
    hud.aimJoysticks[kind] = AddStick(scene, hud.canvas, "RotationJoystick" + std::to_string(kind), kind,
                                      JoystickRole::Aim, zones.aim, comfort);
  }
  AddControlsHint(scene, hud, options, zones);
  AddTopBar(scene, hud, options.levelLine);
  if (options.upgrades) AddUpgradePanel(scene, hud, player);
  AddActionButtons(scene, hud, player, zones);
  AddPauseButton(scene, hud, player);
  if (options.upgrades) AddUpgradesButton(scene, hud);
  AddPausePanel(scene, hud, player, options);
  AddDeathPanel(scene, hud, player, rewAd, options);
  if (options.upgrades) HideUpgradesUnderPanels(hud);
  if (options.earnings) ShowEarnings(hud, player);
  return hud;
}

}  // namespace gelbound
