#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "profile/CloudSaveFlow.h"
#include "profile/ProfileKeeper.h"
#include "profile/ProfileLoadError.h"

namespace gelbound {

class InputField;
class Text;
struct ProfileInventory;
struct ProfileProgress;

// The menu's keeper of the profile text: composes the whole ProfileText from
// the holders beside it (the class part on UIdataControll, the possessions
// on ItemsControll, the head in the preference store), stores it under
// "DATA", and loads a stored text back into the holders.
//
// The menu's controllers (the two holders, the market and the lobby) are
// switched off until a load has filled the holders completely; a load that
// stops leaves them as they were, and "DATA" with it.
//
// At start-up it brings a profile up: the one stored on this device, else
// the cloud copy after a sign-in, else a new one from the registration. It
// writes the profile to the cloud saved game "PlayerData" when the game is
// paused, resumed or quit, after a registration and before a sign-out.
// Game-services callbacks arrive in later frames, possibly after the scene
// has gone; they reach the controller through a handle and are dropped then.
//
// The work is done by its parts: the profile text's bookkeeping
// (ProfileKeeper), the cloud save's requests (CloudSaveFlow) and what the
// screens show (StartupPanels); the fields and operations stay here.
class DataControll : public ComponentOf<DataControll> {
 public:
  // The held text: the whole ProfileText after a compose, the body after a
  // load, the new-profile body (with its final "%") after GenerateNewProfile.
  std::string mainData;
  // The holders on this object, looked up when the controller is created.
  Ref<Component> uiControll;
  Ref<Component> inventory;
  // Set up with the scene: switched on by a complete load.
  Ref<Component> market;
  Ref<Component> lobby;
  ObjectRef PanelLoading;  // hidden by a complete load
  // The attempt shown in the status text: of the sign-in, or of the
  // saved-game request shown last (each request counts its own); every load
  // and every completed cloud write set it back to 1.
  int countTrys = 1;

  // The start-up screens, set up with the scene.
  Ref<Text> loadingText;  // the status text on the loading panel
  ObjectRef PanelMainMenu;
  ObjectRef PunelRegistration;
  Ref<InputField> inputNickname;
  Ref<Text> registrationMessage;  // why a nickname was refused
  ObjectRef PanelWithOutInternet;
  ObjectRef GooglePlayeServicesPanelAccess;  // shown at the first sign-in on this device
  ObjectRef PunelAboutGooglePlaySave;        // shown when the game gives up on the services
  ObjectRef PanelSaveUnreadable;             // the stored profile could not be read
  ObjectRef PanelChooseSave;                 // the cloud holds another profile than the menu
  Ref<Text> deviceSaveDetails;               // on PanelChooseSave: this device's side
  Ref<Text> cloudSaveDetails;                // on PanelChooseSave: the cloud's side
  ObjectRef PanelCloudUnreadable;            // the cloud save exists but cannot be read
  ObjectRef PanelStoreSetAside;              // this device's damaged store was replaced by a fresh one
  ObjectRef ButtonPlayOnDevice;              // on PanelCloudUnreadable, while the menu holds a profile
  // Entries 0 to 4: menu buttons that need the game services; entry 5: the sign-in button.
  std::vector<ObjectRef> ButtonsDisGoogleNon;

  // Whether the saved-game request made last is a write.
  bool isSaving = false;
  // Unscaled seconds of the last sign-in, or of the last completed cloud
  // write after it: the played time a write adds starts here.
  std::optional<double> startDate;

  void Awake() override;
  void Start() override;
  void VisitRefs(RefVisitor& visit) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The start-up decision: the stored profile, else a sign-in and the cloud
  // copy. Also the retry of a failed sign-in and of the no-network panel.
  void LoadingGame();
  // The sign-in button: signs in and reads the cloud copy.
  void ButtonLoginGoogle();
  // The sign-out button: writes the profile to the cloud, then signs out and
  // starts the menu again.
  void ButtonLogOutGoogle();
  // The registration window's confirm button: a new profile for the typed
  // nickname, written to the cloud. Refuses, with a message in the window, a
  // nickname of fewer than five characters or one the text cannot carry.
  void Registration();
  // Opens "PlayerData" to write the profile (true) or to read it (false).
  void OpenSavedGame(bool saving);
  void MainMenuLoad();
  void OpenRegWin();
  // The choice offered when the cloud holds another profile than the menu.
  void KeepDeviceSave();
  void LoadCloudSave();
  // PanelCloudUnreadable's retry: reads the cloud save again.
  void RetryCloud();

  // Compose: builds the whole text, holds it and stores it under "DATA".
  // Does nothing while the holders hold no completely loaded profile, so
  // that a half-read or empty profile never replaces the stored one.
  void GetAllDataToString();
  // Takes a stored text split at every "%": the head into the preference
  // store, piece 3 (the body) as the held text. Stops at a missing or
  // unreadable head piece; what it stored before stays.
  std::optional<ProfileLoadError> LoadDataInParams(const std::vector<std::string>& data);
  // Load: empties the holders, reads the held body into them and, when it
  // was read completely, switches the menu's controllers on, hides the
  // loading panel and stores the head and the body under "DATA". Error
  // positions are in the held text.
  std::optional<ProfileLoadError> PublicData();
  // Makes sure the head keys exist and holds the new-profile body for
  // `nick`. False, and nothing changed, for a nickname the text cannot carry.
  bool GenerateNewProfile(const std::string& nick);
  // Stores the head and a new profile for `nick` under "DATA", leaving the
  // holders and the held text alone.
  void SaveNewPlayerData(std::string nick);

  // A stored text loaded as the start-up loads "DATA": split at every "%",
  // LoadDataInParams, PublicData. Error positions are in `text`.
  std::optional<ProfileLoadError> LoadProfileText(std::string_view text);
  // The whole ProfileText held: the held text after a compose, else the
  // current head in front of the held body; empty when nothing is held.
  std::string WholeProfileText() const;
  // A load has filled the holders completely since the last one began.
  bool HoldsProfile() const { return profile_.Holds(); }
  // The profile as the holders hold it now, composed but not stored; empty
  // when no profile is held.
  std::string CurrentProfileText() const;
  // Keeps the profile held among the device's backups (LocalBackups).
  void KeepLocalBackup(const std::string& why);
  // Where the saved-game callbacks land.
  CloudSaveFlow& Cloud() { return cloud_; }

  static void RegisterOperations(OperationRegistry& registry);

 private:
  GameServices* Services() const;
  bool SignedIn() const;
  void LoadStoredProfile();
  bool ShouldSignInQuietly() const;
  void SignInQuietly();
  void ActivateServices(GameServices& services);
  void AfterAutomaticSignIn(SignInStatus status);
  void AfterSignIn();
  void FirstSignIn();

  ProfileProgress* Progress() const;
  ProfileInventory* Inventory() const;
  template <class Holder>
  Component* FindHolder() const;
  void SwitchOnControllers();

  ProfileKeeper profile_;
  CloudSaveFlow cloud_;
};

}  // namespace gelbound
