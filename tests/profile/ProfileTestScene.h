#pragma once

#include <optional>
#include <string>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/DataControll.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"

namespace gelbound::profile_test {

// A device whose number format is the test's choice.
class SeparatorDevice : public Device {
 public:
  explicit SeparatorDevice(char separator) : separator_(separator) {}
  LocalDateTime Now() const override { return {2024, 5, 1, 12, 0, 0}; }
  char DecimalSeparator() const override { return separator_; }
  bool IsNetworkReachable() const override { return true; }
  bool OpenURL(const std::string&) override { return false; }

 private:
  char separator_;
};

// A stand-in for the market and the lobby, which a complete load switches on.
class MenuController : public ComponentOf<MenuController> {};

// The menu's profile object on a headless engine: DataControll with its two
// holders, a market and a lobby, all controllers switched off, and a
// loading panel that is shown.
class ProfileTestScene {
 public:
  explicit ProfileTestScene(char separator = '.') : device(separator), engine(prefs, device) {
    engine.RegisterScene("menu", [this](Scene& scene) { Build(scene); });
    engine.LoadSceneNow("menu");
  }

  bool ControllersOn() const {
    return ui->IsEnabled() && items->IsEnabled() && market->IsEnabled() && lobby->IsEnabled();
  }
  bool AnyControllerOn() const {
    return ui->IsEnabled() || items->IsEnabled() || market->IsEnabled() || lobby->IsEnabled();
  }
  // Generate, load and compose, as a registration does.
  std::string ComposedNewProfile(const std::string& nick) {
    keeper->GenerateNewProfile(nick);
    keeper->PublicData();
    keeper->GetAllDataToString();
    return keeper->mainData;
  }

  MemoryPreferenceStore prefs;
  SeparatorDevice device;
  Engine engine;
  DataControll* keeper = nullptr;
  UIdataControll* ui = nullptr;
  ItemsControll* items = nullptr;
  MenuController* market = nullptr;
  MenuController* lobby = nullptr;
  GameObject* panelLoading = nullptr;

 private:
  void Build(Scene& scene) {
    GameObject* menu = scene.CreateObject("Menu");
    keeper = menu->AddComponent<DataControll>();
    ui = menu->AddComponent<UIdataControll>();
    items = menu->AddComponent<ItemsControll>();
    GameObject* shop = scene.CreateObject("Market");
    market = shop->AddComponent<MenuController>();
    lobby = shop->AddComponent<MenuController>();
    panelLoading = scene.CreateObject("PanelLoading");
    for (Component* controller : std::initializer_list<Component*>{ui, items, market, lobby}) {
      controller->SetEnabled(false);
    }
    keeper->market = market;
    keeper->lobby = lobby;
    keeper->PanelLoading = panelLoading;
  }
};

}  // namespace gelbound::profile_test
