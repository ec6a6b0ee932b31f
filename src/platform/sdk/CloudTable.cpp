/*
 * Stores a table of names and numbers as text, with a key, a tab and a value on each line; reading
 * skips lines that do not parse, and writing replaces the whole file in one step.
 */
#include "platform/sdk/CloudTable.h"

#include <charconv>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/sdk/CloudFile.h"

namespace gelbound {

namespace {

bool ParseEntry(std::string_view line, std::string* key, double* value) {
  const auto tab = line.find('\t');
  if (tab == std::string_view::npos || !IsValidCloudName(line.substr(0, tab))) return false;
  const char* last = line.data() + line.size();
  const auto [p, ec] = std::from_chars(line.data() + tab + 1, last, *value);
  if (ec != std::errc() || p != last) return false;
  *key = line.substr(0, tab);
  return true;
}

}  // namespace

std::optional<CloudTable> ReadCloudTable(const std::filesystem::path& path) {
  std::string error;
  const auto text = ReadWholeFile(path.string(), &error);
  if (!text) {
    // No text and no error message counts as an empty table. With a message the result is nullopt,
    // so a caller can tell a failed read from an empty table.
    if (error.empty()) return CloudTable{};
    Debug::LogError("game services: " + error);
    return std::nullopt;
  }
  CloudTable table;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    std::string key;
    double value = 0.0;
    if (ParseEntry(line, &key, &value)) {
      table[key] = value;
    } else {
      Debug::LogWarning("game services: " + path.string() + ": line skipped: " + line);
    }
  }
  return table;
}

bool WriteCloudTable(const std::filesystem::path& path, const CloudTable& table, std::string* error) {
  std::string text;
  for (const auto& [key, value] : table) {
    char number[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so repeated saves lose nothing.
    const auto end = std::to_chars(number, number + sizeof number, value).ptr;
    text += key + "\t" + std::string(number, end) + "\n";
  }
  return WriteFileAtomically(path.string(), text, error);
}

}  // namespace gelbound
