/*
 * Turns each event into one JSON line for the open file, the list in memory, or both. Emit does
 * not check the stream; Flush and Close do after handing the text over, and the first failure
 * closes the file, so later events skip it.
 */
#include "platform/core/EventLog.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace gelbound {

bool EventLog::Open(const std::string& path, std::string* error) {
  Close();
  // Cleared after Close, which may have recorded a failure of the previous file.
  failure_.clear();
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    out_ = std::ofstream();
    return false;
  }
  path_ = path;
  return true;
}

bool EventLog::Close() {
  if (out_.is_open()) {
    // Zeroed so that CheckWritten cannot report an error left by an earlier, unrelated call.
    errno = 0;
    out_.close();
    CheckWritten();
  }
  return failure_.empty();
}

void EventLog::Flush() {
  if (!pending_) return;
  errno = 0;
  out_.flush();
  pending_ = false;
  CheckWritten();
}

void EventLog::CheckWritten() {
  if (out_ || !failure_.empty()) return;
  failure_ =
      "cannot write the events to " + path_ + ": " + (errno != 0 ? std::strerror(errno) : "the file did not take them");
  Debug::LogError("events: " + failure_ + "; no more are written");
  out_.close();
}

void EventLog::Emit(std::string_view event) { Emit(event, nlohmann::ordered_json()); }

void EventLog::Emit(std::string_view event, const nlohmann::ordered_json& fields) {
  if (!out_.is_open() && !keep_) return;
  // Milliseconds are as fine as a reader needs, and keep the lines short.
  const double seconds = clock_ ? clock_() : 0.0;
  nlohmann::ordered_json line;
  // 1.23456 s becomes 1234.56, then 1235, and is written as 1.235.
  line["t"] = std::round(seconds * 1000.0) / 1000.0;
  line["event"] = event;
  if (fields.is_object()) {
    // A field named "t" or "event" replaces the value set above.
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
