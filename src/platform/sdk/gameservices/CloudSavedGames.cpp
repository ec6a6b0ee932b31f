#include "platform/sdk/gameservices/CloudSavedGames.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <set>
#include <tuple>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/sdk/gameservices/CloudFile.h"

namespace gelbound {

namespace {

// Version 1 files carry no checksum; they are still read.
constexpr std::string_view kMagicV1 = "gelbound saved game 1\n";
constexpr std::string_view kMagic = "gelbound saved game 2\n";
constexpr std::string_view kChecksumKey = "checksum";
constexpr std::string_view kExtension = ".save";
// A version that lost a conflict, in kept/ beside the versions replaced.
constexpr std::string_view kLostExtension = ".lost";
constexpr const char* kKeptFolder = "kept";
// Conflict losers younger than this stay even beyond the newest kept versions.
constexpr std::chrono::hours kLosersKeptFor{24 * 30};
// Enough id clashes with other devices writing at the same moment to mean
// something else is wrong.
constexpr int kPublishAttempts = 64;

std::string FileNameOf(std::uint64_t id, std::string_view extension = kExtension) {
  char name[32];
  std::snprintf(name, sizeof name, "%020llu", static_cast<unsigned long long>(id));
  return name + std::string(extension);
}

std::optional<std::uint64_t> IdOfFileName(const std::string& fileName, std::string_view extension = kExtension) {
  if (fileName.size() <= extension.size() || !fileName.ends_with(extension) || fileName[0] == '.') {
    return std::nullopt;
  }
  std::uint64_t id = 0;
  const char* last = fileName.data() + fileName.size() - extension.size();
  const auto [p, ec] = std::from_chars(fileName.data(), last, id);
  if (ec != std::errc() || p != last || id == 0) return std::nullopt;
  return id;
}

// "key value\n" with a whole number.
bool ReadNumberLine(std::string_view& text, std::string_view key, std::uint64_t* value) {
  if (!text.starts_with(key) || text.size() <= key.size() || text[key.size()] != ' ') return false;
  text.remove_prefix(key.size() + 1);
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  if (ec != std::errc() || p == text.data() + text.size() || *p != '\n') return false;
  text.remove_prefix(static_cast<std::size_t>(p - text.data()) + 1);
  return true;
}

// "key LENGTH\n" followed by LENGTH bytes and "\n".
bool ReadBlob(std::string_view& text, std::string_view key, std::string_view* blob) {
  std::uint64_t length = 0;
  if (!ReadNumberLine(text, key, &length) || length >= text.size() || text[length] != '\n') return false;
  *blob = text.substr(0, length);
  text.remove_prefix(length + 1);
  return true;
}

// FNV-1a: enough to tell a damaged file from a sound one, not a guard
// against someone who means harm (the cloud folder is the player's own).
std::uint64_t Checksum(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string Encode(const CloudSavedGames::Version& v) {
  std::string out(kMagic);
  out += "parent " + std::to_string(v.parent) + "\n";
  out += "played " + std::to_string(v.playedTime.count()) + "\n";
  out += "description " + std::to_string(v.description.size()) + "\n" + v.description + "\n";
  out += "data " + std::to_string(v.data.size()) + "\n";
  out.append(v.data.begin(), v.data.end());
  out += "\n";
  out += std::string(kChecksumKey) + " " + std::to_string(Checksum(out)) + "\n";
  return out;
}

// A copy tool may add a line break at the end of a text file; that is all
// that is forgiven.
std::string_view WithoutTrailingLineBreaks(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::optional<CloudSavedGames::Version> Decode(std::uint64_t id, std::string_view text) {
  CloudSavedGames::Version v;
  v.id = id;
  std::uint64_t played = 0;
  std::string_view description;
  std::string_view data;
  const std::string_view whole = text;
  const bool checked = text.starts_with(kMagic);
  if (!checked && !text.starts_with(kMagicV1)) return std::nullopt;
  text.remove_prefix(kMagic.size());
  if (!ReadNumberLine(text, "parent", &v.parent) || !ReadNumberLine(text, "played", &played) ||
      !ReadBlob(text, "description", &description) || !ReadBlob(text, "data", &data)) {
    return std::nullopt;
  }
  if (checked) {
    const std::string_view body = whole.substr(0, whole.size() - text.size());
    std::uint64_t checksum = 0;
    if (!ReadNumberLine(text, kChecksumKey, &checksum) || checksum != Checksum(body)) return std::nullopt;
  }
  if (!WithoutTrailingLineBreaks(text).empty()) return std::nullopt;
  v.playedTime = PlayedTime(static_cast<PlayedTime::rep>(played));
  v.description = description;
  v.data.assign(data.begin(), data.end());
  return v;
}

// A version file as found: missing, unreadable (logged with the cause), or read.
struct Loaded {
  bool exists = false;
  std::optional<CloudSavedGames::Version> version;
};

Loaded LoadVersion(const std::filesystem::path& path, std::uint64_t id) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
  std::string error;
  const auto text = ReadWholeFile(path.string(), &error);
  if (!text) {
    Debug::LogWarning("game services: the saved-game version " + path.string() + " cannot be read (" +
                      (error.empty() ? "gone" : error) + "); it is left as it is");
    return {!error.empty(), std::nullopt};
  }
  auto version = Decode(id, *text);
  if (!version) {
    Debug::LogWarning("game services: the saved-game version " + path.string() +
                      " is damaged (its length or checksum does not match); it is left as it is");
  }
  return {true, std::move(version)};
}

// Version ids of the files directly in `folder` with `extension`: none for
// a folder that is not there, and no list at all for one that is there but
// cannot be listed (a file in its place or on its way, no permission).
std::optional<std::vector<std::uint64_t>> ListedIdsIn(const std::filesystem::path& folder,
                                                      std::string_view extension = kExtension) {
  std::vector<std::uint64_t> ids;
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec == std::errc::no_such_file_or_directory) return ids;
  if (ec) {
    Debug::LogWarning("game services: the saves folder " + folder.string() + " cannot be read (" + ec.message() +
                      "); it is left as it is");
    return std::nullopt;
  }
  // Anything under a version's name counts, a folder too: it is a version
  // that cannot be read, not one that is not there.
  for (const auto& entry : entries) {
    if (const auto id = IdOfFileName(entry.path().filename().string(), extension)) ids.push_back(*id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The same where a folder that cannot be listed holds nothing of use.
std::vector<std::uint64_t> IdsIn(const std::filesystem::path& folder, std::string_view extension = kExtension) {
  return ListedIdsIn(folder, extension).value_or(std::vector<std::uint64_t>());
}

}  // namespace

CloudSavedGames::CloudSavedGames(std::filesystem::path cloudDir) : savesDir_(std::move(cloudDir) / "saves") {}

bool CloudSavedGames::Wins(const Version& a, const Version& b) {
  return std::tuple(!a.data.empty(), a.playedTime, a.id) > std::tuple(!b.data.empty(), b.playedTime, b.id);
}

std::filesystem::path CloudSavedGames::FolderOf(const std::string& name) const { return savesDir_ / name; }

RequestStatus CloudSavedGames::CurrentVersions(const std::filesystem::path& folder, std::vector<Version>* current,
                                               std::vector<Version>* superseded) const {
  std::vector<Version>& versions = *current;
  versions.clear();
  const std::optional<std::vector<std::uint64_t>> ids = ListedIdsIn(folder);
  if (!ids) return RequestStatus::CorruptData;
  bool damaged = false;
  for (const std::uint64_t id : *ids) {
    Loaded loaded = LoadVersion(folder / FileNameOf(id), id);
    if (loaded.version) versions.push_back(std::move(*loaded.version));
    damaged = damaged || (loaded.exists && !loaded.version);
  }
  // A version whose successor was written but which was not yet removed (a
  // crash in between) is history, not a conflict.
  std::set<std::uint64_t> parents;
  for (const Version& v : versions) parents.insert(v.parent);
  for (auto it = versions.begin(); it != versions.end();) {
    if (!parents.contains(it->id)) {
      ++it;
      continue;
    }
    if (superseded) {
      it->place = Version::Place::Kept;
      superseded->push_back(std::move(*it));
    }
    it = versions.erase(it);
  }
  // Which one a damaged version would have beaten cannot be known.
  return damaged ? RequestStatus::CorruptData : RequestStatus::Success;
}

std::uint64_t CloudSavedGames::NextId(const std::filesystem::path& folder) const {
  std::uint64_t highest = 0;
  for (const auto& ids : {IdsIn(folder), IdsIn(folder / kKeptFolder), IdsIn(folder / kKeptFolder, kLostExtension)}) {
    if (!ids.empty()) highest = std::max(highest, ids.back());
  }
  return highest + 1;
}

RequestStatus CloudSavedGames::Open(const std::string& name, std::optional<Version>* current) {
  if (!IsValidCloudName(name)) return RequestStatus::BadInput;
  const std::filesystem::path folder = FolderOf(name);
  std::vector<Version> versions;
  std::vector<Version> superseded;
  current->reset();
  if (const RequestStatus status = CurrentVersions(folder, &versions, &superseded); status != RequestStatus::Success) {
    return status;
  }
  for (const Version& v : superseded) MoveToKept(folder, v.id);
  if (versions.empty()) return RequestStatus::Success;
  const auto winner =
      std::max_element(versions.begin(), versions.end(), [](const Version& a, const Version& b) { return Wins(b, a); });
  std::error_code ec;
  if (versions.size() > 1) std::filesystem::create_directories(folder / kKeptFolder, ec);
  for (auto it = versions.begin(); it != versions.end(); ++it) {
    if (it == winner) continue;
    const std::string file = FileNameOf(it->id);
    // Another device may have moved it already; either way it is kept.
    std::filesystem::rename(folder / file, folder / kKeptFolder / FileNameOf(it->id, kLostExtension), ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      Debug::LogWarning("game services: cannot set aside the losing version " + file + ": " + ec.message());
    }
  }
  if (versions.size() > 1) {
    SyncFolder(folder / kKeptFolder);
    SyncFolder(folder);
  }
  *current = std::move(*winner);
  return RequestStatus::Success;
}

RequestStatus CloudSavedGames::Read(const std::string& name, std::uint64_t id, SavedGameBytes* data) const {
  if (!IsValidCloudName(name)) return RequestStatus::BadInput;
  if (id == 0) {
    data->clear();
    return RequestStatus::Success;
  }
  // A version replaced or beaten since it was opened still reads as opened.
  const std::filesystem::path folder = FolderOf(name);
  for (const auto& path : {folder / FileNameOf(id), folder / kKeptFolder / FileNameOf(id),
                           folder / kKeptFolder / FileNameOf(id, kLostExtension)}) {
    Loaded loaded = LoadVersion(path, id);
    if (loaded.version) {
      *data = std::move(loaded.version->data);
      return RequestStatus::Success;
    }
    if (loaded.exists) return RequestStatus::CorruptData;
  }
  return RequestStatus::InternalError;
}

RequestStatus CloudSavedGames::Commit(const std::string& name, std::uint64_t base, PlayedTime playedTime,
                                      const std::string& description, const SavedGameBytes& data,
                                      std::uint64_t* newId) {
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
    version.id = NextId(folder);
    switch (PublishNewFile(folder / FileNameOf(version.id), Encode(version), &error)) {
      case PublishResult::AlreadyExists: continue;
      case PublishResult::Failed:
        Debug::LogError("game services: cannot commit " + name + ": " + error);
        return RequestStatus::InternalError;
      case PublishResult::Published:
        // The version it was made from is history now, kept beside the
        // others. If another device replaced that one first, it is there
        // already and the two new versions stand side by side until the
        // next open.
        if (base != 0) MoveToKept(folder, base);
        SyncFolder(folder);
        Prune(folder);
        *newId = version.id;
        return RequestStatus::Success;
    }
  }
  Debug::LogError("game services: cannot commit " + name + ": no free version number");
  return RequestStatus::InternalError;
}

void CloudSavedGames::MoveToKept(const std::filesystem::path& folder, std::uint64_t id) const {
  std::error_code ec;
  std::filesystem::create_directories(folder / kKeptFolder, ec);
  std::filesystem::rename(folder / FileNameOf(id), folder / kKeptFolder / FileNameOf(id), ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    Debug::LogWarning("game services: cannot keep the replaced version " + FileNameOf(id) + ": " + ec.message());
  }
  SyncFolder(folder / kKeptFolder);
}

void CloudSavedGames::Prune(const std::filesystem::path& folder) const {
  struct Kept {
    std::uint64_t id;
    std::filesystem::path path;
    bool lost;
  };
  const std::filesystem::path keptFolder = folder / kKeptFolder;
  std::vector<Kept> kept;
  for (const std::uint64_t id : IdsIn(keptFolder)) kept.push_back({id, keptFolder / FileNameOf(id), false});
  for (const std::uint64_t id : IdsIn(keptFolder, kLostExtension)) {
    kept.push_back({id, keptFolder / FileNameOf(id, kLostExtension), true});
  }
  if (kept.size() <= kKeptVersions) return;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.id > b.id; });
  const auto lostBefore = std::filesystem::file_time_type::clock::now() - kLosersKeptFor;
  std::error_code ec;
  for (std::size_t i = kKeptVersions; i < kept.size(); ++i) {
    if (kept[i].lost && std::filesystem::last_write_time(kept[i].path, ec) > lostBefore && !ec) continue;
    std::filesystem::remove_all(kept[i].path, ec);
  }
  SyncFolder(keptFolder);
}

std::vector<CloudSavedGames::Version> CloudSavedGames::Versions(const std::string& name) const {
  std::vector<Version> versions;
  if (!IsValidCloudName(name)) return versions;
  const std::filesystem::path folder = FolderOf(name);
  std::vector<Version> superseded;
  CurrentVersions(folder, &versions, &superseded);
  for (Version& v : superseded) versions.push_back(std::move(v));
  const auto add = [&](const std::filesystem::path& where, std::string_view extension, Version::Place place) {
    for (const std::uint64_t id : IdsIn(where, extension)) {
      Loaded loaded = LoadVersion(where / FileNameOf(id, extension), id);
      if (!loaded.version) continue;
      loaded.version->place = place;
      versions.push_back(std::move(*loaded.version));
    }
  };
  add(folder / kKeptFolder, kExtension, Version::Place::Kept);
  add(folder / kKeptFolder, kLostExtension, Version::Place::Lost);
  std::sort(versions.begin(), versions.end(), [](const Version& a, const Version& b) { return a.id > b.id; });
  return versions;
}

CloudSavedGames::Inspection CloudSavedGames::Inspect(const std::string& name) const {
  Inspection inspection;
  if (!IsValidCloudName(name)) return inspection;
  const std::filesystem::path folder = FolderOf(name);
  std::vector<Version> versions;
  inspection.unreadable = CurrentVersions(folder, &versions) != RequestStatus::Success;
  inspection.kept = static_cast<int>(IdsIn(folder / kKeptFolder, kLostExtension).size());
  if (versions.empty()) return inspection;
  inspection.conflicting = static_cast<int>(versions.size()) - 1;
  inspection.current = std::move(*std::max_element(versions.begin(), versions.end(),
                                                   [](const Version& a, const Version& b) { return Wins(b, a); }));
  return inspection;
}

}  // namespace gelbound
