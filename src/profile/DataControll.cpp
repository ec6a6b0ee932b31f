#include "profile/DataControll.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/LocalTime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/LocalBackups.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileProgress.h"
#include "profile/ProfileSummary.h"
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
        PunelAboutGooglePlaySave, PanelSaveUnreadable, PanelChooseSave, PanelCloudUnreadable, ButtonPlayOnDevice, PanelStoreSetAside,
        deviceSaveDetails, cloudSaveDetails,
        ButtonsDisGoogleNon);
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
  pref::savedAt.Set(Prefs(), FormatLocalDateTime(GetEngine().GetDevice().Now()));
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
  if (pref::prefsSetAside.Exists(Prefs())) {
    Show(PanelStoreSetAside, true);
    pref::prefsSetAside.Delete(Prefs());
  }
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
    return;
  }
  KeepLocalBackup("session start");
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
  services->InitializeInstance({.savedGamesEnabled = true});
  services->Activate();
  Ref<DataControll> self(this);
  services->SignInAutomatically([self](SignInStatus status) {
    DataControll* keeper = self.get();
    if (!keeper) return;
    if (status != SignInStatus::Success) {
      Debug::LogWarning("DataControll: the background sign-in failed; the profile stays on this device");
      return;
    }
    keeper->startDate = Time::unscaledTime;
    keeper->ShowServicesButtons(true);
    keeper->Open(CloudRequest::Check);
  });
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
  pref::relog.Set(Prefs(), 0);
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
  const std::string nick = inputNickname ? inputNickname->text() : std::string();
  if (CharacterCount(nick) < kMinNicknameLength) {
    RefuseNickname("A nickname needs at least 5 characters.");
    return;
  }
  if (!GenerateNewProfile(nick)) {
    RefuseNickname("A nickname cannot contain \"/\" or \"%\".");
    return;
  }
  RefuseNickname("");
  // Loaded first: a write asked for while no profile is held is dropped.
  PublicData();
  OpenSavedGame(true);
  MainMenuLoad();
}

void DataControll::RefuseNickname(const std::string& why) {
  if (registrationMessage) registrationMessage->text = why;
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

// A write asked for while no profile is held (before any load, or after one
// that stopped) is dropped at once: the cloud copy stays, whatever loads
// before the answer.
void DataControll::Open(CloudRequest request) {
  isSaving = request != CloudRequest::Read && request != CloudRequest::Check;
  SetStatus(WithTry("Request for data to the server..."));
  GameServices* services = Services();
  if (isSaving && !holdsProfile_) {
    Debug::LogWarning("DataControll: no profile is held; the cloud save is left as it is");
    FinishWrite(request, false);
    return;
  }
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
  if (status == RequestStatus::CorruptData) {
    CloudUnreadable(request, "the saved game cannot be opened");
    return;
  }
  if (status != RequestStatus::Success) {
    if (request == CloudRequest::Check) {
      Debug::LogWarning("DataControll: the cloud save could not be opened after the background sign-in");
      return;
    }
    if (countTrys < kMaxTrys) {
      ++countTrys;
      Open(request);
      return;
    }
    GoOffline();
    FinishWrite(request, false);
    return;
  }
  const bool write = request != CloudRequest::Read && request != CloudRequest::Check;
  // Only the save this device last read or wrote may be replaced unseen.
  if (write && (IsCloudAsLastSeen(metadata) || keepDeviceChosen_)) {
    Write(request, metadata);
    return;
  }
  if (request == CloudRequest::Check && IsCloudAsLastSeen(metadata)) return;
  ReadCloud(request, metadata);
}

void DataControll::ReadCloud(CloudRequest request, const SavedGameMetadata& metadata) {
  if (request == CloudRequest::Read) SetStatus(WithTry("Loading data..."));
  Ref<DataControll> self(this);
  Services()->ReadBinaryData(metadata, [self, request, metadata](RequestStatus status, const SavedGameBytes& bytes) {
    if (DataControll* keeper = self.get()) keeper->AfterRead(request, metadata, status, bytes);
  });
}

// A read that keeps failing gives up like an open does, rather than asking
// the server for ever. A write whose look at the cloud failed is not made
// blind: the device keeps its profile.
void DataControll::AfterRead(CloudRequest request, const SavedGameMetadata& metadata, RequestStatus status,
                             const SavedGameBytes& bytes) {
  if (status == RequestStatus::CorruptData) {
    CloudUnreadable(request, "the saved game's bytes cannot be read");
    return;
  }
  if (request != CloudRequest::Read) {
    if (status != RequestStatus::Success) {
      Debug::LogWarning("DataControll: the cloud save could not be read; it is not replaced");
      FinishWrite(request, false);
      return;
    }
    const bool write = request != CloudRequest::Check;
    CompareWithCloud(write ? std::optional(request) : std::nullopt, std::string(bytes.begin(), bytes.end()), metadata);
    return;
  }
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
    TakeCloudText("", metadata);
    return;
  }
  SetStatus("Data processing...");
  TakeCloudText(std::string(bytes.begin(), bytes.end()), metadata);
}

// Into a menu that holds no profile the cloud text loads, or the
// registration opens when there is none. A menu that holds one keeps it
// until the player chooses: a profile is never replaced unasked.
// Only an empty saved game means no profile: one that does not read is the
// player's profile damaged, and a new one must not be made over it.
void DataControll::TakeCloudText(const std::string& text, const SavedGameMetadata& metadata) {
  if (!holdsProfile_) {
    if (text.empty()) {
      OpenRegWin();
      return;
    }
    // Tried on scratch holders first: a load that stops has stored the head.
    if (!Recomposed(text, GetEngine().GetDevice().DecimalSeparator())) {
      CloudUnreadable(CloudRequest::Read, "the profile text in it does not read");
      return;
    }
    LoadProfileText(text);
    RememberCloud(metadata);
    MainMenuLoad();
    return;
  }
  Show(PanelLoading, false);
  CompareWithCloud(std::nullopt, text, metadata);
}

void DataControll::CompareWithCloud(std::optional<CloudRequest> write, const std::string& text,
                                    const SavedGameMetadata& metadata) {
  const auto goOn = [&] {
    if (write) {
      Write(*write, metadata);
    } else {
      OpenSavedGame(true);
    }
  };
  if (text.empty()) {
    goOn();
    return;
  }
  const char separator = GetEngine().GetDevice().DecimalSeparator();
  const std::optional<std::string> cloud = Recomposed(text, separator);
  if (!cloud) {
    CloudUnreadable(write.value_or(CloudRequest::Check), "the profile text in it does not read");
    return;
  }
  if (*cloud == ProfileText::Compose(ProfileHead::Read(Prefs()), *Progress(), *Inventory(), separator)) {
    RememberCloud(metadata);
    if (write) Write(*write, metadata);
    return;
  }
  ShowChoice(text, metadata);
  if (write) FinishWrite(*write, false);
}

void DataControll::ShowChoice(const std::string& cloudText, const SavedGameMetadata& metadata) {
  cloudText_ = cloudText;
  cloudMetadata_ = metadata;
  const std::string saved = pref::savedAt.Get(Prefs());
  if (const auto device = ProfileSummary::Of(WholeProfileText()); device && deviceSaveDetails) {
    deviceSaveDetails->text = "This device\n" + device->Describe(PlayedTimeText(DevicePlayedMilliseconds()),
                                                                 saved.empty() ? "unknown" : saved);
  }
  constexpr std::string_view kSavedAt = "Saved game at ";
  std::string_view cloudSaved = metadata.description;
  if (cloudSaved.starts_with(kSavedAt)) cloudSaved.remove_prefix(kSavedAt.size());
  if (const auto cloud = ProfileSummary::Of(cloudText); cloud && cloudSaveDetails) {
    cloudSaveDetails->text =
        "Cloud\n" + cloud->Describe(PlayedTimeText(metadata.totalTimePlayed.count()), std::string(cloudSaved));
  }
  Show(PanelChooseSave, true);
}

long long DataControll::DevicePlayedMilliseconds() const {
  const std::string seen = pref::cloudSeen.Get(Prefs());
  const std::size_t colon = seen.find(':');
  long long played = colon == std::string::npos ? 0 : std::atoll(seen.c_str() + colon + 1);
  if (startDate) played += std::llround(std::max(0.0, Time::unscaledTime - *startDate) * 1000.0);
  return played;
}

void DataControll::KeepLocalBackup(const std::string& why) {
  LocalBackups::Keep(Prefs(), WholeProfileText(), why, FormatLocalDateTime(GetEngine().GetDevice().Now()));
}

void DataControll::CloudUnreadable(CloudRequest request, const std::string& why) {
  Debug::LogWarning("DataControll: the cloud save could not be read (" + why + "); it is kept as it is");
  Show(PanelCloudUnreadable, true);
  Show(ButtonPlayOnDevice, holdsProfile_);
  FinishWrite(request, false);
}

void DataControll::RetryCloud() {
  Show(PanelCloudUnreadable, false);
  countTrys = 1;
  Open(holdsProfile_ ? CloudRequest::Check : CloudRequest::Read);
}

void DataControll::RememberCloud(const SavedGameMetadata& metadata) {
  pref::cloudSeen.Set(Prefs(), std::to_string(metadata.version) + ":" + std::to_string(metadata.totalTimePlayed.count()));
}

// A cloud never written is as this device last saw it when it has seen none.
bool DataControll::IsCloudAsLastSeen(const SavedGameMetadata& metadata) const {
  const std::string seen = pref::cloudSeen.Get(Prefs());
  if (seen.empty()) return metadata.version == 0;
  return seen == std::to_string(metadata.version) + ":" + std::to_string(metadata.totalTimePlayed.count());
}

void DataControll::KeepDeviceSave() {
  Show(PanelChooseSave, false);
  cloudText_.clear();
  keepDeviceChosen_ = true;
  OpenSavedGame(true);
}

void DataControll::LoadCloudSave() {
  Show(PanelChooseSave, false);
  const std::string text = std::move(cloudText_);
  cloudText_.clear();
  if (text.empty()) return;
  KeepLocalBackup("before loading the cloud save");
  LoadProfileText(text);
  RememberCloud(cloudMetadata_);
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
                           [self, request, now](RequestStatus status, const SavedGameMetadata& committed) {
                             if (DataControll* keeper = self.get()) keeper->AfterWrite(request, status, committed, now);
                           });
}

// The played time up to `playedUntil` is in the cloud now; the next write
// adds only what came after, so no second is counted twice.
void DataControll::AfterWrite(CloudRequest request, RequestStatus status, const SavedGameMetadata& committed,
                              double playedUntil) {
  if (status == RequestStatus::Success) {
    Show(PanelLoading, false);
    RememberCloud(committed);
    keepDeviceChosen_ = false;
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
      .Op("LoadCloudSave", &DataControll::LoadCloudSave)
      .Op("RetryCloud", &DataControll::RetryCloud);
}

}  // namespace gelbound
