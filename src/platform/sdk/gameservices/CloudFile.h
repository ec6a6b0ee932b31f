#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gelbound {

// Files of the cloud folder. Whole files are replaced with
// WriteFileAtomically (platform/core/AtomicFile.h); saved-game versions are
// published under names of their own, never replaced.

// The files at the top of a cloud folder, beside the saved games' "saves/".
struct CloudFolderFiles {
  static constexpr const char* kAccount = "account";
  static constexpr const char* kAchievements = "achievements";
  static constexpr const char* kLeaderboards = "leaderboards";
};

// Whether a name can be a file of the cloud folder: 1 to 100 letters,
// digits, '_' and '-', so that no name can reach outside it.
bool IsValidCloudName(std::string_view name);

enum class PublishResult { Published, AlreadyExists, Failed };
// Makes `path` with `contents` only if no file has that name, so two
// devices that pick the same name never overwrite each other. Like an atomic
// write, a crash leaves either no file or the whole one.
PublishResult PublishNewFile(const std::filesystem::path& path, std::string_view contents, std::string* error);

}  // namespace gelbound
