/*
 * Keeps each saved game as a folder of numbered version files, so that devices sharing the cloud
 * folder add files instead of overwriting each other's. Commit publishes a new version under the
 * next free number and then removes the one it was based on; Open picks one winner among the
 * versions left and moves the others to the kept folder. Read and Inspect change nothing on disk.
 * The parent number in each file ties the steps together: it marks a replaced version as history
 * even if its file is still there.
 */
#include "platform/sdk/CloudSavedGames.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <tuple>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/sdk/CloudFile.h"

namespace gelbound {

namespace {

constexpr std::string_view kMagic = "gelbound saved game 1\n";
constexpr std::string_view kExtension = ".save";
constexpr const char* kKeptFolder = "kept";
// Enough id clashes with other devices writing at the same moment to mean
// something else is wrong.
constexpr int kPublishAttempts = 64;

// Pads to 20 digits, the width of the largest 64-bit number, so that names sort in the same order
// as ids: 7 becomes 00000000000000000007.save.
std::string FileNameOf(std::uint64_t id) {
  char name[32];
  std::snprintf(name, sizeof name, "%020llu", static_cast<unsigned long long>(id));
  return name + std::string(kExtension);
}

// Only a whole decimal number above 0 before the extension counts: 12.save gives 12, while
// 12a.save, 0.save and hidden files give nothing. Zero is refused because Read and Commit take id
// 0 to mean that there is no version.
std::optional<std::uint64_t> IdOfFileName(const std::string& fileName) {
  if (fileName.size() <= kExtension.size() || !fileName.ends_with(kExtension) || fileName[0] == '.') {
    return std::nullopt;
  }
  std::uint64_t id = 0;
  const char* last = fileName.data() + fileName.size() - kExtension.size();
  const auto [p, ec] = std::from_chars(fileName.data(), last, id);
  if (ec != std::errc() || p != last || id == 0) return std::nullopt;
  return id;
}

// "key value\n" with a whole number.
bool ReadNumberLine(std::string_view& text, std::string_view key, std::uint64_t* value) {
  if (!text.starts_with(key) || text.size() <= key.size() || text[key.size()] != ' ') return false;
  text.remove_prefix(key.size() + 1);
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  // The end is checked before *p is read, as a number that runs to the end of the text has no byte
  // after it.
  if (ec != std::errc() || p == text.data() + text.size() || *p != '\n') return false;
  text.remove_prefix(static_cast<std::size_t>(p - text.data()) + 1);
  return true;
}

// "key LENGTH\n" followed by LENGTH bytes and "\n".
bool ReadBlob(std::string_view& text, std::string_view key, std::string_view* blob) {
  std::uint64_t length = 0;
  // The length must be below the size left, since the closing line break sits at text[length].
  // This also keeps length + 1 below from overflowing.
  if (!ReadNumberLine(text, key, &length) || length >= text.size() || text[length] != '\n') return false;
  *blob = text.substr(0, length);
  text.remove_prefix(length + 1);
  return true;
}

// The id is not written, as the file name carries it. Both blobs give their length in bytes first,
// so they may hold line breaks themselves: the description "Cave 2" is written as "description 6",
// a line break, the six bytes and another line break.
std::string Encode(const CloudSavedGames::Version& v) {
  std::string out(kMagic);
  out += "parent " + std::to_string(v.parent) + "\n";
  out += "played " + std::to_string(v.playedTime.count()) + "\n";
  out += "description " + std::to_string(v.description.size()) + "\n" + v.description + "\n";
  out += "data " + std::to_string(v.data.size()) + "\n";
  out.append(v.data.begin(), v.data.end());
  out += "\n";
  return out;
}

std::optional<CloudSavedGames::Version> Decode(std::uint64_t id, std::string_view text) {
  CloudSavedGames::Version v;
  v.id = id;
  std::uint64_t played = 0;
  std::string_view description;
  std::string_view data;
  if (!text.starts_with(kMagic)) return std::nullopt;
  text.remove_prefix(kMagic.size());
  // The fields are read in the order Encode writes them, each reader cutting its part off the
  // front of the text. Bytes left over at the end make the whole file invalid.
  if (!ReadNumberLine(text, "parent", &v.parent) || !ReadNumberLine(text, "played", &played) ||
      !ReadBlob(text, "description", &description) || !ReadBlob(text, "data", &data) || !text.empty()) {
    return std::nullopt;
  }
  v.playedTime = PlayedTime(static_cast<PlayedTime::rep>(played));
  // Until here description and data only point into the caller's text; both are copied so that the
  // version can outlive it.
  v.description = description;
  v.data.assign(data.begin(), data.end());
  return v;
}

std::optional<CloudSavedGames::Version> LoadVersion(const std::filesystem::path& path, std::uint64_t id) {
  const auto text = ReadWholeFile(path.string(), nullptr);
  // Nothing is logged here, since another device may have moved or removed the file after the
  // folder was listed.
  if (!text) return std::nullopt;
  auto version = Decode(id, *text);
  if (!version) Debug::LogWarning("game services: unreadable saved-game version " + path.string() + " left alone");
  return version;
}

// Version ids of the *.save files directly in `folder`.
std::vector<std::uint64_t> IdsIn(const std::filesystem::path& folder) {
  std::vector<std::uint64_t> ids;
  std::error_code ec;
  // A folder that does not exist sets ec and gives an empty loop, so a game never saved simply has
  // no ids.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (const auto id = IdOfFileName(entry.path().filename().string())) ids.push_back(*id);
  }
  // NextId takes the last id as the highest, so it relies on this order.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

CloudSavedGames::CloudSavedGames(std::filesystem::path cloudDir) : savesDir_(std::move(cloudDir) / "saves") {}

// Compares whether there is data, then played time, then id. A version with data and 10 minutes
// beats an empty one with 90, and the higher id breaks a tie, so devices that see the same
// versions pick the same winner.
bool CloudSavedGames::Wins(const Version& a, const Version& b) {
  return std::tuple(!a.data.empty(), a.playedTime, a.id) > std::tuple(!b.data.empty(), b.playedTime, b.id);
}

std::filesystem::path CloudSavedGames::FolderOf(const std::string& name) const { return savesDir_ / name; }

std::vector<CloudSavedGames::Version> CloudSavedGames::CurrentVersions(const std::filesystem::path& folder) const {
  std::vector<Version> versions;
  for (const std::uint64_t id : IdsIn(folder)) {
    if (auto v = LoadVersion(folder / FileNameOf(id), id)) versions.push_back(std::move(*v));
  }
  // A version whose successor was written but which was not yet removed (a
  // crash in between) is history, not a conflict.
  std::set<std::uint64_t> parents;
  // With 5 made from 4 and 6 made from 5 both on disk, the parents are 4 and 5, so 5 is dropped
  // and 6 stays. If 6 and 7 were both made from 5, both stay and are a conflict. The parent 0 of a
  // first version matches no id.
  for (const Version& v : versions) parents.insert(v.parent);
  std::erase_if(versions, [&](const Version& v) { return parents.contains(v.id); });
  return versions;
}

std::uint64_t CloudSavedGames::NextId(const std::filesystem::path& folder) const {
  std::uint64_t highest = 0;
  // Kept versions count too: if a number were used again, a later rename into the kept folder
  // could replace an older kept file. With 8 in the folder and 9 kept, the next id is 10.
  for (const auto& ids : {IdsIn(folder), IdsIn(folder / kKeptFolder)}) {
    if (!ids.empty()) highest = std::max(highest, ids.back());
  }
  return highest + 1;
}

RequestStatus CloudSavedGames::Open(const std::string& name, std::optional<Version>* current) {
  if (!IsValidCloudName(name)) return RequestStatus::BadInput;
  const std::filesystem::path folder = FolderOf(name);
  std::vector<Version> versions = CurrentVersions(folder);
  current->reset();
  if (versions.empty()) return RequestStatus::Success;
  // max_element wants a less-than, hence the swapped arguments: a ranks below b when b wins.
  const auto winner = std::max_element(versions.begin(), versions.end(),
                                       [](const Version& a, const Version& b) { return Wins(b, a); });
  std::error_code ec;
  if (versions.size() > 1) std::filesystem::create_directories(folder / kKeptFolder, ec);
  for (auto it = versions.begin(); it != versions.end(); ++it) {
    if (it == winner) continue;
    const std::string file = FileNameOf(it->id);
    // Another device may have moved it already; either way it is kept.
    std::filesystem::rename(folder / file, folder / kKeptFolder / file, ec);
    // After any other error the loser stays in the folder and the next open meets the conflict
    // again; this open still succeeds with the winner.
    if (ec && ec != std::errc::no_such_file_or_directory) {
      Debug::LogWarning("game services: cannot set aside the losing version " + file + ": " + ec.message());
    }
  }
  if (versions.size() > 1) {
    // The folder that gained the files is synced before the one that lost them.
    SyncFolder(folder / kKeptFolder);
    SyncFolder(folder);
  }
  *current = std::move(*winner);
  return RequestStatus::Success;
}

RequestStatus CloudSavedGames::Read(const std::string& name, std::uint64_t id, SavedGameBytes* data) const {
  if (!IsValidCloudName(name)) return RequestStatus::BadInput;
  // Id 0 stands for a game with no version yet, which reads as empty bytes and not as an error.
  if (id == 0) {
    data->clear();
    return RequestStatus::Success;
  }
  // A version that lost a conflict since it was opened still reads as opened.
  for (const auto& folder : {FolderOf(name), FolderOf(name) / kKeptFolder}) {
    // Files only move from the folder to the kept one, so looking in this order also finds a
    // version that is moved between the two tries.
    if (auto v = LoadVersion(folder / FileNameOf(id), id)) {
      *data = std::move(v->data);
      return RequestStatus::Success;
    }
  }
  // Also the answer for a version that a later commit replaced, since Commit removes that file and
  // does not keep it.
  return RequestStatus::InternalError;
}

RequestStatus CloudSavedGames::Commit(const std::string& name, std::uint64_t base, PlayedTime playedTime,
                                      const std::string& description, const SavedGameBytes& data,
                                      std::uint64_t* newId) {
  // A negative time would be written with a minus sign, which the unsigned reader in Decode
  // refuses, so the file could never be loaded.
  if (!IsValidCloudName(name) || playedTime.count() < 0) return RequestStatus::BadInput;
  const std::filesystem::path folder = FolderOf(name);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Debug::LogError("game services: cannot make " + folder.string() + ": " + ec.message());
    return RequestStatus::InternalError;
  }
  Version version{0, base, playedTime, description, data};
  std::string error;
  for (int attempt = 0; attempt < kPublishAttempts; ++attempt) {
    // Looked up afresh on each try, so that a number another device has just taken is passed over.
    // The id is settled only when PublishNewFile succeeds.
    version.id = NextId(folder);
    switch (PublishNewFile(folder / FileNameOf(version.id), Encode(version), &error)) {
      case PublishResult::AlreadyExists: continue;
      case PublishResult::Failed:
        Debug::LogError("game services: cannot commit " + name + ": " + error);
        return RequestStatus::InternalError;
      // Removing the base comes after publishing, so a crash in between leaves two files and not
      // none. A failed removal is not reported: the new file names the base as its parent, so
      // CurrentVersions leaves the old one out anyway.
      case PublishResult::Published:
        // The version it was made from is history now. If another device
        // replaced that one first, it is gone already and the two new
        // versions stand side by side until the next open.
        if (base != 0) std::filesystem::remove(folder / FileNameOf(base), ec);
        SyncFolder(folder);
        *newId = version.id;
        return RequestStatus::Success;
    }
  }
  Debug::LogError("game services: cannot commit " + name + ": no free version number");
  return RequestStatus::InternalError;
}

// Finds the winner by the same rule as Open but moves no files, so a conflict is still there
// afterwards.
CloudSavedGames::Inspection CloudSavedGames::Inspect(const std::string& name) const {
  Inspection inspection;
  if (!IsValidCloudName(name)) return inspection;
  const std::filesystem::path folder = FolderOf(name);
  std::vector<Version> versions = CurrentVersions(folder);
  inspection.kept = static_cast<int>(IdsIn(folder / kKeptFolder).size());
  if (versions.empty()) return inspection;
  // The winner is not counted: three versions side by side give 2.
  inspection.conflicting = static_cast<int>(versions.size()) - 1;
  inspection.current = std::move(*std::max_element(versions.begin(), versions.end(),
                                                   [](const Version& a, const Version& b) { return Wins(b, a); }));
  return inspection;
}

}  // namespace gelbound
