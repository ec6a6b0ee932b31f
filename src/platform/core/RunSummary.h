#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gelbound {

// What a headless run reports at its end, one "key=value" per figure, in
// the order the figures were first set. Game components add their own.
class RunSummary {
 public:
  void Set(const std::string& key, const std::string& value);
  void Set(const std::string& key, long long value) { Set(key, std::to_string(value)); }
  std::string Line() const;
  void Clear() { figures_.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> figures_;
};

}  // namespace gelbound
