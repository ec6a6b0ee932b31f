#pragma once

#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

class DataControll;
class GameObject;
class Scene;

// The menu's start-up screens under `canvas`, wired into `keeper`'s fields:
// the main menu "PanelMainMenu" (a container the menu's other screens fill,
// holding the six game-services buttons of ButtonsDisGoogleNon: achievements
// and leaderboards, and behind its "ButtonAccount" the account window
// "PanelAccount" with the other four), the
// registration window "PunelRegistration" with "inputNickname", the loading
// panel "PanelLoading" with "loadingText", and the windows over it: no
// network "PanelWithOutInternet", "GooglePlayeServicesPanelAccess",
// "PunelAboutGooglePlaySave", "PanelSaveUnreadable", "PanelChooseSave" and
// "PanelCloudUnreadable" and "PanelStoreSetAside".
// Everything but the loading panel starts hidden.
void BuildStartupScreens(Scene& scene, GameObject* canvas, DataControll& keeper);
// The account window of the built start-up screens, and the box of its row
// `row`: 0 sign in or out, 1 the cloud save, 2 the cloud load, 3 the saves.
GameObject* AccountWindow(const DataControll& keeper);
Box AccountRow(const Scene& scene, int row);

}  // namespace gelbound
