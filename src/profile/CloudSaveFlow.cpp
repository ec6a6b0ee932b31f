#include "profile/CloudSaveFlow.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/device/LocalTime.h"
#include "platform/engine/Engine.h"
#include "platform/ui/MessagePanel.h"
#include "profile/DataControll.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileKeeper.h"
#include "profile/ProfileSummary.h"
#include "profile/StartupPanels.h"

namespace gelbound {

namespace {

constexpr const char* kSavedGameName = "PlayerData";
constexpr std::string_view kSavedAt = "Saved game at ";

GameServices* Services(const DataControll& keeper) { return keeper.GetEngine().FindService<GameServices>(); }

std::string MarkOf(const SavedGameMetadata& metadata) {
  return std::to_string(metadata.version) + ":" + std::to_string(metadata.totalTimePlayed.count());
}

// The cloud save this device last read or wrote.
void RememberCloud(DataControll& keeper, const SavedGameMetadata& metadata) {
  pref::cloudSeen.Set(keeper.Prefs(), MarkOf(metadata));
}

// A cloud never written is as this device last saw it when it has seen none.
bool IsCloudAsLastSeen(const DataControll& keeper, const SavedGameMetadata& metadata) {
  const std::string seen = pref::cloudSeen.Get(keeper.Prefs());
  return seen.empty() ? metadata.version == 0 : seen == MarkOf(metadata);
}

// What the cloud held when this device last saw it, and this session's since.
long long DevicePlayedMilliseconds(const DataControll& keeper) {
  const std::string seen = pref::cloudSeen.Get(keeper.Prefs());
  const std::size_t colon = seen.find(':');
  long long played = colon == std::string::npos ? 0 : std::atoll(seen.c_str() + colon + 1);
  if (keeper.startDate) played += std::llround(std::max(0.0, Time::unscaledTime - *keeper.startDate) * 1000.0);
  return played;
}

char Separator(const DataControll& keeper) { return keeper.GetEngine().GetDevice().DecimalSeparator(); }

}  // namespace

// A write asked for while no profile is held (before any load, or after one
// that stopped) is dropped at once: the cloud copy stays, whatever loads
// before the answer.
void CloudSaveFlow::Open(DataControll& keeper, CloudRequest request) {
  if (request.IsWrite() && writing_) {
    // The one that ends the session (quit, sign-out) outranks a plain write.
    if (!waitingWrite_ || waitingWrite_->kind < request.kind) waitingWrite_ = request;
    return;
  }
  if (request.IsWrite()) writing_ = true;
  Send(keeper, request);
}

void CloudSaveFlow::Send(DataControll& keeper, CloudRequest request) {
  keeper.isSaving = request.IsWrite();
  StartupPanels(keeper).StatusWithTry(N_("Request for data to the server..."), request.trys);
  GameServices* services = Services(keeper);
  if (request.IsWrite() && !keeper.HoldsProfile()) {
    Debug::LogWarning("DataControll: no profile is held; the cloud save is left as it is");
    FinishWrite(keeper, request, false);
    return;
  }
  if (!services) {
    FinishWrite(keeper, request, false);
    return;
  }
  Ref<DataControll> self(&keeper);
  services->OpenWithAutomaticConflictResolution(
      kSavedGameName, [self, request](RequestStatus status, const SavedGameMetadata& metadata) {
        if (DataControll* k = self.get()) k->Cloud().AfterOpen(*k, request, status, metadata);
      });
}

void CloudSaveFlow::AfterOpen(DataControll& keeper, CloudRequest request, RequestStatus status,
                              const SavedGameMetadata& metadata) {
  if (status == RequestStatus::CorruptData) {
    CloudUnreadable(keeper, request, "the saved game cannot be opened");
    return;
  }
  if (status != RequestStatus::Success) {
    if (request.kind == CloudRequest::Kind::Check) {
      Debug::LogWarning("DataControll: the cloud save could not be opened after the background sign-in");
      return;
    }
    if (request.trys < kMaxTrys) {
      ++request.trys;
      Send(keeper, request);
      return;
    }
    StartupPanels(keeper).Offline();
    FinishWrite(keeper, request, false);
    return;
  }
  // Only the save this device last read or wrote may be replaced unseen.
  if (request.IsWrite() && (IsCloudAsLastSeen(keeper, metadata) || keepDeviceChosen_)) {
    Write(keeper, request, metadata);
    return;
  }
  if (request.kind == CloudRequest::Kind::Check && IsCloudAsLastSeen(keeper, metadata)) return;
  ReadCloud(keeper, request, metadata);
}

void CloudSaveFlow::ReadCloud(DataControll& keeper, CloudRequest request, const SavedGameMetadata& metadata) {
  if (request.kind == CloudRequest::Kind::Read)
    StartupPanels(keeper).StatusWithTry(N_("Loading data..."), request.trys);
  Ref<DataControll> self(&keeper);
  Services(keeper)->ReadBinaryData(metadata,
                                   [self, request, metadata](RequestStatus status, const SavedGameBytes& bytes) {
                                     if (DataControll* k = self.get())
                                       k->Cloud().AfterRead(*k, request, metadata, status, bytes);
                                   });
}

// A read that keeps failing gives up like an open does, rather than asking
// the server for ever. A write whose look at the cloud failed is not made
// blind: the device keeps its profile.
void CloudSaveFlow::AfterRead(DataControll& keeper, CloudRequest request, const SavedGameMetadata& metadata,
                              RequestStatus status, const SavedGameBytes& bytes) {
  if (status == RequestStatus::CorruptData) {
    CloudUnreadable(keeper, request, "the saved game's bytes cannot be read");
    return;
  }
  if (request.kind != CloudRequest::Kind::Read) {
    if (status != RequestStatus::Success) {
      Debug::LogWarning("DataControll: the cloud save could not be read; it is not replaced");
      FinishWrite(keeper, request, false);
      return;
    }
    CompareWithCloud(keeper, request.IsWrite() ? std::optional(request) : std::nullopt,
                     std::string(bytes.begin(), bytes.end()), metadata);
    return;
  }
  if (status != RequestStatus::Success) {
    if (request.trys >= kMaxTrys) {
      StartupPanels(keeper).Offline();
      return;
    }
    ++request.trys;
    Send(keeper, request);
    return;
  }
  if (bytes.empty()) {
    StartupPanels(keeper).Status(N_("No data found because the player is not registered in the system!"));
    TakeCloudText(keeper, "", metadata);
    return;
  }
  StartupPanels(keeper).Status(N_("Data processing..."));
  TakeCloudText(keeper, std::string(bytes.begin(), bytes.end()), metadata);
}

// Into a menu that holds no profile the cloud text loads, or the
// registration opens when the saved game is empty. Only an empty one means
// no profile: one that does not read is the player's profile damaged, and a
// new one must not be made over it. A menu that holds a profile keeps it
// until the player chooses: a profile is never replaced unasked.
void CloudSaveFlow::TakeCloudText(DataControll& keeper, const std::string& text, const SavedGameMetadata& metadata) {
  if (!keeper.HoldsProfile()) {
    if (text.empty()) {
      keeper.OpenRegWin();
      return;
    }
    // Tried on scratch holders first: a load that stops has stored the head.
    if (!ProfileKeeper::Recomposed(text, Separator(keeper))) {
      CloudUnreadable(keeper, {CloudRequest::Kind::Read}, "the profile text in it does not read");
      return;
    }
    keeper.LoadProfileText(text);
    RememberCloud(keeper, metadata);
    keeper.KeepLocalBackup(N_("session start"));
    keeper.MainMenuLoad();
    return;
  }
  StartupPanels::Show(keeper.PanelLoading, false);
  if (ProfileKeeper::Recomposed(text, Separator(keeper)) == keeper.CurrentProfileText()) {
    MessagePanel::ShowIn(keeper.GetScene(), N_("The cloud save is the same as the progress on this device."));
  }
  CompareWithCloud(keeper, std::nullopt, text, metadata);
}

void CloudSaveFlow::CompareWithCloud(DataControll& keeper, std::optional<CloudRequest> write, const std::string& text,
                                     const SavedGameMetadata& metadata) {
  if (text.empty()) {
    if (write) {
      Write(keeper, *write, metadata);
    } else {
      Open(keeper, {CloudRequest::Kind::Write});
    }
    return;
  }
  const std::optional<std::string> cloud = ProfileKeeper::Recomposed(text, Separator(keeper));
  if (!cloud) {
    CloudUnreadable(keeper, write.value_or(CloudRequest{CloudRequest::Kind::Check}),
                    "the profile text in it does not read");
    return;
  }
  if (*cloud == keeper.CurrentProfileText()) {
    RememberCloud(keeper, metadata);
    if (write) Write(keeper, *write, metadata);
    return;
  }
  ShowChoice(keeper, text, metadata);
  if (write) FinishWrite(keeper, *write, false);
}

void CloudSaveFlow::ShowChoice(DataControll& keeper, const std::string& cloudText, const SavedGameMetadata& metadata) {
  cloudText_ = cloudText;
  cloudMetadata_ = metadata;
  const std::string saved = pref::savedAt.Get(keeper.Prefs());
  std::string deviceDetails;
  if (const auto device = ProfileSummary::Of(keeper.CurrentProfileText())) {
    deviceDetails = Tr("This device") + "\n" +
                    device->Describe(PlayedTimeText(DevicePlayedMilliseconds(keeper), Tr),
                                     saved.empty() ? Tr("unknown") : saved, Tr);
  }
  std::string_view cloudSaved = metadata.description;
  if (cloudSaved.starts_with(kSavedAt)) cloudSaved.remove_prefix(kSavedAt.size());
  std::string cloudDetails;
  if (const auto cloud = ProfileSummary::Of(cloudText)) {
    cloudDetails = Tr("Cloud") + "\n" +
                   cloud->Describe(PlayedTimeText(metadata.totalTimePlayed.count(), Tr), std::string(cloudSaved), Tr);
  }
  StartupPanels(keeper).Choice(deviceDetails, cloudDetails);
}

void CloudSaveFlow::KeepDevice(DataControll& keeper) {
  StartupPanels::Show(keeper.PanelChooseSave, false);
  cloudText_.clear();
  WriteChosen(keeper);
}

void CloudSaveFlow::WriteChosen(DataControll& keeper) {
  keepDeviceChosen_ = true;
  Open(keeper, {CloudRequest::Kind::Write});
}

// The device's profile is kept among its backups before the cloud's replaces it.
void CloudSaveFlow::LoadCloud(DataControll& keeper) {
  StartupPanels::Show(keeper.PanelChooseSave, false);
  const std::string text = std::move(cloudText_);
  cloudText_.clear();
  if (text.empty()) return;
  keeper.KeepLocalBackup(N_("before loading the cloud save"));
  keeper.LoadProfileText(text);
  RememberCloud(keeper, cloudMetadata_);
  keeper.MainMenuLoad();
}

void CloudSaveFlow::CloudUnreadable(DataControll& keeper, CloudRequest request, const std::string& why) {
  Debug::LogWarning("DataControll: the cloud save could not be read (" + why + "); it is kept as it is");
  StartupPanels(keeper).CloudUnreadable(keeper.HoldsProfile());
  FinishWrite(keeper, request, false);
}

void CloudSaveFlow::Retry(DataControll& keeper) {
  StartupPanels::Show(keeper.PanelCloudUnreadable, false);
  Open(keeper, {keeper.HoldsProfile() ? CloudRequest::Kind::Check : CloudRequest::Kind::Read});
}

// The bytes are composed now from the holders, so the cloud gets the profile
// as it is, head included. With no profile held (before any load, or after
// one that stopped) nothing is written: the cloud copy stays.
void CloudSaveFlow::Write(DataControll& keeper, CloudRequest request, const SavedGameMetadata& metadata) {
  if (!keeper.HoldsProfile()) {
    Debug::LogWarning("DataControll: no profile is held; the cloud save is left as it is");
    FinishWrite(keeper, request, false);
    return;
  }
  keeper.GetAllDataToString();
  const std::string text = keeper.WholeProfileText();
  StartupPanels(keeper).StatusWithTry(N_("Save data..."), request.trys);
  const double now = Time::unscaledTime;
  const double playedSeconds = keeper.startDate ? std::max(0.0, now - *keeper.startDate) : 0.0;
  SavedGameMetadataUpdate update;
  update.playedTime = metadata.totalTimePlayed + PlayedTime(std::llround(playedSeconds * 1000.0));
  update.description = std::string(kSavedAt) + FormatLocalDateTime(keeper.GetEngine().GetDevice().Now());
  Ref<DataControll> self(&keeper);
  Services(keeper)->CommitUpdate(metadata, update, SavedGameBytes(text.begin(), text.end()),
                                 [self, request, now](RequestStatus status, const SavedGameMetadata& committed) {
                                   if (DataControll* k = self.get())
                                     k->Cloud().AfterWrite(*k, request, status, committed, now);
                                 });
}

// The played time up to `playedUntil` is in the cloud now; the next write
// adds only what came after, so no second is counted twice. A failed
// commit opens again, within the request's tries.
void CloudSaveFlow::AfterWrite(DataControll& keeper, CloudRequest request, RequestStatus status,
                               const SavedGameMetadata& committed, double playedUntil) {
  if (status == RequestStatus::Success) {
    StartupPanels::Show(keeper.PanelLoading, false);
    RememberCloud(keeper, committed);
    keepDeviceChosen_ = false;
    if (keeper.startDate) keeper.startDate = playedUntil;
    keeper.countTrys = 1;
    FinishWrite(keeper, request, true);
    return;
  }
  if (request.trys >= kMaxTrys) {
    Debug::LogWarning("DataControll: the cloud save failed; the profile stays on this device");
    if (request.kind == CloudRequest::Kind::Write) {
      MessagePanel::ShowIn(keeper.GetScene(), N_("The cloud save failed. Your progress stays on this device."));
    }
    FinishWrite(keeper, request, false);
    return;
  }
  ++request.trys;
  Send(keeper, request);
}

void CloudSaveFlow::EndWrite(DataControll& keeper) {
  writing_ = false;
  if (!waitingWrite_) return;
  const CloudRequest next = *waitingWrite_;
  waitingWrite_.reset();
  Open(keeper, next);
}

// "DATA" goes at quit only once the cloud holds what it held; otherwise the
// next start loads it. A sign-out waits for its write, done or not.
void CloudSaveFlow::FinishWrite(DataControll& keeper, CloudRequest request, bool committed) {
  if (request.IsWrite()) EndWrite(keeper);
  if (request.kind == CloudRequest::Kind::WriteBeforeQuit && committed) pref::DATA.Delete(keeper.Prefs());
  if (request.kind != CloudRequest::Kind::WriteBeforeSignOut) return;
  if (GameServices* services = Services(keeper)) services->SignOut();
  pref::relog.Set(keeper.Prefs(), 1);
  SceneManager::LoadScene("menu");
}

}  // namespace gelbound
