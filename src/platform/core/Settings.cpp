/*
 * Keeps settings as text in a map and turns them into numbers and switches on request. LoadFile
 * reads a whole file and hands it to LoadText, which fills values_; the getters look a key up
 * there and convert its text at each call, so a malformed value draws its warning when it is asked
 * for, not at load. A missing key gives the caller's fallback without a warning. A later write to
 * a key replaces the earlier one, so a source meant to win must be applied last.
 */
#include "platform/core/Settings.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/core/FloatText.h"
#include "platform/core/Log.h"

namespace gelbound {

namespace {

// The carriage return is in the set because getline cuts only at the newline and leaves it on
// lines that end in CR LF.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

bool Settings::LoadFile(const std::string& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;  // no file: every setting keeps its default
  std::ifstream in(path, std::ios::binary);
  // Opening a directory as a stream can succeed on some systems, so the kind of file is checked
  // too.
  if (!in || !std::filesystem::is_regular_file(path, ec)) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  LoadText(contents.str(), path);
  return true;
}

void Settings::LoadText(std::string_view contents, const std::string& name) {
  std::istringstream in{std::string(contents)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    const std::string text = Trimmed(line);
    // Only a '#' that starts the line makes a comment: "a = 1 # x" stores "1 # x".
    if (text.empty() || text[0] == '#') continue;
    // The first '=' splits the line, so a value may hold more of them: "link = p?a=b" stores
    // "p?a=b" under "link".
    const auto eq = text.find('=');
    if (eq == std::string::npos) {
      Debug::LogWarning(name + ":" + std::to_string(number) + ": expected key = value; the line is skipped");
      continue;
    }
    // "key =" stores an empty text, which counts as present: GetString then returns "" and not the
    // fallback.
    values_[Trimmed(text.substr(0, eq))] = Trimmed(text.substr(eq + 1));
  }
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

namespace {

// The unnamed parameter only selects the overload by the fallback's type. The p != end test
// refuses "12px", which from_chars alone would read as 12; a value too large for int comes back as
// an error.
std::optional<int> Parse(const std::string& text, int) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || p != end) return std::nullopt;
  return value;
}

std::optional<double> Parse(const std::string& text, double) { return FloatText::ReadDouble(text); }

// The whole text as a number of type T, or the fallback with a warning.
template <class T>
T ReadNumber(const std::string& key, const std::string& text, T fallback, const char* what) {
  const std::optional<T> value = Parse(text, fallback);
  if (!value) {
    Debug::LogWarning("setting " + key + " is not " + what + ": " + text);
    return fallback;
  }
  return *value;
}

}  // namespace

int Settings::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : ReadNumber(key, it->second, fallback, "a whole number");
}

double Settings::GetDouble(const std::string& key, double fallback, double lowest, double highest) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const double value = ReadNumber(key, it->second, fallback, "a number");
  // An infinity is refused even when the caller passes an infinite limit. The fallback itself is
  // not held to the range.
  if (std::isfinite(value) && value >= lowest && value <= highest) return value;
  Debug::LogWarning("setting " + key + " = " + it->second + " is out of range; it stays " + std::to_string(fallback));
  return fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Case matters: "True" matches neither list and ends in the warning.
  if (it->second == "1" || it->second == "true" || it->second == "yes" || it->second == "on") return true;
  if (it->second == "0" || it->second == "false" || it->second == "no" || it->second == "off") return false;
  Debug::LogWarning("setting " + key + " is not true or false: " + it->second);
  return fallback;
}

}  // namespace gelbound
