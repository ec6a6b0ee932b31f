#include "profile/DataControll.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/LocalTime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileProgress.h"
#include "profile/ProfileText.h"

namespace gelbound {

namespace {

constexpr const char* kSavedGameName = "PlayerData";
// Sign-ins and saved-game requests are tried this many times before the
// game gives up on the services.
constexpr int kMaxTrys = 3;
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

// A stored text as this device would write it: loaded into scratch holders
// (nothing the menu holds is touched) and composed again, so two texts of
// one profile compare equal whatever number format wrote them. Nothing for
// a text that does not load completely.
std::optional<std::string> Recomposed(std::string_view text, char decimalSeparator) {
  const std::vector<std::string> pieces = ProfileText::Split(text);
  MemoryPreferenceStore scratchHead;
  ProfileProgress progress;
  ProfileInventory possessions;
  if (ProfileHead::StorePieces(pieces, scratchHead) || ProfileText::ReadBody(pieces[3], progress, possessions)) {
    return std::nullopt;
  }
  return ProfileText::Compose(ProfileHead::Read(scratchHead), progress, possessions, decimalSeparator);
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
        PunelAboutGooglePlaySave, PanelSaveUnreadable, PanelChooseSave, ButtonsDisGoogleNon);
}

ProfileProgress* DataControll::Progress() const { return dynamic_cast<ProfileProgress*>(uiControll.get()); }

ProfileInventory* DataControll::Inventory() const { return dynamic_cast<ProfileInventory*>(inventory.get()); }

void DataControll::GetAllDataToString() {
  ProfileProgress* progress = Progress();
  ProfileInventory* possessions = Inventory();
  if (!holdsProfile_ || !progress || !possessions) {
    Debug::LogWarning("DataControll: no loaded profile to save; \"DATA\" is left as it is");
    return;
  }
  const char separator = GetEngine().GetDevice().DecimalSeparator();
  mainData = ProfileText::Compose(ProfileHead::Read(Prefs()), *progress, *possessions, separator);
  held_ = Held::WholeText;
  pref::DATA.Set(Prefs(), mainData);
}

std::optional<ProfileLoadError> DataControll::LoadDataInParams(const std::vector<std::string>& data) {
  if (std::optional<ProfileLoadError> error = ProfileHead::StorePieces(data, Prefs())) return error;
  mainData = data[3];
  held_ = Held::Body;
  return std::nullopt;
}

std::optional<ProfileLoadError> DataControll::PublicData() {
  countTrys = 1;
  ProfileProgress* progress = Progress();
  ProfileInventory* possessions = Inventory();
  if (!progress || !possessions) {
    return ProfileLoadError{"holders", 0, "no UIdataControll and ItemsControll beside the DataControll"};
  }
  // A second load (a sign-in from the main menu) must not add the inventory
  // and the resources to the ones already held.
  holdsProfile_ = false;
  progress->ResetProfile();
  possessions->ResetProfile();
  if (std::optional<ProfileLoadError> error = ProfileText::ReadBody(mainData, *progress, *possessions)) {
    Debug::LogWarning("DataControll: the profile load stopped: " + error->Describe());
    return error;
  }
  holdsProfile_ = true;
  SwitchOnControllers();
  if (PanelLoading) PanelLoading->SetActive(false);
  pref::DATA.Set(Prefs(), ProfileHead::Read(Prefs()).Text() + mainData);
  return std::nullopt;
}

void DataControll::SwitchOnControllers() {
  for (const Ref<Component>* controller : {&uiControll, &inventory, &market, &lobby}) {
    if (*controller) (*controller)->SetEnabled(true);
  }
}

bool DataControll::GenerateNewProfile(const std::string& nick) {
  if (!ProfileText::IsStorableNickname(nick)) {
    Debug::LogWarning("DataControll: a nickname with \"/\", \"%\" or a control character cannot be stored");
    return false;
  }
  ProfileHead::Read(Prefs()).Store(Prefs());
  mainData = ProfileText::NewProfileBody(nick);
  held_ = Held::Body;
  return true;
}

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

std::string DataControll::WholeProfileText() const {
  switch (held_) {
    case Held::Nothing:
      return "";
    case Held::WholeText:
      return mainData;
    case Held::Body:
      break;
  }
  return ProfileHead::Read(Prefs()).Text() + mainData;
}

GameServices* DataControll::Services() const { return GetEngine().FindService<GameServices>(); }

void DataControll::SetStatus(const std::string& status) {
  if (loadingText) loadingText->text = status;
}

std::string DataControll::WithTry(const char* status) const {
  return std::string(status) + "\nTry: " + std::to_string(countTrys);
}

void DataControll::Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void DataControll::ShowServicesButtons(bool signedIn) {
  constexpr std::size_t kSignInButton = 5;
  for (std::size_t i = 0; i < ButtonsDisGoogleNon.size(); ++i) {
    Show(ButtonsDisGoogleNon[i], (i == kSignInButton) != signedIn);
  }
}

// The start-up runs once the scene is built, so every screen it shows is
// there. A profile loaded before it (a tool or a test that sets the menu up)
// is the one the menu goes on with: a second load would replace it.
void DataControll::Start() {
  if (holdsProfile_) return;
  Show(PanelLoading, true);
  SetStatus("Loading...");
  if (!pref::cd.Exists(Prefs())) pref::cd.Set(Prefs(), 0);
  LoadingGame();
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
  SetStatus(WithTry("Connecting to Server..."));
  if (!GetEngine().GetDevice().IsNetworkReachable()) {
    Show(PanelWithOutInternet, true);
    return;
  }
  GameServices* services = Services();
  if (!services) {
    Debug::LogError("DataControll: the game runs without game services");
    GoOffline();
    return;
  }
  services->InitializeInstance({.savedGamesEnabled = true});
  services->Activate();
  Ref<DataControll> self(this);
  services->SignInAutomatically([self](SignInStatus status) {
    if (DataControll* keeper = self.get()) keeper->AfterAutomaticSignIn(status);
  });
}

// No sign-in on this path: the profile of this device is the newest one.
// An unreadable one stays under "DATA" as it is; the player is told and
// offered the cloud copy rather than a profile that silently vanished.
void DataControll::LoadStoredProfile() {
  MainMenuLoad();
  Show(PanelLoading, false);
  GameServices* services = Services();
  ShowServicesButtons(services && services->IsSignedIn());
  if (std::optional<ProfileLoadError> error = LoadProfileText(pref::DATA.Get(Prefs()))) {
    Debug::LogWarning("DataControll: the profile on this device could not be read: " + error->Describe());
    Show(PanelSaveUnreadable, true);
  }
}

// Each failure tries again, and the attempt number shown counts it.
void DataControll::AfterAutomaticSignIn(SignInStatus status) {
  if (status == SignInStatus::Success) {
    AfterSignIn();
    return;
  }
  if (countTrys >= kMaxTrys) {
    GoOffline();
    return;
  }
  ++countTrys;
  LoadingGame();
}

void DataControll::AfterSignIn() {
  SetStatus("Connection successful!");
  startDate = Time::unscaledTime;
  OpenSavedGame(false);
  FirstSignIn();
  ShowServicesButtons(true);
}

void DataControll::FirstSignIn() {
  if (pref::ggl.Get(Prefs()) != 0) return;
  Show(GooglePlayeServicesPanelAccess, true);
  pref::ggl.Set(Prefs(), 1);
  for (int id = 0; id < pref::kAchievementCount; ++id) pref::ach(id).Set(Prefs(), 0);
}

void DataControll::GoOffline() {
  ShowServicesButtons(false);
  Show(PunelAboutGooglePlaySave, true);
  Show(PanelLoading, false);
  MainMenuLoad();
}

void DataControll::ButtonLoginGoogle() {
  GameServices* services = Services();
  if (!services) return;
  services->InitializeInstance({.savedGamesEnabled = true});
  services->Activate();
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
    Show(keeper->PunelAboutGooglePlaySave, false);
    Show(keeper->PanelSaveUnreadable, false);
    Show(keeper->PanelLoading, false);
  });
}

// The sign-out waits for the write: signed out, the services would refuse it.
void DataControll::ButtonLogOutGoogle() { Open(CloudRequest::WriteBeforeSignOut); }

void DataControll::Registration() {
  // Spaces around a name are no part of it: five spaces are no name.
  const std::string nick = TrimmedSpaces(inputNickname ? inputNickname->text() : std::string());
  if (CharacterCount(nick) < kMinNicknameLength) {
    RefuseNickname("A nickname needs at least 5 characters.");
    return;
  }
  if (!GenerateNewProfile(nick)) {
    RefuseNickname("A nickname cannot contain \"/\" or \"%\".");
    return;
  }
  RefuseNickname("");
  OpenSavedGame(true);
  PublicData();
  MainMenuLoad();
}

void DataControll::RefuseNickname(const std::string& why) {
  if (!registrationMessage) return;
  registrationMessage->text = why;
  // The window hides the reason again as soon as the player edits the name.
  registrationMessage->gameObject()->SetActive(!why.empty());
}

void DataControll::MainMenuLoad() {
  Show(PanelMainMenu, true);
  Show(PunelRegistration, false);
}

void DataControll::OpenRegWin() {
  Show(PanelMainMenu, false);
  Show(PunelRegistration, true);
}

void DataControll::OpenSavedGame(bool saving) { Open(saving ? CloudRequest::Write : CloudRequest::Read); }

void DataControll::Open(CloudRequest request) {
  isSaving = request != CloudRequest::Read;
  SetStatus(WithTry("Request for data to the server..."));
  GameServices* services = Services();
  if (!services) {
    FinishWrite(request, false);
    return;
  }
  Ref<DataControll> self(this);
  services->OpenWithAutomaticConflictResolution(
      kSavedGameName, [self, request](RequestStatus status, const SavedGameMetadata& metadata) {
        if (DataControll* keeper = self.get()) keeper->AfterOpen(request, status, metadata);
      });
}

void DataControll::AfterOpen(CloudRequest request, RequestStatus status, const SavedGameMetadata& metadata) {
  if (status != RequestStatus::Success) {
    if (countTrys < kMaxTrys) {
      ++countTrys;
      Open(request);
      return;
    }
    GoOffline();
    FinishWrite(request, false);
    return;
  }
  if (request != CloudRequest::Read) {
    Write(request, metadata);
    return;
  }
  SetStatus(WithTry("Loading data..."));
  Ref<DataControll> self(this);
  Services()->ReadBinaryData(metadata, [self](RequestStatus readStatus, const SavedGameBytes& bytes) {
    if (DataControll* keeper = self.get()) keeper->AfterRead(readStatus, bytes);
  });
}

// A read that keeps failing gives up like an open does, rather than asking
// the server for ever.
void DataControll::AfterRead(RequestStatus status, const SavedGameBytes& bytes) {
  if (status != RequestStatus::Success) {
    if (countTrys >= kMaxTrys) {
      GoOffline();
      return;
    }
    ++countTrys;
    Open(CloudRequest::Read);
    return;
  }
  if (bytes.empty()) {
    SetStatus("No data found because the player is not registered in the system!");
    TakeCloudText("");
    return;
  }
  SetStatus("Data processing...");
  TakeCloudText(std::string(bytes.begin(), bytes.end()));
}

// Into a menu that holds no profile the cloud text loads, or the
// registration opens when there is none. A menu that holds one keeps it
// until the player chooses: a profile is never replaced unasked.
void DataControll::TakeCloudText(const std::string& text) {
  const bool hasProfile = ProfileText::Split(text).size() >= 4;
  if (!holdsProfile_) {
    if (!hasProfile) {
      OpenRegWin();
      return;
    }
    LoadProfileText(text);
    MainMenuLoad();
    return;
  }
  Show(PanelLoading, false);
  if (!hasProfile) {
    OpenSavedGame(true);
    return;
  }
  const char separator = GetEngine().GetDevice().DecimalSeparator();
  const std::optional<std::string> cloud = Recomposed(text, separator);
  if (!cloud) {
    Debug::LogWarning("DataControll: the cloud save cannot be read; the profile on this device stays");
    MessagePanel::ShowIn(GetScene(), "The cloud save could not be read. The progress on this device stays.");
    return;
  }
  if (*cloud != ProfileText::Compose(ProfileHead::Read(Prefs()), *Progress(), *Inventory(), separator)) {
    cloudText_ = text;
    Show(PanelChooseSave, true);
  } else {
    MessagePanel::ShowIn(GetScene(), "The cloud save is the same as the progress on this device.");
  }
}

void DataControll::KeepDeviceSave() {
  Show(PanelChooseSave, false);
  cloudText_.clear();
  OpenSavedGame(true);
}

void DataControll::LoadCloudSave() {
  Show(PanelChooseSave, false);
  const std::string text = std::move(cloudText_);
  cloudText_.clear();
  if (text.empty()) return;
  LoadProfileText(text);
  MainMenuLoad();
}

// The bytes are composed now from the holders, so the cloud gets the profile
// as it is, head included. With no profile held (before any load, or after
// one that stopped) nothing is written: the cloud copy stays.
void DataControll::Write(CloudRequest request, const SavedGameMetadata& metadata) {
  if (!holdsProfile_) {
    Debug::LogWarning("DataControll: no profile is held; the cloud save is left as it is");
    FinishWrite(request, false);
    return;
  }
  GetAllDataToString();
  const std::string text = WholeProfileText();
  SetStatus(WithTry("Save data..."));
  const double now = Time::unscaledTime;
  const double playedSeconds = startDate ? std::max(0.0, now - *startDate) : 0.0;
  SavedGameMetadataUpdate update;
  update.playedTime = metadata.totalTimePlayed + PlayedTime(std::llround(playedSeconds * 1000.0));
  update.description = "Saved game at " + FormatLocalDateTime(GetEngine().GetDevice().Now());
  Ref<DataControll> self(this);
  Services()->CommitUpdate(metadata, update, SavedGameBytes(text.begin(), text.end()),
                           [self, request, now](RequestStatus status, const SavedGameMetadata&) {
                             if (DataControll* keeper = self.get()) keeper->AfterWrite(request, status, now);
                           });
}

// The played time up to `playedUntil` is in the cloud now; the next write
// adds only what came after, so no second is counted twice.
void DataControll::AfterWrite(CloudRequest request, RequestStatus status, double playedUntil) {
  if (status == RequestStatus::Success) {
    Show(PanelLoading, false);
    if (startDate) startDate = playedUntil;
    countTrys = 1;
    FinishWrite(request, true);
    return;
  }
  if (countTrys >= kMaxTrys) {
    Debug::LogWarning("DataControll: the cloud save failed; the profile stays on this device");
    FinishWrite(request, false);
    return;
  }
  ++countTrys;
  Open(request);
}

// Where a write ends, committed or given up. "DATA" goes at quit only once
// the cloud holds what it held; otherwise the next start loads it.
void DataControll::FinishWrite(CloudRequest request, bool committed) {
  if (request == CloudRequest::WriteBeforeQuit && committed) pref::DATA.Delete(Prefs());
  // Told only to a signed-in player: without an account the game already
  // says the progress stays on this device.
  if (request == CloudRequest::Write && !committed && SignedIn()) {
    MessagePanel::ShowIn(GetScene(), "The cloud save failed. Your progress stays on this device.");
  }
  if (request != CloudRequest::WriteBeforeSignOut) return;
  if (GameServices* services = Services()) services->SignOut();
  pref::relog.Set(Prefs(), 1);
  SceneManager::LoadScene("menu");
}

// Without a signed-in account there is no cloud to write to: the profile
// stays on the device (under "DATA") and the player is not shown the
// services' failure every time the window loses focus.
bool DataControll::SignedIn() const {
  GameServices* services = Services();
  return services && services->IsSignedIn();
}

void DataControll::OnApplicationPause(bool paused) {
  if (paused) GetAllDataToString();
  if (SignedIn()) OpenSavedGame(true);
}

void DataControll::OnApplicationQuit() {
  GetAllDataToString();
  if (SignedIn()) Open(CloudRequest::WriteBeforeQuit);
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
      .Op("LoadCloudSave", &DataControll::LoadCloudSave);
}

}  // namespace gelbound
