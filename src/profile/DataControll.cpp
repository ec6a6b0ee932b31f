#include "profile/DataControll.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/device/LocalTime.h"
#include "platform/engine/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/LocalBackups.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileProgress.h"
#include "profile/ProfileText.h"
#include "profile/StartupPanels.h"

namespace gelbound {

namespace {

constexpr int kMinNicknameLength = 5;

// Characters, not bytes: a name in any script needs five letters.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string TrimmedSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

template <class Holder>
Component* DataControll::FindHolder() const {
  for (const auto& component : gameObject()->Components()) {
    if (dynamic_cast<Holder*>(component.get())) return component.get();
  }
  return nullptr;
}

void DataControll::Awake() {
  uiControll = FindHolder<ProfileProgress>();
  inventory = FindHolder<ProfileInventory>();
}

void DataControll::VisitRefs(RefVisitor& visit) {
  visit(uiControll, inventory, market, lobby, PanelLoading, loadingText, PanelMainMenu, PunelRegistration);
  visit(inputNickname, registrationMessage, PanelWithOutInternet, GooglePlayeServicesPanelAccess,
        PunelAboutGooglePlaySave, PanelSaveUnreadable, PanelChooseSave, PanelCloudUnreadable, ButtonPlayOnDevice,
        PanelStoreSetAside, deviceSaveDetails, cloudSaveDetails, ButtonsDisGoogleNon);
}

ProfileProgress* DataControll::Progress() const { return dynamic_cast<ProfileProgress*>(uiControll.get()); }

ProfileInventory* DataControll::Inventory() const { return dynamic_cast<ProfileInventory*>(inventory.get()); }

void DataControll::GetAllDataToString() {
  if (!profile_.Compose(mainData, Prefs(), Progress(), Inventory(), GetEngine().GetDevice().DecimalSeparator())) {
    Debug::LogWarning("DataControll: no loaded profile to save; \"DATA\" is left as it is");
    return;
  }
  pref::savedAt.Set(Prefs(), FormatLocalDateTime(GetEngine().GetDevice().Now()));
}

std::optional<ProfileLoadError> DataControll::LoadDataInParams(const std::vector<std::string>& data) {
  return profile_.TakePieces(mainData, data, Prefs());
}

std::optional<ProfileLoadError> DataControll::PublicData() {
  countTrys = 1;
  ProfileProgress* progress = Progress();
  ProfileInventory* possessions = Inventory();
  if (!progress || !possessions) {
    return ProfileLoadError{"holders", 0, "no UIdataControll and ItemsControll beside the DataControll"};
  }
  if (std::optional<ProfileLoadError> error = profile_.ReadHeld(mainData, Prefs(), *progress, *possessions)) {
    return error;
  }
  SwitchOnControllers();
  StartupPanels::Show(PanelLoading, false);
  return std::nullopt;
}

void DataControll::SwitchOnControllers() {
  for (const Ref<Component>* controller : {&uiControll, &inventory, &market, &lobby}) {
    if (*controller) (*controller)->SetEnabled(true);
  }
}

bool DataControll::GenerateNewProfile(const std::string& nick) { return profile_.HoldNew(mainData, nick, Prefs()); }

void DataControll::SaveNewPlayerData(std::string nick) {
  if (!ProfileText::IsStorableNickname(nick)) {
    Debug::LogWarning("DataControll: a nickname with \"/\", \"%\" or a control character cannot be stored");
    return;
  }
  pref::DATA.Set(Prefs(), ProfileHead::Read(Prefs()).Text() + ProfileText::NewProfileBody(nick));
}

std::optional<ProfileLoadError> DataControll::LoadProfileText(std::string_view text) {
  const std::vector<std::string> pieces = ProfileText::Split(text);
  if (std::optional<ProfileLoadError> error = LoadDataInParams(pieces)) return error;
  std::optional<ProfileLoadError> error = PublicData();
  if (error) error->position += ProfileHead::TextLength(pieces);
  return error;
}

std::string DataControll::WholeProfileText() const { return profile_.WholeText(mainData, Prefs()); }

std::string DataControll::CurrentProfileText() const {
  const ProfileProgress* progress = Progress();
  const ProfileInventory* possessions = Inventory();
  if (!HoldsProfile() || !progress || !possessions) return "";
  return ProfileText::Compose(ProfileHead::Read(Prefs()), *progress, *possessions,
                              GetEngine().GetDevice().DecimalSeparator());
}

void DataControll::KeepLocalBackup(const std::string& why) {
  LocalBackups::Keep(Prefs(), CurrentProfileText(), why, FormatLocalDateTime(GetEngine().GetDevice().Now()));
}

GameServices* DataControll::Services() const { return GetEngine().FindService<GameServices>(); }

// Without a signed-in account there is no cloud to write to: the profile
// stays on the device (under "DATA") and the player is not shown the
// services' failure every time the window loses focus.
bool DataControll::SignedIn() const {
  GameServices* services = Services();
  return services && services->IsSignedIn();
}

// The start-up runs once the scene is built, so every screen it shows is
// there. A profile loaded before it (a tool or a test that sets the menu up)
// is the one the menu goes on with: a second load would replace it.
void DataControll::Start() {
  if (HoldsProfile()) return;
  StartupPanels panels(*this);
  StartupPanels::Show(PanelLoading, true);
  panels.Status(N_("Loading..."));
  if (!pref::cd.Exists(Prefs())) pref::cd.Set(Prefs(), 0);
  if (pref::prefsSetAside.Exists(Prefs())) {
    StartupPanels::Show(PanelStoreSetAside, true);
    pref::prefsSetAside.Delete(Prefs());
  }
  LoadingGame();
}

void DataControll::ActivateServices(GameServices& services) {
  services.InitializeInstance({.savedGamesEnabled = true});
  services.Activate();
}

void DataControll::LoadingGame() {
  if (pref::DATA.Exists(Prefs())) {
    LoadStoredProfile();
    return;
  }
  if (pref::relog.Get(Prefs()) == 1) {
    pref::relog.Set(Prefs(), 0);
    SceneManager::LoadScene("menu");
  }
  StartupPanels(*this).StatusWithTry(N_("Connecting to Server..."), countTrys);
  if (!GetEngine().GetDevice().IsNetworkReachable()) {
    StartupPanels::Show(PanelWithOutInternet, true);
    return;
  }
  GameServices* services = Services();
  if (!services) {
    Debug::LogError("DataControll: the game runs without game services");
    StartupPanels(*this).Offline();
    return;
  }
  ActivateServices(*services);
  Ref<DataControll> self(this);
  services->SignInAutomatically([self](SignInStatus status) {
    if (DataControll* keeper = self.get()) keeper->AfterAutomaticSignIn(status);
  });
}

// No sign-in asked of the player on this path: the profile of this device
// is the newest one. An unreadable one stays under "DATA" as it is; the
// player is told and offered the cloud copy rather than a profile that
// silently vanished.
void DataControll::LoadStoredProfile() {
  StartupPanels panels(*this);
  MainMenuLoad();
  StartupPanels::Show(PanelLoading, false);
  panels.ServicesButtons(SignedIn());
  if (std::optional<ProfileLoadError> error = LoadProfileText(pref::DATA.Get(Prefs()))) {
    Debug::LogWarning("DataControll: the profile on this device could not be read: " + error->Describe());
    StartupPanels::Show(PanelSaveUnreadable, true);
    return;
  }
  KeepLocalBackup(N_("session start"));
  if (ShouldSignInQuietly()) SignInQuietly();
}

// A player who has signed in on this device before, and not signed out
// since, is signed in again behind the menu: otherwise a device whose quit
// save once failed would never write the cloud again.
bool DataControll::ShouldSignInQuietly() const {
  return pref::ggl.Get(Prefs()) == 1 && pref::relog.Get(Prefs()) != 1 && !SignedIn() &&
         GetEngine().GetDevice().IsNetworkReachable() && Services();
}

// No panels and no retries: the player is playing, and the sign-in button
// stays for a failure.
void DataControll::SignInQuietly() {
  GameServices* services = Services();
  ActivateServices(*services);
  Ref<DataControll> self(this);
  services->SignInAutomatically([self](SignInStatus status) {
    DataControll* keeper = self.get();
    if (!keeper) return;
    if (status != SignInStatus::Success) {
      Debug::LogWarning("DataControll: the background sign-in failed; the profile stays on this device");
      return;
    }
    keeper->startDate = Time::unscaledTime;
    StartupPanels(*keeper).ServicesButtons(true);
    keeper->cloud_.Open(*keeper, {CloudRequest::Kind::Check});
  });
}

// Each failure tries again, and the attempt number shown counts it.
void DataControll::AfterAutomaticSignIn(SignInStatus status) {
  if (status == SignInStatus::Success) {
    AfterSignIn();
    return;
  }
  if (countTrys >= CloudSaveFlow::kMaxTrys) {
    StartupPanels(*this).Offline();
    return;
  }
  ++countTrys;
  LoadingGame();
}

void DataControll::AfterSignIn() {
  StartupPanels(*this).Status(N_("Connection successful!"));
  pref::relog.Set(Prefs(), 0);
  startDate = Time::unscaledTime;
  OpenSavedGame(false);
  FirstSignIn();
  StartupPanels(*this).ServicesButtons(true);
}

void DataControll::FirstSignIn() {
  if (pref::ggl.Get(Prefs()) != 0) return;
  StartupPanels::Show(GooglePlayeServicesPanelAccess, true);
  pref::ggl.Set(Prefs(), 1);
  for (int id = 0; id < pref::kAchievementCount; ++id) pref::ach(id).Set(Prefs(), 0);
}

void DataControll::ButtonLoginGoogle() {
  GameServices* services = Services();
  if (!services) return;
  ActivateServices(*services);
  Ref<DataControll> self(this);
  services->SignInInteractively([self](bool signedIn) {
    DataControll* keeper = self.get();
    if (!keeper) return;
    if (!signedIn) {
      ++keeper->countTrys;
      keeper->LoadingGame();
      return;
    }
    keeper->AfterSignIn();
    StartupPanels::Show(keeper->PunelAboutGooglePlaySave, false);
    StartupPanels::Show(keeper->PanelSaveUnreadable, false);
    StartupPanels::Show(keeper->PanelLoading, false);
  });
}

// The sign-out waits for the write: signed out, the services would refuse it.
void DataControll::ButtonLogOutGoogle() { cloud_.Open(*this, {CloudRequest::Kind::WriteBeforeSignOut}); }

void DataControll::Registration() {
  StartupPanels panels(*this);
  // Spaces around a name are no part of it: five spaces are no name.
  const std::string nick = TrimmedSpaces(inputNickname ? inputNickname->text() : std::string());
  if (CharacterCount(nick) < kMinNicknameLength) {
    panels.RefuseNickname(N_("A nickname needs at least 5 characters."));
    return;
  }
  if (!GenerateNewProfile(nick)) {
    panels.RefuseNickname(N_("A nickname cannot contain \"/\" or \"%\"."));
    return;
  }
  panels.RefuseNickname("");
  // Loaded first: a write asked for while no profile is held is dropped.
  PublicData();
  OpenSavedGame(true);
  MainMenuLoad();
}

void DataControll::MainMenuLoad() { StartupPanels(*this).MainMenu(); }

void DataControll::OpenRegWin() { StartupPanels(*this).Registration(); }

void DataControll::OpenSavedGame(bool saving) {
  cloud_.Open(*this, {saving ? CloudRequest::Kind::Write : CloudRequest::Kind::Read});
}

void DataControll::KeepDeviceSave() { cloud_.KeepDevice(*this); }

void DataControll::LoadCloudSave() { cloud_.LoadCloud(*this); }

void DataControll::RetryCloud() { cloud_.Retry(*this); }

void DataControll::OnApplicationPause(bool paused) {
  if (paused) GetAllDataToString();
  if (SignedIn()) OpenSavedGame(true);
}

void DataControll::OnApplicationQuit() {
  GetAllDataToString();
  if (SignedIn()) cloud_.Open(*this, {CloudRequest::Kind::WriteBeforeQuit});
}

void DataControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<DataControll>("DataControll")
      .Op("GetAllDataToString", &DataControll::GetAllDataToString)
      .Op("SaveNewPlayerData", &DataControll::SaveNewPlayerData)
      .Op("LoadingGame", &DataControll::LoadingGame)
      .Op("ButtonLoginGoogle", &DataControll::ButtonLoginGoogle)
      .Op("ButtonLogOutGoogle", &DataControll::ButtonLogOutGoogle)
      .Op("Registration", &DataControll::Registration)
      .Op("OpenSavedGame", &DataControll::OpenSavedGame)
      .Op("MainMenuLoad", &DataControll::MainMenuLoad)
      .Op("OpenRegWin", &DataControll::OpenRegWin)
      .Op("KeepDeviceSave", &DataControll::KeepDeviceSave)
      .Op("LoadCloudSave", &DataControll::LoadCloudSave)
      .Op("RetryCloud", &DataControll::RetryCloud);
}

}  // namespace gelbound
