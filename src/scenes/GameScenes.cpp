/*
 * Hands the engine a builder for each scene name, with hooks for refused loads and newly built
 * scenes, and fills the operation registry with the methods that buttons, scripts and the console
 * reach by name. Larger classes bring their own RegisterOperations, while a few small ones are
 * bound here directly.
 */
#include "scenes/GameScenes.h"

#include "arena/GameManager.h"
#include "arena/UpgradeControll.h"
#include "dungeon/EndDungeonControll.h"
#include "lobby/LobbyManager.h"
#include "lobby/MarketControll.h"
#include "platform/engine/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MessagePanel.h"
#include "profile/DataControll.h"
#include "profile/SavesControll.h"
#include "profile/db_player.h"
#include "progression/ItemUI.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"
#include "progression/UpgradeEquipment.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"
#include "scenes/demo/CrowdDemo.h"
#include "scenes/dungeon/DungeonScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/RunsControll.h"
#include "scenes/overlays/AdOverlayView.h"
#include "scenes/overlays/GameServicesOverlayView.h"
#include "scenes/overlays/NotificationNoticeView.h"
#include "scenes/overlays/SaveFailureBanner.h"
#include "scenes/overlays/StoreSheetView.h"
#include "scenes/run/RunReplayLink.h"
#include "services/adverts/InterAd.h"
#include "services/adverts/RewAd.h"
#include "services/gameservices/achivmentsControll.h"
#include "services/store/StorePurchases.h"

namespace gelbound {

void RegisterGameScenes(Engine& engine) {
  // Builders are passed, not called, so no scene is built here. The names differ in case, "menu"
  // against "Game" and "Dungeon", so copy them exactly as written.
  engine.RegisterScene("menu", BuildMenuScene);
  engine.RegisterScene("Game", BuildGameScene);
  engine.RegisterScene("Dungeon", BuildDungeonScene);
  engine.RegisterScene("DebugScene", BuildDebugScene);
  // Any refused load is told on the scene's message panel, whatever asked for it.
  engine.SetSceneLoadRefusedHook([&engine](const std::string& reason) {
    // The active scene is looked up when the refusal happens, since the hook outlives any one
    // scene; with none active the reason is dropped. The engine is captured by reference and must
    // still exist when the hook runs.
    if (const Scene* scene = engine.ActiveScene()) MessagePanel::ShowIn(*scene, reason);
  });
  engine.RegisterScene("CrowdDemo", BuildCrowdDemoScene);
  // Added as a hook rather than called in the builders, so a newly registered scene needs no
  // banner code of its own.
  engine.AddSceneBuiltHook(BuildSaveFailureBanner);
}

void RegisterGameOperations(OperationRegistry& registry) {
  // Nothing here discovers classes: a new component's RegisterOperations has no effect until it
  // gets a line in this function.
  DataControll::RegisterOperations(registry);
  SavesControll::RegisterOperations(registry);
  RunsControll::RegisterOperations(registry);
  RunReplayLink::RegisterOperations(registry);
  db_player::RegisterOperations(registry);
  UIdataControll::RegisterOperations(registry);
  ItemsControll::RegisterOperations(registry);
  achivmentsControll::RegisterOperations(registry);
  ItemUI::RegisterOperations(registry);
  UpgradeEquipment::RegisterOperations(registry);
  LobbyManager::RegisterOperations(registry);
  MarketControll::RegisterOperations(registry);
  MovePlayer::RegisterOperations(registry);
  MoveMob::RegisterOperations(registry);
  GameManager::RegisterOperations(registry);
  UpgradeControll::RegisterOperations(registry);
  EndDungeonControll::RegisterOperations(registry);
  InterAd::RegisterOperations(registry);
  RewAd::RegisterOperations(registry);
  // The on-screen keyboard's keys.
  registry.Class<InputField>("InputField")
      .Op("Append", &InputField::Append)
      .Op("Backspace", &InputField::Backspace)
      .Op("Submit", &InputField::Submit);
  // The string is the name callers use and the member pointer is what runs, so renaming the method
  // leaves the registered name unchanged.
  registry.Class<NotificationNoticeView>("NotificationNoticeView").Op("Close", &NotificationNoticeView::Close);
  registry.Class<GameServicesOverlayView>("GameServicesOverlayView").Op("Close", &GameServicesOverlayView::Close);
  AdOverlayView::RegisterOperations(registry);
  StoreSheetView::RegisterOperations(registry);
  StorePurchases::RegisterOperations(registry);
}

}  // namespace gelbound
