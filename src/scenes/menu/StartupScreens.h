#pragma once

namespace gelbound {

class DataControll;
class GameObject;
class Scene;

// The menu's start-up screens under `canvas`, wired into `keeper`'s fields:
// the main menu "PanelMainMenu" (a container the menu's other screens fill,
// holding the six game-services buttons of ButtonsDisGoogleNon), the
// registration window "PunelRegistration" with "inputNickname", the loading
// panel "PanelLoading" with "loadingText", and the windows over it: no
// network "PanelWithOutInternet", "GooglePlayeServicesPanelAccess",
// "PunelAboutGooglePlaySave", "PanelSaveUnreadable", "PanelChooseSave" and
// "PanelCloudUnreadable" and "PanelStoreSetAside".
// Everything but the loading panel starts hidden.
void BuildStartupScreens(Scene& scene, GameObject* canvas, DataControll& keeper);

}  // namespace gelbound
