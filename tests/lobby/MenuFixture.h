#pragma once

#include <string>
#include <vector>

#include "lobby/LobbyManager.h"
#include "lobby/MarketControll.h"
#include "lobby/MenuController.h"
#include "platform/core/OperationRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "scenes/GameScenes.h"
#include "scenes/menu/MenuScene.h"
#include "support/EngineFixture.h"

namespace gelbound::testing {

// The game's own menu scene on a headless engine. Seed preferences first,
// then OpenMenu: a new profile loads as the start-up loads one, which
// switches the lobby and the market on; they start on the next frame.
class MenuFixture : public EngineFixture {
 protected:
  // Without `withRunScenes` only the menu is built: a run's start is refused.
  explicit MenuFixture(bool withRunScenes = true) {
    RegisterGameOperations(engine.Operations());
    if (withRunScenes) RegisterGameScenes(engine);
  }

  void OpenMenu(bool loadProfile = true) {
    Scene& scene = Load(BuildMenuScene, "menu");
    lobby = scene.FindObjectOfType<LobbyManager>(true);
    market = scene.FindObjectOfType<MarketControll>(true);
    volumes = scene.FindObjectOfType<MenuController>(true);
    keeper = scene.FindObjectOfType<DataControll>(true);
    if (loadProfile) {
      keeper->GenerateNewProfile("Tester");
      keeper->PublicData();
    }
    Frames(1);
  }
  // Frames until at least one physics step has run.
  void Step() { Frames(2); }

  // Any button of the scene by its object's name, a shown one first.
  Button* ButtonNamed(const std::string& name) const {
    Button* hidden = nullptr;
    for (Button* b : engine.ActiveScene()->FindObjectsOfType<Button>(true)) {
      if (b->gameObject()->name != name) continue;
      if (b->IsActiveAndEnabled()) return b;
      if (!hidden) hidden = b;
    }
    if (!hidden) ADD_FAILURE() << "no button " << name;
    return hidden;
  }
  // The text of the message panel while it is shown; empty when it is not.
  std::string Message() const {
    const MessagePanel* messages = engine.ActiveScene()->FindObjectOfType<MessagePanel>(true);
    if (!messages || !messages->panel || !messages->panel->activeInHierarchy()) return "";
    return messages->text->text;
  }
  // A player's tap: true when the button was shown and usable.
  bool Tap(const std::string& name) {
    Button* button = ButtonNamed(name);
    return button && button->Press();
  }
  bool Shown(const ObjectRef& object) const { return object && object->activeInHierarchy(); }
  struct BoundCall {
    std::string label;
    OperationCall call;
  };
  // Every button's bindings in the scene, hidden ones too, but the engine's
  // own GameObject calls; each must parse and name an operation that exists.
  std::vector<BoundCall> BoundOperations(const Scene& scene) {
    std::vector<BoundCall> bound;
    for (Button* button : scene.FindObjectsOfType<Button>(true)) {
      for (const Binding& binding : button->onClick) {
        std::string error;
        const auto call = OperationCall::Parse(binding.label, &error);
        if (!call) {
          ADD_FAILURE() << button->gameObject()->Path() << ": " << error;
          continue;
        }
        if (call->className == "GameObject") continue;
        EXPECT_TRUE(engine.Operations().Validate(*call, &error)) << button->gameObject()->Path() << ": " << error;
        bound.push_back({binding.label, *call});
      }
    }
    return bound;
  }

  LobbyManager* lobby = nullptr;
  MarketControll* market = nullptr;
  MenuController* volumes = nullptr;
  DataControll* keeper = nullptr;
};

}  // namespace gelbound::testing
