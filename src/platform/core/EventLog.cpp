/*
 * Turns an event into one JSON line, which goes to the open file, the kept list or both. Emit
 * marks file output as pending; Flush pushes it out and clears the mark, and does nothing when no
 * line is waiting.
 */
#include "platform/core/EventLog.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace gelbound {

bool EventLog::Open(const std::string& path, std::string* error) {
  Close();
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    out_ = std::ofstream();
    return false;
  }
  return true;
}

void EventLog::Close() {
  if (out_.is_open()) out_.close();
}

void EventLog::Flush() {
  if (!pending_) return;
  out_.flush();
  pending_ = false;
}

void EventLog::Emit(std::string_view event) { Emit(event, nlohmann::ordered_json()); }

void EventLog::Emit(std::string_view event, const nlohmann::ordered_json& fields) {
  if (!out_.is_open() && !keep_) return;
  // Milliseconds are as fine as a reader needs, and keep the lines short.
  const double seconds = clock_ ? clock_() : 0.0;
  nlohmann::ordered_json line;
  // For example, 1.23456 becomes 1235 / 1000 = 1.235.
  line["t"] = std::round(seconds * 1000.0) / 1000.0;
  line["event"] = event;
  if (fields.is_object()) {
    // A field named "t" or "event" replaces the value set above but keeps its place in the line.
    for (const auto& [key, value] : fields.items()) line[key] = value;
  }
  const std::string text = line.dump();
  if (out_.is_open()) {
    out_ << text << '\n';
    pending_ = true;
  }
  if (keep_) kept_.push_back(text);
}

}  // namespace gelbound
