#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/gameservices/GameServices.h"

namespace gelbound {

// The saved games of a cloud folder, each a folder of versions.
//
// A commit adds a version that names the version it was made from and
// replaces it. A commit made from an older version than the current one
// (another device wrote in between) leaves two current versions: a
// conflict. The next open resolves it: the version that holds data beats an
// empty one, then the longer played time wins, then the later commit. The
// losers move to "kept/" beside the versions, as do versions a commit
// replaced, so any earlier profile can be restored: the newest
// kKeptVersions of them, and every conflict loser of the last 30 days.
//
// Each file carries the lengths of its parts and a checksum: a damaged
// current version makes opens fail with CorruptData, and is never passed
// over for an older one, nor written over. A line break added at the end
// (what copy tools do to text files) is no damage.
//
// Files: saves/NAME/NNNNNNNNNNNNNNNNNNNN.save, saves/NAME/kept/....save
// (replaced), saves/NAME/kept/....lost (conflict losers).
class CloudSavedGames {
 public:
  // Versions kept besides the current ones: the newest this many, and
  // conflict losers of the last 30 days.
  static constexpr std::size_t kKeptVersions = 50;

  struct Version {
    // Current: what an open may resolve to; Kept: replaced by a later
    // commit; Lost: beaten in a conflict.
    enum class Place { Current, Kept, Lost };
    std::uint64_t id = 0;
    std::uint64_t parent = 0;
    PlayedTime playedTime{0};
    std::string description;
    SavedGameBytes data;
    Place place = Place::Current;
  };

  // What the folder holds for one name, read without changing anything.
  struct Inspection {
    std::optional<Version> current;  // what the next open resolves to
    int conflicting = 0;             // current versions beyond the one
    int kept = 0;                    // losers of earlier conflicts still kept
    bool unreadable = false;         // a current version cannot be read: opens fail
  };

  explicit CloudSavedGames(std::filesystem::path cloudDir);

  // The current version after resolving any conflict; no version for a saved
  // game never written.
  RequestStatus Open(const std::string& name, std::optional<Version>* current);
  RequestStatus Read(const std::string& name, std::uint64_t id, SavedGameBytes* data) const;
  RequestStatus Commit(const std::string& name, std::uint64_t base, PlayedTime playedTime,
                       const std::string& description, const SavedGameBytes& data, std::uint64_t* newId);
  Inspection Inspect(const std::string& name) const;
  // Every readable version of `name`, current and kept, newest first.
  std::vector<Version> Versions(const std::string& name) const;

  // Whether `a` wins a conflict against `b`.
  static bool Wins(const Version& a, const Version& b);

 private:
  std::filesystem::path FolderOf(const std::string& name) const;
  // Current versions: every version no other version was made from.
  // CorruptData when one of them cannot be read.
  // Versions a crash left beside their successor go to `superseded`.
  RequestStatus CurrentVersions(const std::filesystem::path& folder, std::vector<Version>* current,
                                std::vector<Version>* superseded = nullptr) const;
  std::uint64_t NextId(const std::filesystem::path& folder) const;
  void MoveToKept(const std::filesystem::path& folder, std::uint64_t id) const;
  // Bounds kept/: the newest kKeptVersions, and every recent conflict loser.
  void Prune(const std::filesystem::path& folder) const;

  std::filesystem::path savesDir_;
};

}  // namespace gelbound
