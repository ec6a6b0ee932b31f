#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gelbound {

// Files of the cloud folder. Every write goes to a temporary file in the
// same folder, is flushed to the disk and then takes the final name in one
// step, so a crash leaves either the old contents or the whole new ones.

// The files at the top of a cloud folder, beside the saved games' "saves/".
struct CloudFolderFiles {
  static constexpr const char* kAccount = "account";
  static constexpr const char* kAchievements = "achievements";
  static constexpr const char* kLeaderboards = "leaderboards";
};

// Whether a name can be a file of the cloud folder: 1 to 100 letters,
// digits, '_' and '-', so that no name can reach outside it.
bool IsValidCloudName(std::string_view name);

// Replaces `path` (or makes it). False with the reason on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error);

enum class PublishResult { Published, AlreadyExists, Failed };
// Makes `path` with `contents` only if no file has that name: two devices
// that pick the same name never overwrite each other.
PublishResult PublishNewFile(const std::filesystem::path& path, std::string_view contents, std::string* error);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Makes a rename or removal in `folder` survive a crash.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace gelbound
