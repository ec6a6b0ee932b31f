#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UiQuery.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileText.h"
#include "progression/ItemUI.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"
#include "progression/UpgradeEquipment.h"
#include "scenes/menu/ProgressionScreens.h"
#include "scenes/widgets/MenuPanels.h"
#include "support/TestDevice.h"

namespace gelbound::progression_test {

// The lobby's part in a dungeon start, as the class screen calls it by name.
class FakeLobby : public ComponentOf<FakeLobby> {
 public:
  std::vector<std::string> calls;
  void PlayDungeon() { calls.push_back("PlayDungeon"); }
  void Admin() { calls.push_back("Admin"); }
};

// The menu's controllers object with the progression screens on a headless
// engine with a memory store, seeded, the screens' operations registered.
// Load() builds the scene and loads a profile as the start-up does; the
// controllers' start-ups run at the next frame.
class MenuTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;  // one frame, one physics step

  MenuTest() {
    Debug::SetEchoToStderr(false);
    Random::InitState(1234);
    // The screens' own operations only: a test stands in for the lobby.
    for (auto registerOperations :
         {&DataControll::RegisterOperations, &UIdataControll::RegisterOperations, &ItemsControll::RegisterOperations,
          &ItemUI::RegisterOperations, &UpgradeEquipment::RegisterOperations}) {
      registerOperations(engine.Operations());
    }
    engine.RegisterScene("menu", [this](Scene& scene) { Build(scene); });
  }
  ~MenuTest() override { Debug::SetEchoToStderr(true); }

  static std::string NewProfile() { return "0%000000%0%" + ProfileText::NewProfileBody("Tester"); }

  // Builds the menu and loads `profile`; the start-ups have not run yet.
  void LoadWithoutStart(const std::string& profile = NewProfile()) {
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    ASSERT_FALSE(keeper->LoadProfileText(profile));
  }
  void Load(const std::string& profile = NewProfile()) {
    LoadWithoutStart(profile);
    Step();
  }
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Tick(kStep);
  }

  GameObject* Find(const std::string& path) const {
    for (const auto& object : engine.ActiveScene()->Objects()) {
      if (!object->IsTemplate() && object->Path() == path) return object.get();
    }
    ADD_FAILURE() << "no object " << path;
    return nullptr;
  }
  // Shown by itself; its screen may be closed.
  bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
  std::string TextOf(const std::string& path) const { return Find(path)->GetComponent<Text>()->text; }
  // A player's tap on a shown button, by its object's name or its label.
  void Press(const std::string& name) {
    Button* button = FindPressableButton(*engine.ActiveScene(), name);
    ASSERT_NE(button, nullptr) << "no pressable " << name;
    button->Press();
  }
  std::string Data() const { return pref::DATA.Get(prefs); }
  // The message panel's text while it is shown, else empty.
  std::string Message() const {
    const auto* messages = engine.ActiveScene()->FindObjectOfType<MessagePanel>(true);
    return messages && messages->panel->activeSelf() ? messages->text->text : "";
  }

  // Adds a piece to the inventory, as a reward would.
  std::shared_ptr<Equipment> Give(const std::string& text) {
    auto piece = std::make_shared<Equipment>(text);
    items->AddEquipmentToInv(piece);
    return piece;
  }
  std::shared_ptr<Item> GiveResource(int id, int count) {
    auto stack = std::make_shared<Item>(id, count);
    items->AddResoursToInv(stack);
    return stack;
  }
  int& Coins() { return ui->Progress[0]; }
  int& UpgradeXp(int c = 0) { return ui->ProgressClass[c][2]; }

  MemoryPreferenceStore prefs;
  testing::TestDevice device;
  Engine engine{prefs, device};
  DataControll* keeper = nullptr;
  UIdataControll* ui = nullptr;
  ItemsControll* items = nullptr;
  UpgradeEquipment* upgrade = nullptr;

 private:
  void Build(Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* controllers = scene.CreateObject("Controllers");
    controllers->tag = "itemsController";
    ui = controllers->AddComponent<UIdataControll>();
    ui->SetEnabled(false);
    items = controllers->AddComponent<ItemsControll>();
    items->SetEnabled(false);
    keeper = controllers->AddComponent<DataControll>();
    BuildProgressionScreens(scene, canvas, *controllers);
    AddMessagePanel(scene, canvas);
    upgrade = controllers->GetComponent<UpgradeEquipment>();
  }
};

}  // namespace gelbound::progression_test
