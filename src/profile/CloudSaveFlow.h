#pragma once

#include <optional>
#include <string>

#include "platform/sdk/gameservices/GameServices.h"

namespace gelbound {

class DataControll;

// One saved-game request: what it is for, and how many times it has been
// tried. Each request counts its own tries, so requests in flight together
// never use up or reset each other's.
struct CloudRequest {
  // Check: after a quiet sign-in, whether another device wrote since this
  // one last did.
  enum class Kind { Read, Check, Write, WriteBeforeQuit, WriteBeforeSignOut };
  Kind kind = Kind::Read;
  int trys = 1;

  bool IsWrite() const { return kind != Kind::Read && kind != Kind::Check; }
};

// The cloud save "PlayerData" behind DataControll: opens, reads and writes
// with their retries, the comparison with the profile held, the player's
// choice between two saves and a cloud save that cannot be read. The menu's
// screens are DataControll's fields; SDK callbacks reach the flow through a
// handle to DataControll and are dropped once it is gone.
class CloudSaveFlow {
 public:
  // Tries of a request before the game gives up on it.
  static constexpr int kMaxTrys = 3;

  // A write asked for while another of this device's is on its way waits
  // for it (one waiting write stands for any number: it composes the
  // profile when it is made), so a device never races itself into a
  // conflict.
  void Open(DataControll& keeper, CloudRequest request);
  // PanelChooseSave's answers, and PanelCloudUnreadable's retry.
  void KeepDevice(DataControll& keeper);
  // Writes the profile held as the cloud's newest version whatever the
  // cloud holds now (the player chose it: a restore); what it replaces is kept.
  void WriteChosen(DataControll& keeper);
  void LoadCloud(DataControll& keeper);
  void Retry(DataControll& keeper);

 private:
  // The open itself; retries come straight here.
  void Send(DataControll& keeper, CloudRequest request);
  void AfterOpen(DataControll& keeper, CloudRequest request, RequestStatus status, const SavedGameMetadata& metadata);
  void ReadCloud(DataControll& keeper, CloudRequest request, const SavedGameMetadata& metadata);
  void AfterRead(DataControll& keeper, CloudRequest request, const SavedGameMetadata& metadata, RequestStatus status,
                 const SavedGameBytes& bytes);
  void TakeCloudText(DataControll& keeper, const std::string& text, const SavedGameMetadata& metadata);
  // The cloud text against the profile held: the same (or an empty save)
  // goes on with `write`; another one is the player's choice.
  void CompareWithCloud(DataControll& keeper, std::optional<CloudRequest> write, const std::string& text,
                        const SavedGameMetadata& metadata);
  void ShowChoice(DataControll& keeper, const std::string& cloudText, const SavedGameMetadata& metadata);
  // Shows PanelCloudUnreadable; whatever `request` was, nothing is written.
  void CloudUnreadable(DataControll& keeper, CloudRequest request, const std::string& why);
  void Write(DataControll& keeper, CloudRequest request, const SavedGameMetadata& metadata);
  void AfterWrite(DataControll& keeper, CloudRequest request, RequestStatus status, const SavedGameMetadata& committed,
                  double playedUntil);
  // Where a write ends, committed or given up.
  void FinishWrite(DataControll& keeper, CloudRequest request, bool committed);
  // Sends the write that waited for this one, if any.
  void EndWrite(DataControll& keeper);

  // The cloud save waiting for the player's choice in PanelChooseSave.
  std::string cloudText_;
  SavedGameMetadata cloudMetadata_;
  // The player chose this device's save over another device's: the next
  // write replaces the cloud save even though it is not the one last seen.
  bool keepDeviceChosen_ = false;
  bool writing_ = false;
  std::optional<CloudRequest> waitingWrite_;
};

}  // namespace gelbound
