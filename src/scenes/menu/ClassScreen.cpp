#include "scenes/menu/ClassScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/StatTable.h"
#include "progression/UIdataControll.h"
#include "scenes/menu/MenuWidgets.h"

namespace gelbound {

namespace {

using namespace menu_ui;

constexpr float kStatButtonTop = 48.0f;
constexpr float kStatButtonStep = 60.0f;
constexpr Vector2 kStatButtonSize{400.0f, 54.0f};

void AddClassPicker(Scene& scene, GameObject* screen, UIdataControll& ui) {
  AddButton(scene, screen, "ButtonClassLeft", {40.0f, 50.0f}, {64.0f, 64.0f}, "", {{"UIdataControll.SelectedClassSwap(false)", nullptr}})
      ->GetComponent<Image>()
      ->sprite = "ui/arrow/left";
  ui.textClass = AddLabel(scene, screen, "className", {110.0f, 50.0f}, {250.0f, 64.0f}, "", 32);
  ui.textClass->bold = true;
  AddButton(scene, screen, "ButtonClassRight", {366.0f, 50.0f}, {64.0f, 64.0f}, "", {{"UIdataControll.SelectedClassSwap(true)", nullptr}})
      ->GetComponent<Image>()
      ->sprite = "ui/arrow/right";
  for (int c = 0; c < kClassCount; ++c) {
    GameObject* marker = AddBox(scene, screen, "classPicture" + std::to_string(c), {40.0f, 130.0f}, {150.0f, 150.0f});
    AddImage(marker, Color::White(), "class/" + std::to_string(c));
    marker->SetActive(false);  // the start-up shows the selected class's
    ui.uiClassSelected.emplace_back(marker);
  }
}

void AddStatButtons(Scene& scene, GameObject* screen, UIdataControll& ui) {
  for (int stat = 0; stat < kStatCount; ++stat) {
    const std::string label = std::string(kStats[stat].label) + " +";
    GameObject* button =
        AddButton(scene, screen, "ButtonUpgradeStat" + std::to_string(stat),
                  {840.0f, kStatButtonTop + stat * kStatButtonStep}, kStatButtonSize, "",
                  {{"UIdataControll.UpgradeStat(" + std::to_string(stat) + ")", nullptr}});
    Text* caption = AddLabel(scene, button, "name", {12.0f, 0.0f}, {200.0f, kStatButtonSize.y}, label, 20,
                             TextAnchor::MiddleLeft);
    caption->bold = true;
    AddLabel(scene, button, "price", {210.0f, 0.0f}, {180.0f, kStatButtonSize.y}, "", 16, TextAnchor::MiddleRight);
    ui.ButtonsUpp.emplace_back(button);
  }
}

}  // namespace

GameObject* BuildClassScreen(Scene& scene, GameObject* canvas, GameObject& controllers) {
  auto& ui = *controllers.GetComponent<UIdataControll>();
  GameObject* screen = AddScreen(scene, canvas, "ClassScreen", "Classes");
  AddClassPicker(scene, screen, ui);
  ui._tNickname = AddLabel(scene, screen, "nickname", {210.0f, 140.0f}, {240.0f, 40.0f}, "", 24, TextAnchor::MiddleLeft);
  ui._tDungeon = AddLabel(scene, screen, "dungeon", {210.0f, 184.0f}, {240.0f, 40.0f}, "", 22, TextAnchor::MiddleLeft);
  ui._tProgressAll.emplace_back(
      AddLabel(scene, screen, "progress", {40.0f, 300.0f}, {400.0f, 190.0f}, "", 22, TextAnchor::UpperLeft));
  Text* statsList = AddLabel(scene, screen, "stats", {470.0f, 48.0f}, {350.0f, 664.0f}, "", 15, TextAnchor::UpperLeft);
  statsList->wrap = false;
  ui._tProgressAll.emplace_back(statsList);
  AddStatButtons(scene, screen, ui);

  AddButton(scene, screen, "ButtonDungeon", {40.0f, 506.0f}, {390.0f, 64.0f}, "Enter the dungeon",
            {{"UIdataControll.SaveEqAndClPar(0)", nullptr}});
  AddButton(scene, screen, "ButtonTestRoom", {40.0f, 580.0f}, {390.0f, 48.0f}, "Test room",
            {{"UIdataControll.SaveEqAndClPar(1)", nullptr}});
  AddButton(scene, screen, "ButtonCloseClasses", {40.0f, 642.0f}, {390.0f, 56.0f}, "Back", {Show(screen, false)});
  ui.PunelNotHaveWeapon =
      AddNotice(scene, screen, "PanelNoWeapon", "No weapon", "Equip a weapon before you enter the dungeon.");
  return screen;
}

GameObject* BuildCompensationNotice(Scene& scene, GameObject* canvas, GameObject& controllers) {
  GameObject* notice = AddNotice(scene, canvas, "PanelCompensation", "You fell in the dungeon", "");
  controllers.GetComponent<UIdataControll>()->PunelWithCompens = notice;
  return notice;
}

}  // namespace gelbound
