/*
 * Keeps figures in a vector searched linearly by key.
 */
#include "platform/core/RunSummary.h"

namespace gelbound {

void RunSummary::Set(const std::string& key, const std::string& value) {
  for (auto& [k, v] : figures_) {
    if (k == key) {
      v = value;
      return;
    }
  }
  figures_.emplace_back(key, value);
}

std::string RunSummary::Line() const {
  std::string line;
  for (const auto& [k, v] : figures_) {
    // Separates without a leading space: "a=1 b=2"; no figures give "".
    if (!line.empty()) line += ' ';
    line += k + "=" + v;
  }
  return line;
}

}  // namespace gelbound
