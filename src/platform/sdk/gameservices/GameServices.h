#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gelbound {

class GameServicesOverlay;

// How a sign-in ended. Only Success means the player is signed in.
enum class SignInStatus { Success, NetworkError, InternalError, DeveloperError };

// How a saved-game request ended. Only Success means it was done.
// CorruptData: the saved game exists but cannot be read; asking again gives
// the same until someone mends or replaces it.
enum class RequestStatus { Success, TimeOut, InternalError, AuthenticationError, BadInput, CorruptData };

std::string_view ToString(SignInStatus status);
std::string_view ToString(RequestStatus status);

// Played time is kept in whole milliseconds, so two devices compare it exactly.
using PlayedTime = std::chrono::milliseconds;
using SavedGameBytes = std::vector<std::uint8_t>;

struct GameServicesConfiguration {
  bool savedGamesEnabled = false;
};

// A saved game as the services describe it. Only metadata handed out by an
// open can be read or committed; a commit hands back closed metadata, and
// writing again needs another open.
struct SavedGameMetadata {
  std::string filename;
  PlayedTime totalTimePlayed{0};
  std::string description;
  bool isOpen = false;
  // The cloud version the metadata was taken from; 0 for a saved game that
  // has never been written. A commit from an older version than the cloud's
  // current one keeps both, and the next open chooses between them.
  std::uint64_t version = 0;
};

// One version the services keep of a saved game: the current one, or one a
// later commit replaced or a conflict beat.
struct SavedGameVersion {
  std::uint64_t version = 0;
  PlayedTime totalTimePlayed{0};
  std::string description;
  SavedGameBytes data;
  bool current = false;
};

// What a commit changes besides the bytes; an unset field keeps its value.
struct SavedGameMetadataUpdate {
  std::optional<PlayedTime> playedTime;
  std::optional<std::string> description;
};

// The platform's game services: sign-in, saved games, achievements,
// leaderboards and their own screens.
//
// Every callback arrives on the game's thread at the start of a later frame
// than the request, one after another and never inside another callback; a
// request made inside a callback is answered in a later frame again. A
// callback may be empty when the caller does not care about the result.
// Callbacks can outlive the scene that asked: capture handles, not pointers
// to scene objects.
class GameServices {
 public:
  virtual ~GameServices() = default;

  // Once at start-up, and harmless again before every sign-in: the
  // configuration (saved games need savedGamesEnabled), then activation.
  virtual void InitializeInstance(const GameServicesConfiguration& configuration) = 0;
  virtual void Activate() = 0;

  // Sign-in without a question to the player (it may prompt once).
  virtual void SignInAutomatically(std::function<void(SignInStatus)> callback) = 0;
  // Sign-in the player asked for (a button).
  virtual void SignInInteractively(std::function<void(bool signedIn)> callback) = 0;
  // At once; requests already sent still complete.
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  // The signed-in player's name; empty while signed out.
  virtual std::string UserName() const = 0;

  // Opens a saved game by name, from the cache or the network, resolving
  // conflicting versions in favour of the longest played time. A name the
  // services cannot store (only letters, digits, '_' and '-') is BadInput.
  // A saved game never written opens empty, with played time 0.
  virtual void OpenWithAutomaticConflictResolution(
      const std::string& filename, std::function<void(RequestStatus, const SavedGameMetadata&)> callback) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& metadata,
                              std::function<void(RequestStatus, const SavedGameBytes&)> callback) = 0;
  virtual void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                            SavedGameBytes bytes,
                            std::function<void(RequestStatus, const SavedGameMetadata&)> callback) = 0;
  // Every version kept of a saved game, newest first, for a player who
  // wants an earlier one back.
  virtual void ListVersions(const std::string& filename,
                            std::function<void(RequestStatus, const std::vector<SavedGameVersion>&)> callback) = 0;

  // Progress in percent (100: unlocked). Progress never goes back.
  virtual void ReportProgress(const std::string& achievementId, double percent,
                              std::function<void(bool success)> callback) = 0;
  // A leaderboard keeps the player's best (highest) score.
  virtual void ReportScore(long long score, const std::string& leaderboardId,
                           std::function<void(bool success)> callback) = 0;

  // The services' own screens, drawn over the game until the player closes
  // them; shown only while signed in.
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual GameServicesOverlay& Overlay() = 0;

  // Requests whose callbacks have not arrived yet (the program waits for
  // them before it quits).
  virtual bool HasPendingRequests() const = 0;
};

}  // namespace gelbound
