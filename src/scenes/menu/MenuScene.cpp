#include "scenes/menu/MenuScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"
#include "scenes/menu/LobbyScreen.h"
#include "scenes/menu/MarketScreen.h"
#include "scenes/menu/ProfileGate.h"
#include "scenes/menu/ProgressionScreens.h"
#include "scenes/menu/RunsScreen.h"
#include "scenes/menu/SavesScreen.h"
#include "scenes/menu/SettingsScreen.h"
#include "scenes/menu/StartupScreens.h"
#include "scenes/overlays/AdOverlayPanel.h"
#include "scenes/overlays/GameServicesPanel.h"
#include "scenes/overlays/NotificationNotice.h"
#include "scenes/overlays/StoreSheetPanel.h"
#include "scenes/services/AchievementReporter.h"
#include "scenes/services/Advertising.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"
#include "services/adverts/AdInitialize.h"
#include "services/adverts/RewAd.h"
#include "services/notifications/androidNotif.h"

namespace gelbound {

void BuildMenuScene(Scene& scene) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<RectTransform>()->Stretch();
  auto* background = canvas->AddComponent<Image>();
  background->color = Color::Rgb(24, 28, 44);

  GameObject* title = scene.CreateObject("Title", canvas);
  auto* text = title->AddComponent<Text>();
  if (PhoneLayout(scene)) {
    // Beside the game services' buttons, in the phone's second row.
    title->AddComponent<RectTransform>()->Place({0.0f, 0.0f}, {790, 110}, {470, 90}, {0.0f, 0.0f});
    text->fontSize = 60;
  } else {
    title->AddComponent<RectTransform>()->Place({0.5f, 0.3f}, {}, {520, 120});
    text->fontSize = 72;
  }
  text->text = "Gelbound";
  text->bold = true;
  text->color = Color::Rgb(140, 230, 120);

  // The keeper of the profile and the controllers it switches on once a
  // profile has loaded; they start switched off.
  GameObject* controllers = scene.CreateObject("Controllers");
  controllers->tag = "itemsController";
  controllers->AddComponent<UIdataControll>()->SetEnabled(false);
  controllers->AddComponent<ItemsControll>()->SetEnabled(false);
  auto* keeper = controllers->AddComponent<DataControll>();

  const LobbyScreen lobby = BuildLobbyScreen(scene, canvas, controllers);
  std::vector<Button*> needProfile = BuildProgressionScreens(scene, canvas, *controllers);
  GameObject* ads = BuildAdverts(scene, false);
  ads->AddComponent<AdInitialize>();
  BuildMarketScreen(scene, canvas, controllers, *lobby.openMarket, *ads->GetComponent<RewAd>());
  BuildSettingsScreen(scene, canvas, *lobby.openSettings);
  // Over the screens above: the loading panel covers them until a profile is there.
  BuildStartupScreens(scene, canvas, *keeper);
  BuildSavesScreen(scene, canvas, *keeper);
  BuildRunsScreen(scene, canvas, *keeper);
  // The main menu's services buttons belong with the lobby: the screens
  // opened over the lobby cover them too.
  keeper->PanelMainMenu->transform.SetSiblingIndex(lobby.root->transform.GetSiblingIndex() + 1);
  BuildLobbyConfirmations(scene, canvas, controllers, lobby);
  needProfile.push_back(lobby.play);
  GateOnProfile(scene, canvas, *keeper, needProfile);
  AddMessagePanel(scene, canvas);
  BuildAchievementReporter(scene);

  // The menu's music, in the group the music slider drives.
  auto* music = scene.CreateObject("Music")->AddComponent<AudioSource>();
  music->clip = NamedClip("music");
  music->outputGroup = "Music";
  music->loop = true;
  music->playOnAwake = true;

  scene.CreateObject("Notifications")->AddComponent<androidNotif>();
  BuildNotificationNotice(scene, canvas);
  BuildGameServicesOverlay(scene);
  BuildAdOverlay(scene);
  BuildStoreSheet(scene);
}

}  // namespace gelbound
