#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace gelbound {

// A small table of the cloud folder, one "key<TAB>number" line per entry
// (achievement progress, leaderboard scores). Keys are cloud names.
using CloudTable = std::map<std::string, double>;

// An empty table when the file does not exist; nothing when it cannot be read.
std::optional<CloudTable> ReadCloudTable(const std::filesystem::path& path);
bool WriteCloudTable(const std::filesystem::path& path, const CloudTable& table, std::string* error);

}  // namespace gelbound
