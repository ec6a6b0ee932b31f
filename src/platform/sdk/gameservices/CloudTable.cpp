/*
 * Turns small name-to-number tables into text lines and back. Reading drops a bad line with a
 * warning and keeps the rest, so writing that table back removes the bad line from the file.
 */
#include "platform/sdk/gameservices/CloudTable.h"

#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/FloatText.h"
#include "platform/core/Log.h"
#include "platform/sdk/gameservices/CloudFile.h"

namespace gelbound {

namespace {

bool ParseEntry(std::string_view line, std::string* key, double* value) {
  const auto tab = line.find('\t');
  // An empty name fails this check too, so a line that starts with a tab is skipped.
  if (tab == std::string_view::npos || !IsValidCloudName(line.substr(0, tab))) return false;
  const std::optional<double> number = FloatText::ReadDouble(line.substr(tab + 1));
  if (!number) return false;
  *value = *number;
  *key = line.substr(0, tab);
  return true;
}

}  // namespace

std::optional<CloudTable> ReadCloudTable(const std::filesystem::path& path) {
  std::string error;
  const auto text = ReadWholeFile(path.string(), &error);
  if (!text) {
    // An empty error tells a missing file from a failed read.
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
      // When a key is repeated, the last line wins.
      table[key] = value;
    } else {
      Debug::LogWarning("game services: " + path.string() + ": line skipped: " + line);
    }
  }
  return table;
}

bool WriteCloudTable(const std::filesystem::path& path, const CloudTable& table, std::string* error) {
  std::string text;
  // The map yields keys in sorted order, so equal tables give equal text. Keys must be valid cloud
  // names, or the next read skips them.
  for (const auto& [key, value] : table) {
    text += key + "\t" + FloatText::WriteShortest(value) + "\n";
  }
  return WriteFileAtomically(path.string(), text, error);
}

}  // namespace gelbound
