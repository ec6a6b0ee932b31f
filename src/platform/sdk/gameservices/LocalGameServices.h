#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/gameservices/CloudSavedGames.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "platform/sdk/gameservices/GameServicesCatalog.h"
#include "platform/sdk/gameservices/GameServicesOverlay.h"

namespace gelbound {

class Engine;
class Settings;

// Game services that run on this machine: the account, saved games,
// achievement progress and leaderboard scores live in a cloud folder. Two
// instances on one cloud folder are two devices of one player.
//
// A request's fate (refused or sent) is settled when it is made; what it
// does to the cloud happens when its callback is due, as a real request
// reaches the server some time after it was sent. Callbacks are delivered by
// Pump(), which the engine calls at the start of every frame.
class LocalGameServices : public GameServices {
 public:
  struct Options {
    std::string cloudDir;
    // The account's name, given to it at its first sign-in.
    std::string playerName = "Player";
    // No network: sign-ins and requests fail.
    bool offline = false;
    // The next N such calls fail (among those that would otherwise go through).
    int failSignIns = 0;
    int failOpens = 0;
    int failReads = 0;
    int failCommits = 0;
    // Seconds from a request to its callback, on `clock`.
    double latencySeconds = 0.0;
  };
  // Seconds; by default the engine's unscaled time, so the latency is the
  // same in a headless run as in the window.
  using Clock = std::function<double()>;

  explicit LocalGameServices(Options options, Clock clock = {});

  // From the settings "cloudDir" (default: "dataDir" + "/cloud"),
  // "gpgs.playerName", "offline", "fail.signin", "fail.open", "fail.read",
  // "fail.commit" and "latency".
  static Options OptionsFromSettings(const Settings& settings);
  static std::unique_ptr<LocalGameServices> FromSettings(const Settings& settings);

  // The achievements and leaderboards the maker's account defines; reports
  // for any other identifier fail, as they do on the real services.
  void SetCatalog(GameServicesCatalog catalog) { catalog_ = std::move(catalog); }
  // Makes the services findable by game code and delivers their callbacks
  // at each frame start. The services must outlive the engine.
  void AttachTo(Engine& engine);
  // Delivers every callback that is due, oldest first, one after another.
  void Pump();
  const std::filesystem::path& CloudDir() const { return cloudDir_; }

  void InitializeInstance(const GameServicesConfiguration& configuration) override;
  void Activate() override;
  void SignInAutomatically(std::function<void(SignInStatus)> callback) override;
  void SignInInteractively(std::function<void(bool signedIn)> callback) override;
  void SignOut() override;
  bool IsSignedIn() const override { return signedIn_; }
  std::string UserName() const override { return signedIn_ ? userName_ : std::string(); }
  void OpenWithAutomaticConflictResolution(
      const std::string& filename, std::function<void(RequestStatus, const SavedGameMetadata&)> callback) override;
  void ReadBinaryData(const SavedGameMetadata& metadata,
                      std::function<void(RequestStatus, const SavedGameBytes&)> callback) override;
  void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update, SavedGameBytes bytes,
                    std::function<void(RequestStatus, const SavedGameMetadata&)> callback) override;
  void ListVersions(const std::string& filename,
                    std::function<void(RequestStatus, const std::vector<SavedGameVersion>&)> callback) override;
  void ReportProgress(const std::string& achievementId, double percent,
                      std::function<void(bool success)> callback) override;
  void ReportScore(long long score, const std::string& leaderboardId,
                   std::function<void(bool success)> callback) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
  GameServicesOverlay& Overlay() override { return overlay_; }
  bool HasPendingRequests() const override { return !pending_.empty(); }

 private:
  struct Pending {
    long madeInPump;
    double due;
    std::function<void()> deliver;
  };

  void RemoveLeftovers();
  void Enqueue(std::function<void()> deliver);
  void RequestSignIn(const char* what, std::function<void(SignInStatus)> callback);
  SignInStatus SignInRefusal(const char* what);
  SignInStatus CompleteSignIn();
  // Why a saved-game request fails before it is sent; nothing when it goes.
  std::optional<RequestStatus> RequestRefusal(const std::string& what, int& faults);
  bool CanReport(const std::string& what, const std::string& id,
                 const std::vector<GameServicesCatalog::Entry>& known) const;
  bool RaiseInTable(const std::filesystem::path& path, const std::string& key, double value);

  Options options_;
  Clock clock_;
  std::filesystem::path cloudDir_;
  CloudSavedGames savedGames_;
  GameServicesCatalog catalog_;
  GameServicesOverlay overlay_;
  std::deque<Pending> pending_;
  long pumps_ = 0;
  bool savedGamesEnabled_ = false;
  bool activated_ = false;
  bool signedIn_ = false;
  std::string userName_;
};

}  // namespace gelbound
