#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gelbound {

// Values that a player or developer sets outside the game's own screens:
// identifiers, link addresses, faults to simulate. Read from "settings.cfg"
// in the data folder ("key = value" lines, "#" comments) and from the
// command line, which wins.
class Settings {
 public:
  // False, with the reason, when the file exists but cannot be read. A
  // line that is not "key = value" is skipped with a warning naming the
  // file and the line; a UTF-8 byte-order mark at the start is no part of
  // the first key.
  bool LoadFile(const std::string& path, std::string* error);
  // The lines of a settings file, read as LoadFile reads them; `name` is
  // the file the warnings name.
  void LoadText(std::string_view contents, const std::string& name);
  void Set(const std::string& key, const std::string& value) { values_[key] = value; }
  bool Has(const std::string& key) const { return values_.contains(key); }
  std::string GetString(const std::string& key, const std::string& fallback) const;
  int GetInt(const std::string& key, int fallback) const;
  // A number that is not finite, or outside [lowest, highest], is refused
  // with a warning: the fallback.
  double GetDouble(const std::string& key, double fallback, double lowest = -1e9, double highest = 1e9) const;
  bool GetBool(const std::string& key, bool fallback) const;
  const std::map<std::string, std::string>& All() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace gelbound
