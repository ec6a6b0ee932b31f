#include "platform/core/Settings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace gelbound {

namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

bool Settings::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // no file: every setting keeps its default
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path, error);
}

bool Settings::LoadText(std::string_view contents, const std::string& name, std::string* error) {
  std::istringstream in{std::string(contents)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#') continue;
    const auto eq = text.find('=');
    if (eq == std::string::npos) {
      if (error) *error = name + ":" + std::to_string(number) + ": expected key = value";
      return false;
    }
    values_[Trimmed(text.substr(0, eq))] = Trimmed(text.substr(eq + 1));
  }
  return true;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

namespace {

// The whole text as a number of type T, or the fallback with a warning.
template <class T>
T ReadNumber(const std::string& key, const std::string& text, T fallback, const char* what) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || p != end) {
    Debug::LogWarning("setting " + key + " is not " + what + ": " + text);
    return fallback;
  }
  return value;
}

}  // namespace

int Settings::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : ReadNumber(key, it->second, fallback, "a whole number");
}

double Settings::GetDouble(const std::string& key, double fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : ReadNumber(key, it->second, fallback, "a number");
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->second == "1" || it->second == "true" || it->second == "yes" || it->second == "on") return true;
  if (it->second == "0" || it->second == "false" || it->second == "no" || it->second == "off") return false;
  Debug::LogWarning("setting " + key + " is not true or false: " + it->second);
  return fallback;
}

}  // namespace gelbound
