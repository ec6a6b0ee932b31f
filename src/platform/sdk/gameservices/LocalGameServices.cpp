/*
 * Carries out game-service requests against files in a cloud folder and answers them through a
 * queue. A request first passes a check that may refuse it, then Enqueue stores a closure with
 * that verdict, and Pump runs the closure later, which touches the files and calls back. Saved
 * games go through savedGames_, while achievements and scores share one path, CanReport and then
 * RaiseInTable. Requests need Activate first, and all but the sign-ins need a signed-in player.
 * The two screens skip the queue and read the tables at once.
 */
#include "platform/sdk/gameservices/LocalGameServices.h"

#include <algorithm>
#include <cmath>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/gameservices/CloudFile.h"
#include "platform/sdk/gameservices/CloudTable.h"

namespace gelbound {

namespace {

// The real services refuse saved games above this size.
constexpr std::size_t kMaxSavedGameBytes = 3 * 1024 * 1024;

// Spends one forced failure: with a count of 2, two calls return true and later ones false. Both
// callers test it last, so a refusal for being inactive or offline leaves the count alone.
bool TakeFault(int& remaining) {
  if (remaining <= 0) return false;
  --remaining;
  return true;
}

void LogFailure(const std::string& what, std::string_view why) {
  Debug::LogWarning("game services: " + what + " failed: " + std::string(why));
}

std::string ScoreText(double score) { return std::to_string(static_cast<long long>(score)); }

// The cast cuts decimals off rather than rounding, so 99.9 shows as 99% and a value short of 100
// can't be mistaken for an earned one.
std::string ProgressText(double percent) {
  if (percent >= 100.0) return N_("Earned");
  if (percent <= 0.0) return N_("Not earned");
  return std::to_string(static_cast<int>(percent)) + "%";
}

}  // namespace

// The initialisers run in the order the class declares the members, so cloudDir_ reads options_,
// which is already filled, and not the moved-from parameter. An empty clock falls back to the
// engine's unscaled time.
LocalGameServices::LocalGameServices(Options options, Clock clock)
    : options_(std::move(options)),
      clock_(clock ? std::move(clock) : Clock([] { return Time::unscaledTime; })),
      cloudDir_(options_.cloudDir),
      savedGames_(cloudDir_) {
  std::error_code ec;
  std::filesystem::create_directories(cloudDir_, ec);
  if (ec) Debug::LogError("game services: cannot make the cloud folder " + cloudDir_.string() + ": " + ec.message());
  RemoveLeftovers();
}

// What writes cut short by a crash left, in the cloud folder and the saved
// games' folders beneath it.
void LocalGameServices::RemoveLeftovers() {
  int removed = RemoveStaleTemporaryFiles(cloudDir_.string());
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(cloudDir_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Its own error code, so one entry that can't be examined is passed over while the walk goes
    // on. Links are left out because is_directory follows them, and their targets may lie outside
    // the cloud folder.
    std::error_code entryError;
    if (it->is_directory(entryError) && !it->is_symlink(entryError))
      removed += RemoveStaleTemporaryFiles(it->path().string());
  }
  if (removed > 0) Debug::Log("game services: removed " + std::to_string(removed) + " leftover temporary files");
}

LocalGameServices::Options LocalGameServices::OptionsFromSettings(const Settings& settings) {
  Options o;
  const std::string dataDir = settings.GetString("dataDir", ".");
  o.cloudDir = dataDir + "/cloud";
  if (settings.Has("cloudDir")) {
    const std::string cloudDir = settings.GetString("cloudDir", "");
    if (cloudDir.empty()) {
      Debug::LogWarning("setting cloudDir is empty; the cloud stays in " + o.cloudDir);
    } else {
      // A relative cloudDir lands under dataDir, as "data" and "shared" give data/shared, while an
      // absolute one replaces dataDir altogether.
      o.cloudDir = (std::filesystem::path(dataDir) / cloudDir).string();
    }
  }
  o.playerName = settings.GetString("gpgs.playerName", o.playerName);
  o.offline = settings.GetBool("offline", false);
  o.failSignIns = std::max(0, settings.GetInt("fail.signin", 0));
  o.failOpens = std::max(0, settings.GetInt("fail.open", 0));
  o.failReads = std::max(0, settings.GetInt("fail.read", 0));
  o.failCommits = std::max(0, settings.GetInt("fail.commit", 0));
  // A minute is longer than any real answer takes.
  o.latencySeconds = std::max(0.0, settings.GetDouble("latency", 0.0, -1e9, 60.0));
  return o;
}

std::unique_ptr<LocalGameServices> LocalGameServices::FromSettings(const Settings& settings) {
  return std::make_unique<LocalGameServices>(OptionsFromSettings(settings));
}

void LocalGameServices::AttachTo(Engine& engine) {
  engine.ProvideService<GameServices>(this);
  engine.AddFrameStartHook([this] { Pump(); });
}

// Stamps the request with the current pump count and its due time. The latency is the same for
// each request, so as long as the clock doesn't run backwards, the queue is in order of due time
// and Pump need look only at the front.
void LocalGameServices::Enqueue(std::function<void()> deliver) {
  pending_.push_back({pumps_, clock_() + options_.latencySeconds, std::move(deliver)});
}

void LocalGameServices::Pump() {
  // Counting before the loop is what makes a callback's own requests wait. A request made after
  // pump 4 carries 4 and may go out in pump 5, but one made by a callback during pump 5 carries 5,
  // fails 5 < 5 and stays until a later pump.
  ++pumps_;
  const double now = clock_();
  // What a callback asks for waits for a later frame: it was made in this pump.
  while (!pending_.empty() && pending_.front().madeInPump < pumps_ && pending_.front().due <= now) {
    // Taken out of the queue before it runs, because the callback may add requests to pending_ and
    // no reference into the deque should be in use then.
    std::function<void()> deliver = std::move(pending_.front().deliver);
    pending_.pop_front();
    deliver();
  }
}

void LocalGameServices::InitializeInstance(const GameServicesConfiguration& configuration) {
  savedGamesEnabled_ = configuration.savedGamesEnabled;
}

void LocalGameServices::Activate() { activated_ = true; }

SignInStatus LocalGameServices::SignInRefusal(const char* what) {
  SignInStatus status = SignInStatus::Success;
  if (!activated_) {
    status = SignInStatus::DeveloperError;
  } else if (options_.offline) {
    status = SignInStatus::NetworkError;
  } else if (TakeFault(options_.failSignIns)) {
    status = SignInStatus::InternalError;
  }
  if (status != SignInStatus::Success) LogFailure(what, ToString(status));
  return status;
}

// The first sign-in writes options_.playerName to the account file, and later ones take the name
// from there, so changing the option doesn't rename an existing account. If the name can't be
// written, signedIn_ is left as it was.
SignInStatus LocalGameServices::CompleteSignIn() {
  const std::filesystem::path path = cloudDir_ / CloudFolderFiles::kAccount;
  std::optional<std::string> name = ReadWholeFile(path.string(), nullptr);
  if (!name || name->empty()) {
    std::string error;
    if (!WriteFileAtomically(path.string(), options_.playerName, &error)) {
      LogFailure("sign-in", error);
      return SignInStatus::InternalError;
    }
    name = options_.playerName;
  }
  userName_ = *name;
  signedIn_ = true;
  return SignInStatus::Success;
}

// The verdict is captured here, so calling Activate after the request doesn't rescue it. The
// account file is read or written only on delivery, which is also when signedIn_ turns true, so a
// saved-game request made before then is still refused.
void LocalGameServices::RequestSignIn(const char* what, std::function<void(SignInStatus)> callback) {
  const SignInStatus refusal = SignInRefusal(what);
  Enqueue([this, refusal, callback = std::move(callback)] {
    const SignInStatus status = refusal == SignInStatus::Success ? CompleteSignIn() : refusal;
    if (callback) callback(status);
  });
}

void LocalGameServices::SignInAutomatically(std::function<void(SignInStatus)> callback) {
  RequestSignIn("automatic sign-in", std::move(callback));
}

void LocalGameServices::SignInInteractively(std::function<void(bool)> callback) {
  // The wrapper itself is never empty, so the check in RequestSignIn can't cover an empty callback
  // and the test is repeated inside.
  RequestSignIn("sign-in", [callback = std::move(callback)](SignInStatus status) {
    if (callback) callback(status == SignInStatus::Success);
  });
}

void LocalGameServices::SignOut() {
  signedIn_ = false;
  userName_.clear();
  overlay_.Close();
}

std::optional<RequestStatus> LocalGameServices::RequestRefusal(const std::string& what, int& faults) {
  std::optional<RequestStatus> status;
  if (!activated_ || !savedGamesEnabled_) {
    status = RequestStatus::InternalError;
  } else if (options_.offline) {
    status = RequestStatus::TimeOut;
  } else if (!signedIn_) {
    status = RequestStatus::AuthenticationError;
  } else if (TakeFault(faults)) {
    status = RequestStatus::InternalError;
  }
  if (status) LogFailure(what, ToString(*status));
  return status;
}

void LocalGameServices::OpenWithAutomaticConflictResolution(
    const std::string& filename, std::function<void(RequestStatus, const SavedGameMetadata&)> callback) {
  const auto refusal = RequestRefusal("open " + filename, options_.failOpens);
  // The name is copied because the caller's string may be gone by the time the closure runs.
  // Sign-in isn't checked again there, so a sign-out in between doesn't stop the open.
  Enqueue([this, refusal, filename, callback = std::move(callback)] {
    SavedGameMetadata metadata;
    RequestStatus status = refusal.value_or(RequestStatus::Success);
    if (!refusal) {
      std::optional<CloudSavedGames::Version> current;
      status = savedGames_.Open(filename, &current);
      if (status == RequestStatus::Success) {
        metadata.filename = filename;
        metadata.isOpen = true;
        if (current) {
          metadata.version = current->id;
          metadata.totalTimePlayed = current->playedTime;
          metadata.description = current->description;
        }
      }
    }
    if (callback) callback(status, metadata);
  });
}

void LocalGameServices::ReadBinaryData(const SavedGameMetadata& metadata,
                                       std::function<void(RequestStatus, const SavedGameBytes&)> callback) {
  auto refusal = RequestRefusal("read " + metadata.filename, options_.failReads);
  // Metadata from a commit is closed, so reading through it ends here as BadInput without touching
  // the cloud.
  if (!refusal && !metadata.isOpen) refusal = RequestStatus::BadInput;
  Enqueue([this, refusal, metadata, callback = std::move(callback)] {
    SavedGameBytes bytes;
    const RequestStatus status = refusal ? *refusal : savedGames_.Read(metadata.filename, metadata.version, &bytes);
    if (callback) callback(status, bytes);
  });
}

void LocalGameServices::CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                                     SavedGameBytes bytes,
                                     std::function<void(RequestStatus, const SavedGameMetadata&)> callback) {
  auto refusal = RequestRefusal("commit " + metadata.filename, options_.failCommits);
  // The limit is 3 * 1024 * 1024 = 3145728 bytes; exactly that many pass and one more is BadInput.
  if (!refusal && (!metadata.isOpen || bytes.size() > kMaxSavedGameBytes)) refusal = RequestStatus::BadInput;
  SavedGameMetadata committed = metadata;
  committed.isOpen = false;
  // Unset fields keep what the open returned: with 5000 ms in the metadata and no playedTime in
  // the update, 5000 ms is written again.
  committed.totalTimePlayed = update.playedTime.value_or(metadata.totalTimePlayed);
  committed.description = update.description.value_or(metadata.description);
  Enqueue([this, refusal, committed, bytes = std::move(bytes), callback = std::move(callback)]() mutable {
    RequestStatus status = refusal.value_or(RequestStatus::Success);
    if (!refusal) {
      status = savedGames_.Commit(committed.filename, committed.version, committed.totalTimePlayed,
                                  committed.description, bytes, &committed.version);
    }
    if (callback) callback(status, committed);
  });
}

void LocalGameServices::ListVersions(
    const std::string& filename, std::function<void(RequestStatus, const std::vector<SavedGameVersion>&)> callback) {
  const auto refusal = RequestRefusal("list " + filename, options_.failOpens);
  Enqueue([this, refusal, filename, callback = std::move(callback)] {
    std::vector<SavedGameVersion> versions;
    RequestStatus status = refusal.value_or(RequestStatus::Success);
    if (!refusal && !IsValidCloudName(filename)) status = RequestStatus::BadInput;
    if (status == RequestStatus::Success) {
      for (CloudSavedGames::Version& v : savedGames_.Versions(filename)) {
        versions.push_back({v.id, v.playedTime, std::move(v.description), std::move(v.data),
                            v.place == CloudSavedGames::Version::Place::Current});
      }
    }
    if (callback) callback(status, versions);
  });
}

// Forced failures don't apply to reports. The identifier must be in the catalog, so while that is
// empty each report is refused.
bool LocalGameServices::CanReport(const std::string& what, const std::string& id,
                                  const std::vector<GameServicesCatalog::Entry>& known) const {
  const char* why = nullptr;
  if (!activated_) {
    why = "the services are not active";
  } else if (options_.offline) {
    why = "no network";
  } else if (!signedIn_) {
    why = "not signed in";
  } else if (!IsValidCloudName(id) ||
             std::none_of(known.begin(), known.end(), [&](const auto& e) { return e.id == id; })) {
    why = "unknown identifier";
  }
  if (why) LogFailure(what + " " + id, why);
  return why == nullptr;
}

// Keeps the higher of the stored and the new value. With 40 stored, a report of 25 returns true
// and writes nothing, while 60 replaces it. A key seen for the first time is written whatever its
// value, even 0. A table that can't be read gives false before any write, so the file is left as
// it is.
bool LocalGameServices::RaiseInTable(const std::filesystem::path& path, const std::string& key, double value) {
  auto table = ReadCloudTable(path);
  if (!table) return false;
  auto [it, added] = table->emplace(key, value);
  if (!added && it->second >= value) return true;
  it->second = value;
  std::string error;
  if (!WriteCloudTable(path, *table, &error)) {
    LogFailure("writing " + path.filename().string(), error);
    return false;
  }
  return true;
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent,
                                       std::function<void(bool)> callback) {
  // A value that isn't finite never reaches the table: clamp would return NaN unchanged and turn
  // infinity into 100. Finite values are brought into range, 130 to 100 and -5 to 0.
  const bool sent = std::isfinite(percent) && CanReport("achievement", achievementId, catalog_.achievements);
  Enqueue([this, sent, achievementId, percent = std::clamp(percent, 0.0, 100.0), callback = std::move(callback)] {
    const bool done = sent && RaiseInTable(cloudDir_ / CloudFolderFiles::kAchievements, achievementId, percent);
    if (callback) callback(done);
  });
}

void LocalGameServices::ReportScore(long long score, const std::string& leaderboardId,
                                    std::function<void(bool)> callback) {
  const bool sent = CanReport("score", leaderboardId, catalog_.leaderboards);
  Enqueue([this, sent, score, leaderboardId, callback = std::move(callback)] {
    const bool done =
        sent && RaiseInTable(cloudDir_ / CloudFolderFiles::kLeaderboards, leaderboardId, static_cast<double>(score));
    if (callback) callback(done);
  });
}

void LocalGameServices::ShowAchievementsUI() {
  if (!signedIn_) return;
  // An unreadable table counts as empty here, so each achievement shows as not earned and the
  // screen still opens. Rows follow the catalog, so stored progress for an identifier outside it
  // isn't shown.
  const CloudTable progress = ReadCloudTable(cloudDir_ / CloudFolderFiles::kAchievements).value_or(CloudTable{});
  std::vector<GameServicesOverlay::Row> rows;
  for (const auto& entry : catalog_.achievements) {
    const auto it = progress.find(entry.id);
    const double percent = it == progress.end() ? 0.0 : it->second;
    rows.push_back({entry.title, ProgressText(percent), percent >= 100.0});
  }
  overlay_.Show(GameServicesScreen::Achievements, N_("Achievements"), std::move(rows));
}

void LocalGameServices::ShowLeaderboardUI() {
  if (!signedIn_) return;
  const CloudTable scores = ReadCloudTable(cloudDir_ / CloudFolderFiles::kLeaderboards).value_or(CloudTable{});
  std::vector<GameServicesOverlay::Row> rows;
  for (const auto& entry : catalog_.leaderboards) {
    const auto it = scores.find(entry.id);
    // A missing entry, not a zero, means no score, so a posted 0 shows as 0 and is highlighted.
    rows.push_back({entry.title, it == scores.end() ? N_("No score yet") : ScoreText(it->second), it != scores.end()});
  }
  overlay_.Show(GameServicesScreen::Leaderboards, N_("Leaderboards"), std::move(rows));
}

}  // namespace gelbound
